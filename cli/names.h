#pragma once
// The names a request gives for the criteria, matched against the window's
// lists: an item is named by its English name, the text the window shows for
// it or its key (the stored Chinese value), in any letter case.

#include <QString>
#include <optional>

#include "selection/criteria_lists.h"

namespace cli {

// The key (item text) of the item the text names; none when it names none.
std::optional<QString> itemNamed(const criteria::Items& items, const QString& text);

// The key of the item the text names; a text that names none is refused
// with the list of valid names ("unknown refrigerant 'R12'; valid: ...").
QString requireItem(const criteria::Items& items, const QString& text, const QString& what);

// The index of an application field key in the application list (0 for "All").
int applicationIndex(const QString& key);

// The English name of a stored application field.
QString shownApplication(const QString& applicationField);

}  // namespace cli
