/*
 * Resolves the names a request gives for list items to the items' keys, and keys back to English
 * names. Each item answers to its key, its shown text or its English text, compared without letter
 * case; an unknown name fails as BadInput and the message lists the valid English names.
 */
#include "names.h"

#include "failure.h"

namespace cli {

std::optional<QString> itemNamed(const criteria::Items& items, const QString& text)
{
    const QStringList shown = criteria::shownTexts(items);
    for (int i = 0; i < int(items.size()); ++i) {
        const QString key = QString::fromUtf8(items[i].text);
        // The first item that matches any of its three names wins, so a name shared by two items
        // picks the earlier one.
        for (const QString& name : {key, shown[i], criteria::englishText(items[i])}) {
            if (text.compare(name, Qt::CaseInsensitive) == 0)
                return key;
        }
    }
    return std::nullopt;
}

// The names a list offers, in English.
QStringList englishTexts(const criteria::Items& items)
{
    QStringList names;
    for (const criteria::Item& item : items)
        names << criteria::englishText(item);
    return names;
}

QString requireItem(const criteria::Items& items, const QString& text, const QString& what)
{
    if (const auto key = itemNamed(items, text))
        return *key;
    throw Failure{BadInput, QStringLiteral("unknown %1 '%2'; valid: %3")
                                .arg(what, text, englishTexts(items).join(QStringLiteral(", ")))};
}

int applicationIndex(const QString& key)
{
    const criteria::Items& fields = criteria::applicationFields();
    for (int i = 0; i < int(fields.size()); ++i) {
        if (key == QString::fromUtf8(fields[i].text))
            return i;
    }
    // A key that is not in the list falls back to the first entry.
    return 0;
}

QString shownApplication(const QString& applicationField)
{
    for (const criteria::Item& item : criteria::applicationFields()) {
        if (applicationField == QString::fromUtf8(item.text))
            return criteria::englishText(item);
    }
    return applicationField;
}

}  // namespace cli
