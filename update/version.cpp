/*
 * Parses, prints and orders major.minor versions.
 */
#include "update/version.h"

#include <QRegularExpression>
#include <tuple>

namespace update {

std::optional<Version> parseVersion(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]+)[.]([0-9]+)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool majorOk = false;
    bool minorOk = false;
    // The expression only checks for digits; toInt still fails for a number beyond int's range,
    // such as 99999999999.1, which then gives nothing.
    const Version version{match.captured(1).toInt(&majorOk), match.captured(2).toInt(&minorOk)};
    if (!majorOk || !minorOk)
        return std::nullopt;
    return version;
}

QString toString(Version version)
{
    return QStringLiteral("%1.%2").arg(version.major).arg(version.minor);
}

bool operator<(Version a, Version b)
{
    // std::tie compares major first and looks at minor only on a tie.
    return std::tie(a.major, a.minor) < std::tie(b.major, b.minor);
}

bool operator==(Version a, Version b)
{
    return a.major == b.major && a.minor == b.minor;
}

}  // namespace update
