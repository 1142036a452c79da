/*
 * Reads the local and the server's version files with fixed expressions and rewrites the data
 * version of the local one in place. Both parsers go through matchVersions, which also checks that
 * both version captures parse, so a file failing either test yields a default-constructed result.
 * rewriteDataVersion reads the file, splices in the new version with withDataVersion and renames a
 * complete new copy over the old one.
 */
#include "update/version_file.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace update {

namespace {

// (*ANYCRLF) keeps a carriage return out of the values of a file written
// with CR LF line ends; the expressions themselves are the files' format.
const QRegularExpression& localForm()
{
    // \s* lets any spacing or line breaks sit between the keys. A .* capture stops at the line
    // end, because . does not match a newline.
    static const QRegularExpression form(QStringLiteral(
        R"((*ANYCRLF)dbVersion=([0-9]+[.][0-9]+)\s*packageVersion=([0-9]+[.][0-9]+)\s*packageType=(.*))"));
    return form;
}

const QRegularExpression& remoteForm()
{
    // The seven fields must appear in this order. dbPath's value may be empty, and so may each
    // package address.
    static const QRegularExpression form(QStringLiteral(
        R"((*ANYCRLF)dbVersion=([0-9]+[.][0-9]+)\s*packageVersion=([0-9]+[.][0-9]+)\s*dbPath=(.*)\s*)"
        R"(package32EN=(.*)\s*package32CH=(.*)\s*package64EN=(.*)\s*package64CH=(.*))"));
    return form;
}

// Latin-1 maps every byte to one character and back, so positions found in
// the text are byte positions and unknown bytes survive a rewrite.
QRegularExpressionMatch matchVersions(const QRegularExpression& form, const QByteArray& text)
{
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(text));
    if (!match.hasMatch() || !parseVersion(match.captured(1)) || !parseVersion(match.captured(2)))
        return {};
    return match;
}

}  // namespace

QString RemoteVersionInfo::packageAddressFor(const QString& packageType) const
{
    for (std::size_t i = 0; i < kPackageTypes.size(); ++i) {
        // Answers the address at the index of the matching package type; any other type, an empty
        // one included, gets the first address.
        if (packageType == QLatin1String(kPackageTypes[i]))
            return packageAddresses[i];
    }
    return packageAddresses[0];
}

LocalVersionInfo parseLocalVersionInfo(const QByteArray& text)
{
    const QRegularExpressionMatch match = matchVersions(localForm(), text);
    if (!match.hasMatch())
        return {};
    return {*parseVersion(match.captured(1)), *parseVersion(match.captured(2)), match.captured(3)};
}

RemoteVersionInfo parseRemoteVersionInfo(const QByteArray& text)
{
    const QRegularExpressionMatch match = matchVersions(remoteForm(), text);
    if (!match.hasMatch())
        return {};
    RemoteVersionInfo info;
    info.dataVersion = *parseVersion(match.captured(1));
    info.packageVersion = *parseVersion(match.captured(2));
    info.databaseAddress = match.captured(3);
    for (std::size_t i = 0; i < info.packageAddresses.size(); ++i)
        info.packageAddresses[i] = match.captured(int(i) + 4);
    return info;
}

std::optional<QByteArray> withDataVersion(const QByteArray& text, Version dataVersion)
{
    const QRegularExpressionMatch match = matchVersions(localForm(), text);
    if (!match.hasMatch())
        return std::nullopt;
    QByteArray rewritten = text;
    // Only the bytes of the first capture change, so dbVersion=1.9 becomes dbVersion=1.10, and the
    // rest of the file, unknown bytes included, stays as it was.
    rewritten.replace(match.capturedStart(1), match.capturedLength(1), toString(dataVersion).toLatin1());
    return rewritten;
}

LocalVersionInfo readLocalVersionFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseLocalVersionInfo(file.readAll());
}

bool rewriteDataVersion(const QString& path, Version dataVersion)
{
    QFile current(path);
    if (!current.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> rewritten = withDataVersion(current.readAll(), dataVersion);
    current.close();
    if (!rewritten) {
        qDebug() << "update:" << path << "has no version form; data version not recorded";
        return false;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(*rewritten) == rewritten->size() && file.commit();
}

}  // namespace update
