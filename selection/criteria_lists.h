#pragma once
// The fixed item lists of the selection criteria and the mapping between
// what the criteria combo boxes show and what the database stores. Items
// marked as translated are catalogue keys of the "MainWindow" context; the
// English catalogue shows the English names below in their place.

#include <QString>
#include <QStringList>
#include <vector>

namespace criteria {

struct Item {
    const char* text;
    bool translated;
};
using Items = std::vector<Item>;

// The texts a combo box shows for the items (translated where marked).
QStringList shownTexts(const Items& items);
// The item's English name: the catalogue's text of a translated item, which
// the lists know without the catalogue; an untranslated item's own text.
QString englishText(const Item& item);

const Items& applicationFields();
// The refrigerants offered for an application index; empty outside 0..7.
const Items& refrigerants(int applicationIndex);
// Whether the application at this index produces heat (heat pump, drying),
// so that heating capacity may be chosen.
bool offersHeating(int applicationIndex);

// The speed choice of the two speed check boxes: both or neither ticked
// means no restriction.
enum class SpeedKind { Combined, Fixed, Variable };
SpeedKind speedKind(bool fixedSpeed, bool variableSpeed);

const Items& powerSupplies(SpeedKind kind);
const Items& phases();
// The voltages offered: the full list for Combined, the fixed-speed list for
// Fixed, and for Variable the list of the power supply ("All", "AC", "DC";
// empty for any other supply).
const Items& voltages(SpeedKind kind, const QString& powerSupply);
const Items& compressorTypes();

// The database key of the application field whose shown text (English name
// or Chinese key) is given; a text that matches none gives the previous key.
QString applicationKey(const QString& shown, const QString& previousKey);
// The stored application field for a shown text; empty for an unknown text.
QString storedApplicationField(const QString& shown);

// The stored compressor type for a shown text ("Tropical" is stored as
// "T3"); empty for an unknown text.
QString storedCompressorType(const QString& shown);
// The English name of a stored compressor type; empty for an unknown one.
QString englishCompressorType(const QString& stored);

}  // namespace criteria
