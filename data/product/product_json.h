#pragma once
// Reading the product tables (JSON arrays of objects). A table that does not
// have the expected shape is unusable as a whole: loadTable() then writes one
// debug line and returns an empty table, so a damaged file never takes the
// program down and never yields half a table.

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVector>
#include <array>
#include <initializer_list>
#include <utility>

namespace product::json {

// Thrown by the readers below; caught by loadTable().
struct FormatError {
    QString message;
};

// The top-level array of a JSON file.
QJsonArray readArray(const QString& path);

QJsonObject object(const QJsonValue& value, const QString& what);
QJsonArray array(const QJsonObject& object, const QString& key);
// A required text member.
QString text(const QJsonObject& object, const QString& key);
// A text member that may be absent or null (empty text then).
QString optionalText(const QJsonObject& object, const QString& key);
double number(const QJsonValue& value, const QString& what);
int integer(const QJsonValue& value, const QString& what);
bool boolean(const QJsonObject& object, const QString& key);
// A required array of texts.
QStringList texts(const QJsonObject& object, const QString& key);
// Fails with the message unless the condition holds.
void require(bool condition, const QString& message);

// The value named by a required text member, one of the given names.
template <typename E>
E choice(const QJsonObject& object, const QString& key, std::initializer_list<std::pair<const char*, E>> names)
{
    const QString name = text(object, key);
    for (const auto& [candidate, value] : names)
        if (name == QLatin1String(candidate))
            return value;
    throw FormatError{QStringLiteral("unknown %1 \"%2\"").arg(key, name)};
}

// A required array of exactly N numbers.
template <std::size_t N>
std::array<double, N> numbers(const QJsonObject& object, const QString& key)
{
    const QJsonArray values = array(object, key);
    require(values.size() == static_cast<int>(N), QStringLiteral("\"%1\" needs %2 values").arg(key).arg(N));
    std::array<double, N> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = number(values[static_cast<int>(i)], key);
    return result;
}

// Every element of the file's array turned into a T by parse(QJsonObject).
template <typename T, typename Parse>
QVector<T> loadTable(const QString& path, const char* what, Parse parse)
{
    try {
        QVector<T> table;
        const QJsonArray entries = readArray(path);
        for (const QJsonValue& entry : entries)
            table.append(parse(object(entry, QString::fromLatin1(what))));
        return table;
    } catch (const FormatError& error) {
        qDebug().noquote() << "Product table" << what << "unusable (" + path + "):"
                           << error.message;
        return {};
    }
}

}  // namespace product::json
