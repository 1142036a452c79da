/*
 * Lists the property library's exports by name and keeps one untyped entry point per export in a
 * fixed array, indexed by the position of its name. Entries are written through set and emptied
 * through clear. The typed accessors cast entries back to the signatures declared here and find
 * their index with routineIndex at compile time. An accessor gives null for an export the library
 * lacks, so each caller checks before calling.
 */
#pragma once
// The property library's routine table: every export the program knows, in
// binding order, with the calling signatures of the routines it calls.
//
// Calling contract: every number by address (double*, 32-bit int*);
// character buffers are fixed-length and zero-padded, their lengths passed by
// value as trailing long arguments; compositions are arrays of 20 mole
// fractions. Units: K, kPa, mol/L, J/mol.

#include <array>
#include <cstddef>
#include <string_view>

namespace thermo {

using SETUPdll_t = void (*)(int* nc, char* hfiles, char* hfmix, char* hrf, int* ierr, char* herr,
                            long, long, long, long);
using SETPATHdll_t = void (*)(char* hpath, long);
using SETFLUIDSdll_t = void (*)(char* hfld, int* ierr, long);
using SETMIXTUREdll_t = void (*)(char* hmxnme, double* z, int* ierr, long);
using SATTdll_t = void (*)(double* T, double* z, int* kph, double* P, double* Dl, double* Dv,
                           double* x, double* y, int* ierr, char* herr, long);
using TPFLSHdll_t = void (*)(double* T, double* P, double* z, double* D, double* Dl, double* Dv,
                             double* x, double* y, double* q, double* e, double* h, double* s,
                             double* cv, double* cp, double* w, int* ierr, char* herr, long);
using RPVersion_t = void (*)(char* v, long);
using WMOLdll_t = void (*)(double* z, double* wmm);

// Sets both the length of kRoutineNames and the size of each RoutineTable's entry array, so a name
// and its entry share one index.
inline constexpr std::size_t kRoutineCount = 176;

// SETUPdll first (the one mandatory export), then the others in the order
// they are bound.
inline constexpr std::array<std::string_view, kRoutineCount> kRoutineNames = {
    "SETUPdll", "ABFL1dll", "ABFL2dll", "ABFLSHdll", "ABFLASHdll", "AGdll", "ALLPROPS0dll",
    "ALLPROPS1dll", "ALLPROPS20dll", "ALLPROPSdll", "B12dll", "BLCRVdll", "CCRITdll", "CHEMPOTdll",
    "CP0dll", "CRITPdll", "CRTPNTdll", "CSATKdll", "CSTARdll", "CV2PKdll", "CVCPKdll", "CVCPdll",
    "DBDTdll", "DBFL1dll", "DBFL2dll", "DDDPdll", "DDDTdll", "DEFL1dll", "DEFLSHdll", "DERVPVTdll",
    "DHD1dll", "DHFL1dll", "DHFLSHdll", "DIELECdll", "DLSATKdll", "DPDD2dll", "DPDDdll", "DPDTdll",
    "DPTSATKdll", "DQFL2dll", "DSD1dll", "DSFL1dll", "DSFLSHdll", "DVSATKdll", "ENTHALdll",
    "ENTROdll", "ERRMSGdll", "ESFLSHdll", "EXCESSdll", "FGCTY2dll", "FGCTYdll", "FLAGSdll",
    "FPVdll", "FUGCOFdll", "GERG04dll", "GERG08dll", "GETENUMdll", "GETFIJdll", "GETKTVdll",
    "GETMODdll", "GETREFDIRdll", "GIBBSdll", "HEATFRMdll", "HEATdll", "HMXORDERdll", "HSFL1dll",
    "HSFLSHdll", "IDCRVdll", "INFOdll", "JICRVdll", "JTCRVdll", "LIMITKdll", "LIMITSdll",
    "LIMITXdll", "LIQSPNDLdll", "MASSFLUXdll", "MAXPdll", "MAXTdll", "MELTKdll", "MELTPdll",
    "MELTTdll", "MLTH2Odll", "NAMEdll", "PASSCMNdll", "PDFL1dll", "PDFLSHdll", "PEFL1dll",
    "PEFLSHdll", "PHFL1dll", "PHFLSHdll", "PHI0dll", "PHIDERVdll", "PHIHMXdll", "PHIKdll",
    "PHIMIXdll", "PHIXdll", "PQFLSHdll", "PREOSdll", "PRESSdll", "PSATKdll", "PSFL1dll",
    "PSFLSHdll", "PUREFLDdll", "QMASSdll", "QMOLEdll", "RDXHMXdll", "REDXdll", "REFPROP1dll",
    "REFPROP2dll", "REFPROPdll", "RESIDUALdll", "RIEMdll", "RMIX2dll", "RPVersion", "SATDdll",
    "SATESTdll", "SATEdll", "SATGUESSdll", "SATGVdll", "SATHdll", "SATPESTdll", "SATPdll",
    "SATSPLNdll", "SATSdll", "SATTESTdll", "SATTPdll", "SATTdll", "SETAGAdll", "SETFLUIDSdll",
    "SETKTVdll", "SETMIXTUREdll", "SETMIXdll", "SETMODdll", "SETNCdll", "SETPATHdll",
    "SETREFDIRdll", "SETREFdll", "SPLNROOTdll", "SPLNVALdll", "STNdll", "SUBLPdll", "SUBLTdll",
    "SURFTdll", "SURTENdll", "TDFLSHdll", "TEFL1dll", "TEFLSHdll", "THERM0dll", "THERM2dll",
    "THERM3dll", "THERMdll", "THFL1dll", "THFLSHdll", "TPFL2dll", "TPFLSHdll", "TPRHOPRdll",
    "TPRHOdll", "TQFLSHdll", "TRNPRPdll", "TSATDdll", "TSATPdll", "TSFL1dll", "TSFLSHdll",
    "UNSETAGAdll", "VAPSPNDLdll", "VIRBAdll", "VIRBCDdll", "VIRBCD12dll", "VIRBdll", "VIRCAdll",
    "VIRCdll", "VIRTAUdll", "WMOLIdll", "WMOLdll", "XMASSdll", "XMOLEdll",
};

// Linear search giving the position of the name in kRoutineNames, e.g. 0 for "SETUPdll" and 1 for
// "ABFL1dll". An unknown or misspelt name gives kRoutineCount, one past the end. Being constexpr,
// it runs at compile time inside typed's template argument.
constexpr std::size_t routineIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kRoutineNames.size(); ++i)
        if (kRoutineNames[i] == name) return i;
    return kRoutineCount;
}

// One entry point per export, null where the library lacks it.
class RoutineTable {
public:
    // Callers must keep the index below kRoutineCount, the array's size.
    void* entry(std::size_t index) const { return entries_[index]; }
    void set(std::size_t index, void* address) { entries_[index] = address; }
    // Resets every entry to null, as after construction.
    void clear() { entries_.fill(nullptr); }

    // Each accessor resolves its index from the name at compile time, so the cast reads a fixed
    // slot, and a name absent from the list fails to compile rather than reading past the array.
    SETUPdll_t SETUPdll() const { return typed<SETUPdll_t, routineIndex("SETUPdll")>(); }
    SETPATHdll_t SETPATHdll() const { return typed<SETPATHdll_t, routineIndex("SETPATHdll")>(); }
    SETFLUIDSdll_t SETFLUIDSdll() const
    {
        return typed<SETFLUIDSdll_t, routineIndex("SETFLUIDSdll")>();
    }
    SETMIXTUREdll_t SETMIXTUREdll() const
    {
        return typed<SETMIXTUREdll_t, routineIndex("SETMIXTUREdll")>();
    }
    SATTdll_t SATTdll() const { return typed<SATTdll_t, routineIndex("SATTdll")>(); }
    TPFLSHdll_t TPFLSHdll() const { return typed<TPFLSHdll_t, routineIndex("TPFLSHdll")>(); }
    RPVersion_t RPVersion() const { return typed<RPVersion_t, routineIndex("RPVersion")>(); }
    WMOLdll_t WMOLdll() const { return typed<WMOLdll_t, routineIndex("WMOLdll")>(); }

private:
    // Index is a template argument so that the static_assert can reject kRoutineCount, the value
    // routineIndex returns for an unknown name.
    template <typename Function, std::size_t Index>
    Function typed() const
    {
        static_assert(Index < kRoutineCount, "routine missing from the table");
        // Converts the stored void* back to the declared function type; a null entry stays a null
        // function pointer, which callers test.
        return reinterpret_cast<Function>(entries_[Index]);
    }

    // Value-initialised, so every entry starts null until it is set.
    std::array<void*, kRoutineCount> entries_{};
};

}  // namespace thermo
