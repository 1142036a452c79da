/*
 * Holds the fixed choices of the selection-criteria combo boxes and converts between the text a
 * box shows, an item's English name and the value the database stores. Application fields and most
 * compressor types are translated catalogue keys; refrigerants, power supplies, phases and
 * voltages are plain texts. The conversions search the two tables kApplications and
 * kCompressorTypes, so a shown text may be either the English name or the key. Each list function
 * returns a reference to a function-local static built on first use, so the reference stays valid
 * for the rest of the program.
 */
#include "selection/criteria_lists.h"

#include "data/performance_record.h"

#include <QCoreApplication>

namespace criteria {

namespace {

// Heads every non-empty list here. It is untranslated, so it reads "All" in any language and
// matches kAllText.
const Item kAll{"All", false};

// Builds an untranslated list after the leading "All"; for example, plain({"1", "3"}) gives All,
// 1, 3.
Items plain(std::initializer_list<const char*> texts)
{
    Items items{kAll};
    for (const char* text : texts)
        items.push_back({text, false});
    return items;
}

// An application field: its key (the item text and the stored value) and
// its English catalogue name.
struct Application {
    const char* key;
    const char* english;
};

// Row i of this table is item i+1 of applicationFields(), whose item 0 is "All". refrigerants()
// and offersHeating() take that same item index.
const Application kApplications[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "商用空调"), "Commercial Air-Conditioning"},
    {QT_TRANSLATE_NOOP("MainWindow", "巴士应用"), "Bus A/C"},
    {QT_TRANSLATE_NOOP("MainWindow", "列车应用"), "Train A/C"},
    {QT_TRANSLATE_NOOP("MainWindow", "冷藏应用"), "Refrigeration (MT)"},
    {QT_TRANSLATE_NOOP("MainWindow", "冷冻应用"), "Refrigeration (LT)"},
    {QT_TRANSLATE_NOOP("MainWindow", "热泵应用"), "Heat Pump"},
    {QT_TRANSLATE_NOOP("MainWindow", "烘干应用"), "Drying"},
};

// A compressor type: item text, English catalogue name, stored value.
struct CompressorType {
    const char* item;
    bool translated;
    const char* english;
    const char* stored;
};

// Only "Tropical" is untranslated and stored under another value; for every other row the item
// text and the stored value are the same.
const CompressorType kCompressorTypes[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "普通"), true, "Standard", "普通"},
    {QT_TRANSLATE_NOOP("MainWindow", "喷液"), true, "Liquid Injection", "喷液"},
    {QT_TRANSLATE_NOOP("MainWindow", "补气"), true, "Vapor Injection", "补气"},
    {"Tropical", false, "Tropical", "T3"},
    {QT_TRANSLATE_NOOP("MainWindow", "并联"), true, "Tandem", "并联"},
    {QT_TRANSLATE_NOOP("MainWindow", "补气并联"), true, "Vapor Injection-Tandem", "补气并联"},
};

const QString kAllText = QStringLiteral("All");

}  // namespace

QStringList shownTexts(const Items& items)
{
    QStringList texts;
    // Translated items go through the "MainWindow" catalogue; all other items are taken as UTF-8
    // text unchanged.
    for (const Item& item : items)
        texts << (item.translated ? QCoreApplication::translate("MainWindow", item.text)
                                  : QString::fromUtf8(item.text));
    return texts;
}

QString englishText(const Item& item)
{
    const QString text = QString::fromUtf8(item.text);
    // An untranslated item is already its English name. A translated one is looked up by key,
    // applications first and then compressor types, and an unknown key comes back unchanged.
    if (!item.translated)
        return text;
    for (const Application& application : kApplications) {
        if (text == QString::fromUtf8(application.key))
            return QLatin1String(application.english);
    }
    for (const CompressorType& type : kCompressorTypes) {
        if (text == QString::fromUtf8(type.item))
            return QLatin1String(type.english);
    }
    return text;
}

const Items& applicationFields()
{
    static const Items items = [] {
        Items list{kAll};
        for (const Application& application : kApplications)
            list.push_back({application.key, true});
        return list;
    }();
    return items;
}

const Items& refrigerants(int applicationIndex)
{
    // Eight lists, one for each of the eight items of applicationFields(), in the same order.
    static const std::vector<Items> lists = {
        plain({"R22", "R404A", "R407C", "R410A", "R134a", "R32", "R449A", "R448A", "R454B", "R454C",
               "R513A", "R290"}),
        plain({"R22", "R32", "R404A", "R407C", "R410A", "R454B", "R454C", "R134a", "R513A", "R290"}),
        plain({"R410A", "R407C"}),
        plain({"R407C", "R410A"}),
        plain({"R22", "R404A"}),
        plain({"R22", "R404A", "R410A", "R448A", "R449A"}),
        plain({"R22", "R407C", "R410A"}),
        plain({"R134a"}),
    };
    static const Items none;
    // An out-of-range index, such as -1, gets the shared empty list instead of indexing past the
    // vector.
    if (applicationIndex < 0 || applicationIndex >= int(lists.size()))
        return none;
    return lists[applicationIndex];
}

bool offersHeating(int applicationIndex)
{
    const Items& fields = applicationFields();
    // Index 0 ("All") never offers heating. The test uses the stored key, not the text the box
    // shows.
    return applicationIndex > 0 && applicationIndex < int(fields.size())
           && data::isHeatProducingField(QString::fromUtf8(fields[applicationIndex].text));
}

SpeedKind speedKind(bool fixedSpeed, bool variableSpeed)
{
    // Both ticked or both unticked means no restriction; for example, speedKind(false, false)
    // gives Combined.
    if (fixedSpeed == variableSpeed)
        return SpeedKind::Combined;
    return fixedSpeed ? SpeedKind::Fixed : SpeedKind::Variable;
}

const Items& powerSupplies(SpeedKind kind)
{
    static const Items fixed = plain({"50", "60"});
    static const Items variable = plain({"AC", "DC"});
    static const Items combined = plain({"50", "60", "AC", "DC"});
    switch (kind) {
    case SpeedKind::Fixed:
        return fixed;
    case SpeedKind::Variable:
        return variable;
    case SpeedKind::Combined:
        // Combined leaves the switch, so the function still returns a list for a value outside the
        // enum.
        break;
    }
    return combined;
}

const Items& phases()
{
    static const Items items = plain({"1", "3"});
    return items;
}

const Items& voltages(SpeedKind kind, const QString& powerSupply)
{
    static const Items fixed = plain({"200", "380", "440", "105~220", "190~380", "200~220", "200~240",
                                      "208~230", "220~240", "380~415", "440~460"});
    // Copies the fixed list, including its single leading "All", and appends the four
    // variable-speed voltages.
    static const Items full = [] {
        Items list = fixed;
        for (const char* text : {"AC 200V", "AC 400V", "DC 200V", "DC 400V"})
            list.push_back({text, false});
        return list;
    }();
    static const Items anyVariable = plain({"AC 200V", "AC 400V", "DC 200V", "DC 400V"});
    static const Items alternating = plain({"AC 200V", "AC 400V"});
    static const Items direct = plain({"DC 200V", "DC 400V"});
    static const Items none;
    switch (kind) {
    case SpeedKind::Combined:
        return full;
    case SpeedKind::Fixed:
        return fixed;
    case SpeedKind::Variable:
        break;
    }
    // The supply is compared with untranslated texts only, so any other text falls through to the
    // empty list.
    if (powerSupply == kAllText)
        return anyVariable;
    if (powerSupply == QLatin1String("AC"))
        return alternating;
    if (powerSupply == QLatin1String("DC"))
        return direct;
    return none;
}

const Items& compressorTypes()
{
    static const Items items = [] {
        Items list{kAll};
        for (const CompressorType& type : kCompressorTypes)
            list.push_back({type.item, type.translated});
        return list;
    }();
    return items;
}

QString applicationKey(const QString& shown, const QString& previousKey)
{
    // The result starts as "All" for the All text and as previousKey otherwise. A table row whose
    // English name or key equals the shown text replaces it, so "Heat Pump" gives that row's key
    // whatever previousKey was.
    QString key = shown == kAllText ? kAllText : previousKey;
    for (const Application& application : kApplications) {
        const QString stored = QString::fromUtf8(application.key);
        if (shown == QLatin1String(application.english) || shown == stored)
            key = stored;
    }
    return key;
}

QString storedApplicationField(const QString& shown)
{
    // With an empty previous key, an unknown text maps to empty, while "All" still maps to "All".
    return applicationKey(shown, QString());
}

QString storedCompressorType(const QString& shown)
{
    if (shown == kAllText)
        return kAllText;
    for (const CompressorType& type : kCompressorTypes) {
        // Both the English name and the item text are accepted, because the box may show either of
        // them.
        if (shown == QLatin1String(type.english) || shown == QString::fromUtf8(type.item))
            return QString::fromUtf8(type.stored);
    }
    return QString();
}

QString englishCompressorType(const QString& stored)
{
    // Undoes storedCompressorType except for "All", which has no row and so gives empty.
    for (const CompressorType& type : kCompressorTypes) {
        if (stored == QString::fromUtf8(type.stored))
            return QLatin1String(type.english);
    }
    return QString();
}

}  // namespace criteria
