#pragma once
// A data or package version: major and minor as integers, written
// "major.minor". Versions compare as the pair, so 1.10 is newer than 1.9
// and "1.05" is the same version as "1.5".

#include <QString>
#include <optional>

namespace update {

struct Version {
    int major = 0;
    int minor = 0;
};

// Reads "digits.digits"; nothing for any other text or numbers out of range.
std::optional<Version> parseVersion(const QString& text);

QString toString(Version version);

bool operator<(Version a, Version b);
bool operator==(Version a, Version b);

}  // namespace update
