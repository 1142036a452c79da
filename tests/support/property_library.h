// The built property library opened with dlopen and called exactly as the
// program calls it: 255-byte zero-padded name buffers, lengths by value,
// 20-entry compositions. Units K, kPa, mol/L, J/mol. Shared by the contract
// tests and the benchmarks.
#pragma once

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace property_library {

// Each name buffer has this many bytes, and the same count is passed by value as the hidden length
// argument after the pointers. So the length the routine is told always matches the buffer it
// gets.
constexpr long kTextLength = 255;
using Text = std::array<char, kTextLength>;
using Composition = std::array<double, 20>;

// Aggregate initialisation sets the first of the 20 mole fractions to 1 and leaves the other 19 at
// zero, which gives a single-component composition.
inline constexpr Composition kPureFluid = {1.0};

inline Text text(const std::string& s) {
    Text t{};
    // At most 255 bytes are copied. A longer string is cut with no terminating zero. A shorter one
    // is followed by the zeros of the value-initialised array.
    std::memcpy(t.data(), s.data(), std::min(s.size(), t.size()));
    return t;
}

// Text, then only zero bytes, and at least one of them.
inline bool zeroPadded(const Text& t) {
    const size_t n = strnlen(t.data(), t.size());
    for (size_t i = n; i < t.size(); ++i)
        if (t[i] != 0) return false;
    // If no zero byte was found, n equals the size and the buffer is rejected. For example, "abc"
    // followed by 252 zeros passes, while 255 non-zero bytes fail.
    return n < t.size();
}

// strnlen stops at the buffer end, so an unterminated buffer still gives at most 255 characters.
inline std::string str(const Text& t) { return std::string(t.data(), strnlen(t.data(), t.size())); }

struct Saturation {
    int ierr;
    double p, Dl, Dv;
    Composition x, y;
    Text herr;
};

struct Flash {
    int ierr;
    double D, Dl, Dv, q, e, h, s, cv, cp, w;
    Composition x, y;
    Text herr;
};

class PropertyLibrary {
public:
    using SETUPdll_t = void (*)(int*, char*, char*, char*, int*, char*, long, long, long, long);
    using SETPATHdll_t = void (*)(char*, long);
    using SETFLUIDSdll_t = void (*)(char*, int*, long);
    using SETMIXTUREdll_t = void (*)(char*, double*, int*, long);
    using SATTdll_t = void (*)(double*, double*, int*, double*, double*, double*, double*, double*,
                               int*, char*, long);
    using TPFLSHdll_t = void (*)(double*, double*, double*, double*, double*, double*, double*,
                                 double*, double*, double*, double*, double*, double*, double*,
                                 double*, int*, char*, long);
    using WMOLdll_t = void (*)(double*, double*);
    using RPVersion_t = void (*)(char*, long);

    // With RTLD_LOCAL the library's symbols stay out of the global namespace, so they are reached
    // only through this handle. If dlopen fails, every function pointer stays null and loaded() is
    // false.
    explicit PropertyLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) {
            error_ = dlerror();
            return;
        }
        // A missing symbol does not stop the lookups. Each lookup that fails appends to error_, so
        // one pass collects every missing routine name.
        setup_ = symbol<SETUPdll_t>("SETUPdll");
        setpath_ = symbol<SETPATHdll_t>("SETPATHdll");
        setfluids_ = symbol<SETFLUIDSdll_t>("SETFLUIDSdll");
        setmixture_ = symbol<SETMIXTUREdll_t>("SETMIXTUREdll");
        satt_ = symbol<SATTdll_t>("SATTdll");
        tpflsh_ = symbol<TPFLSHdll_t>("TPFLSHdll");
        wmol_ = symbol<WMOLdll_t>("WMOLdll");
        version_ = symbol<RPVersion_t>("RPVersion");
    }
    ~PropertyLibrary() {
        if (handle_) dlclose(handle_);
    }
    PropertyLibrary(const PropertyLibrary&) = delete;
    PropertyLibrary& operator=(const PropertyLibrary&) = delete;

    // Loaded with every routine; error() says what is missing otherwise.
    bool loaded() const { return handle_ && error_.empty(); }
    const std::string& error() const { return error_; }

    // SETPATHdll, then SETFLUIDSdll; the error code.
    int setFluid(const std::string& file) {
        // The path is set before the fluid file, so SETFLUIDSdll runs after the library already
        // has its directory.
        Text path = text("/opt/refprop"), name = text(file);
        setpath_(path.data(), kTextLength);
        // The routine's own code is returned. If it never writes one, the caller sees -1.
        int ierr = -1;
        setfluids_(name.data(), &ierr, kTextLength);
        return ierr;
    }
    // SETMIXTUREdll; z receives the composition.
    int setMixture(const std::string& file, Composition& z) {
        Text name = text(file);
        int ierr = -1;
        setmixture_(name.data(), z.data(), &ierr, kTextLength);
        return ierr;
    }
    int setup(const std::string& files, Text& herr) {
        Text names = text(files), mix = text("HMX.BNC"), ref = text("DEF");
        int nc = 1, ierr = -1;
        // The four hidden lengths follow the buffers in order. The reference-state buffer is given
        // length 3, the length of "DEF", though its array holds 255 bytes. nc is fixed at one
        // component.
        setup_(&nc, names.data(), mix.data(), ref.data(), &ierr, herr.data(), kTextLength, kTextLength,
               3, kTextLength);
        return ierr;
    }

    Saturation saturation(double T, int kph, Composition z = kPureFluid) {
        // The result is value-initialised, so any field the routine does not write reads as zero
        // and herr reads as empty.
        Saturation s{};
        satt_(&T, z.data(), &kph, &s.p, &s.Dl, &s.Dv, s.x.data(), s.y.data(), &s.ierr, s.herr.data(),
              kTextLength);
        return s;
    }
    Flash flash(double T, double p, Composition z = kPureFluid) {
        Flash f{};
        tpflsh_(&T, &p, z.data(), &f.D, &f.Dl, &f.Dv, f.x.data(), f.y.data(), &f.q, &f.e, &f.h, &f.s,
                &f.cv, &f.cp, &f.w, &f.ierr, f.herr.data(), kTextLength);
        return f;
    }
    // The same two calls into results the caller keeps, for timing loops.
    void saturation(double T, int kph, Composition& z, Saturation& s) {
        // These overloads write into the caller's objects without zeroing them first. A field the
        // routine leaves untouched keeps its value from the previous call.
        satt_(&T, z.data(), &kph, &s.p, &s.Dl, &s.Dv, s.x.data(), s.y.data(), &s.ierr, s.herr.data(), kTextLength);
    }
    void flash(double T, double p, Composition& z, Flash& f) {
        tpflsh_(&T, &p, z.data(), &f.D, &f.Dl, &f.Dv, f.x.data(), f.y.data(), &f.q, &f.e, &f.h, &f.s, &f.cv, &f.cp,
                &f.w, &f.ierr, f.herr.data(), kTextLength);
    }
    double molarMass(Composition z = kPureFluid) {
        // -1 comes back unchanged if WMOLdll does not write the result.
        double wmm = -1;
        wmol_(z.data(), &wmm);
        return wmm;
    }
    std::string version() {
        // The buffer is a fixed 1000 bytes. strnlen bounds the string when the routine fills the
        // buffer with no terminator.
        std::array<char, 1000> v{};
        version_(v.data(), static_cast<long>(v.size()));
        return std::string(v.data(), strnlen(v.data(), v.size()));
    }

private:
    template <typename F>
    F symbol(const char* name) {
        void* address = dlsym(handle_, name);
        // The messages build a comma-separated list, such as "no SATTdll, no WMOLdll".
        if (!address) error_ += std::string(error_.empty() ? "" : ", ") + "no " + name;
        // A null address becomes a null function pointer. Calling the matching member is only
        // valid once loaded() is true.
        return reinterpret_cast<F>(address);
    }

    // The class owns this handle and cannot be copied, so dlclose runs once at most.
    void* handle_;
    std::string error_;
    SETUPdll_t setup_ = nullptr;
    SETPATHdll_t setpath_ = nullptr;
    SETFLUIDSdll_t setfluids_ = nullptr;
    SETMIXTUREdll_t setmixture_ = nullptr;
    SATTdll_t satt_ = nullptr;
    TPFLSHdll_t tpflsh_ = nullptr;
    WMOLdll_t wmol_ = nullptr;
    RPVersion_t version_ = nullptr;
};

}  // namespace property_library
