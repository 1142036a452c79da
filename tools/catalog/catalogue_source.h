#pragma once
// The catalogue source (data/catalog/catalogue.json): electrical supplies,
// and series of compressor models with their physical description. A series
// shares its compressor kind, application field, compressor type and
// refrigerants (each with its envelope key and oil); a model adds its size,
// supply, motor data, weight and drawing.

#include <QString>
#include <QVector>

namespace catalog {

enum class Drive { Fixed, AcInverter, DcInverter };

struct Supply {
    QString name;            // the key models refer to
    QString voltage;         // shown in the result list
    QString phases;          // "1" or "3"
    QString voltageRange;    // shown in the technical data
    QString designation;     // electrical supply text of the result list
    QString frequency;       // "50", "60"; empty for an inverter drive
    QString powerRange;      // compared by the voltage criterion
    QString power;           // compared by voltage criteria containing "C"
    double nominalVoltage = 0;  // V
    double speed = 0;        // r/s of a fixed-speed motor on this supply
    Drive drive = Drive::Fixed;
};

struct SeriesRefrigerant {
    QString refrigerant;     // as written in the fluid table, e.g. "R134a"
    QString envelope;        // envelope key
    QString oil;             // oil kind
};

struct Model {
    QString name;
    double displacement = 0;  // cm³ per revolution
    QString supply;
    double weight = 0;        // kg
    double oilCharge = 0;     // L
    double mcc = 0, rla = 0, lra = 0;  // A
    double motorInput = 0;    // kW, maximum
    QString drawing;
    QString factor = QStringLiteral("0");
    QString speedRange;       // variable speed only, e.g. "30-90"
    QVector<double> speeds;   // variable speed only: the speed points, r/s
};

enum class CompressorKind { Rotary, Scroll };

struct Series {
    QString name;
    QString description;
    CompressorKind kind = CompressorKind::Rotary;
    QString field;            // application field as stored
    QString type;             // compressor type as stored
    QVector<SeriesRefrigerant> refrigerants;
    QVector<Model> models;
};

struct Catalogue {
    QVector<Supply> supplies;
    QVector<Series> series;

    const Supply* supply(const QString& name) const;
};

// Reads the catalogue; an unreadable or malformed file, or a model naming a
// supply that does not exist, gives an empty catalogue and a message on stderr.
Catalogue loadCatalogue(const QString& path);

}  // namespace catalog
