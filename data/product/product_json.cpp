/*
 * Reads the product JSON files value by value. Each reader checks one expected shape and, through
 * require, throws FormatError with a message naming the key or the thing read; loadTable catches
 * it and turns the whole table into an empty one. The readers compose: text, boolean and array
 * look up a member, number and integer check a value already taken out, and texts builds on array.
 */
#include "data/product/product_json.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

namespace product::json {

void require(bool condition, const QString& message)
{
    // Throwing rather than returning an error lets a failure deep inside a parser abandon the
    // whole table at once.
    if (!condition)
        throw FormatError{message};
}

QJsonArray readArray(const QString& path)
{
    QFile file(path);
    // The message carries no path; loadTable adds it when it writes the debug line.
    require(file.open(QIODevice::ReadOnly), QStringLiteral("cannot be opened"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse failure reports the parser's text and the byte offset where it stopped.
    require(error.error == QJsonParseError::NoError,
            error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset));
    require(document.isArray(), QStringLiteral("the top level is not an array"));
    return document.array();
}

QJsonObject object(const QJsonValue& value, const QString& what)
{
    require(value.isObject(), what + QStringLiteral(": an entry is not an object"));
    return value.toObject();
}

QJsonArray array(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    require(value.isArray(), QStringLiteral("\"%1\" is not an array").arg(key));
    return value.toArray();
}

QString text(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    require(value.isString(), QStringLiteral("\"%1\" is not a text").arg(key));
    return value.toString();
}

QString optionalText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    // Only absence and null count as empty; a present member of another type still goes to text()
    // and throws.
    if (value.isUndefined() || value.isNull())
        return {};
    return text(object, key);
}

double number(const QJsonValue& value, const QString& what)
{
    // Every JSON number counts as a double here, so whole numbers such as 2 pass too.
    require(value.isDouble(), what + QStringLiteral(" is not a number"));
    return value.toDouble();
}

int integer(const QJsonValue& value, const QString& what)
{
    const double x = number(value, what);
    // A value with a fraction fails: 2.0 passes and gives 2, while 2.5 throws.
    require(x == static_cast<int>(x), what + QStringLiteral(" is not a whole number"));
    return static_cast<int>(x);
}

bool boolean(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    require(value.isBool(), QStringLiteral("\"%1\" is not true or false").arg(key));
    return value.toBool();
}

QStringList texts(const QJsonObject& object, const QString& key)
{
    QStringList result;
    for (const QJsonValue& value : array(object, key)) {
        // Every element must be a text; an empty array yields an empty list and callers check the
        // count themselves.
        require(value.isString(), QStringLiteral("\"%1\" holds something other than text").arg(key));
        result.append(value.toString());
    }
    return result;
}

}  // namespace product::json
