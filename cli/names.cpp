#include "names.h"

#include <QCoreApplication>

#include "failure.h"

namespace cli {

std::optional<QString> itemNamed(const criteria::Items& items, const QString& text)
{
    const QStringList shown = criteria::shownTexts(items);
    for (int i = 0; i < int(items.size()); ++i) {
        const QString key = QString::fromUtf8(items[i].text);
        if (text.compare(key, Qt::CaseInsensitive) == 0 || text.compare(shown[i], Qt::CaseInsensitive) == 0)
            return key;
    }
    // The applications' and types' English names are known without the
    // catalogue too.
    for (const QString& stored : {criteria::storedApplicationField(text), criteria::storedCompressorType(text)}) {
        for (const criteria::Item& item : items) {
            const QString key = QString::fromUtf8(item.text);
            if (!stored.isEmpty() && (key == stored || criteria::storedCompressorType(key) == stored))
                return key;
        }
    }
    return std::nullopt;
}

QString requireItem(const criteria::Items& items, const QString& text, const QString& what)
{
    if (const auto key = itemNamed(items, text))
        return *key;
    throw Failure{BadInput, QStringLiteral("unknown %1 '%2'; valid: %3")
                                .arg(what, text, criteria::shownTexts(items).join(QStringLiteral(", ")))};
}

int applicationIndex(const QString& key)
{
    const criteria::Items& fields = criteria::applicationFields();
    for (int i = 0; i < int(fields.size()); ++i) {
        if (key == QString::fromUtf8(fields[i].text))
            return i;
    }
    return 0;
}

QString shownApplication(const QString& applicationField)
{
    return QCoreApplication::translate("MainWindow", applicationField.toUtf8().constData());
}

}  // namespace cli
