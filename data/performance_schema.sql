-- The Performance table: one row per model, refrigerant and speed point.
-- The program reads rows by column position, so the order of the columns
-- below is part of the format; the columns marked "by name" are compared in
-- WHERE clauses. Coefficients are those of the rating polynomial
--   X0 + X1*Te + X2*Tc + X3*Te^2 + X4*Te*Tc + X5*Tc^2 + X6*Te^3 + X7*Te^2*Tc
--      + X8*Te*Tc^2 + X9*Tc^3   (Te, Tc in C)
DROP TABLE IF EXISTS Performance;
CREATE TABLE Performance (
  MODE TEXT,  -- 0: model designation
  SERIES TEXT,  -- 1: series
  REF TEXT,  -- 2: refrigerant
  SPEED REAL,  -- 3: speed, r/s
  VOLTAGE TEXT,  -- 4: voltage shown in the list
  PHASE TEXT,  -- 5: phases (by name)
  VOLTAGERANGE TEXT,  -- 6: voltage range shown in the technical data
  SUPPLY TEXT,  -- 7: electrical supply designation
  MOTORINPUT REAL,  -- 8: motor input power, kW
  DISPLACEMENT REAL,  -- 9: displacement, cm3/rev
  SPEEDRANGE TEXT,  -- 10: speed range of a variable-speed model (30-120); fixed speed otherwise
  FREQUENCY TEXT,  -- 11: supply frequency of a fixed-speed model (by name)
  WEIGHT REAL,  -- 12: weight, kg
  OILCHARGE REAL,  -- 13: oil charge, L
  定频变频 INTEGER,  -- 14: 1 fixed speed, 2 AC variable speed, 3 DC variable speed (by name)
  MCC REAL,  -- 15: MCC, A
  RLA REAL,  -- 16: RLA, A
  LRA REAL,  -- 17: LRA, A
  POWERRANGE TEXT,  -- 18: supply-voltage range (by name)
  Power TEXT,  -- 19: supply-voltage designation, e.g. DC 400V (by name)
  FACTOR TEXT,  -- 20: "0" for every listable record (by name)
  HP REAL,  -- 21: nominal horsepower
  额定冷量 REAL,  -- 22: rated capacity, W
  RATEDPOWER REAL,  -- 23: rated power, W
  RATEDCURRENT REAL,  -- 24: rated current, A
  RATEDCOP REAL,  -- 25: rated COP
  RATEDTE REAL,  -- 26: rating evaporating temperature, C
  RATEDTC REAL,  -- 27: rating condensing temperature, C
  RATEDMASSFLOW REAL,  -- 28: rated mass flow, kg/h
  领域 TEXT,  -- 29: application field
  CompType TEXT,  -- 30: compressor type
  SERIESNOTE TEXT,  -- 31: series note
  DRAWING TEXT,  -- 32: outline-drawing key
  C0 REAL,  -- 33: capacity coefficients C0..C9, W
  C1 REAL,  -- 34
  C2 REAL,  -- 35
  C3 REAL,  -- 36
  C4 REAL,  -- 37
  C5 REAL,  -- 38
  C6 REAL,  -- 39
  C7 REAL,  -- 40
  C8 REAL,  -- 41
  C9 REAL,  -- 42
  P0 REAL,  -- 43: power coefficients P0..P9, W
  P1 REAL,  -- 44
  P2 REAL,  -- 45
  P3 REAL,  -- 46
  P4 REAL,  -- 47
  P5 REAL,  -- 48
  P6 REAL,  -- 49
  P7 REAL,  -- 50
  P8 REAL,  -- 51
  P9 REAL,  -- 52
  I0 REAL,  -- 53: current coefficients I0..I9, A
  I1 REAL,  -- 54
  I2 REAL,  -- 55
  I3 REAL,  -- 56
  I4 REAL,  -- 57
  I5 REAL,  -- 58
  I6 REAL,  -- 59
  I7 REAL,  -- 60
  I8 REAL,  -- 61
  I9 REAL,  -- 62
  RESERVED63 TEXT,  -- 63: reserved
  RESERVED64 TEXT,  -- 64
  RESERVED65 TEXT,  -- 65
  RESERVED66 TEXT,  -- 66
  RESERVED67 TEXT,  -- 67
  RESERVED68 TEXT,  -- 68
  RESERVED69 TEXT,  -- 69
  RESERVED70 TEXT,  -- 70
  RESERVED71 TEXT,  -- 71
  RESERVED72 TEXT,  -- 72
  RESERVED73 TEXT,  -- 73
  OILKIND TEXT,  -- 74: oil kind
  ENVELOPE TEXT,  -- 75: operating-envelope key
  热泵制冷量 REAL  -- 76: cooling capacity of a heat-pump model, W
);
