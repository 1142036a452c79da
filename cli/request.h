#pragma once
// One selection request as the command line or a line of a request file
// states it: a criteria search or a model, with the rating standard, preset
// and operating conditions. Every field has one name, used as the long
// option and as the request file's column heading; values are read in the
// unit system of the run and checked as the window's controls would have
// them (the window's list names, the fields' decimals and limits).

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "selection/selection_types.h"

namespace cli {

struct Field {
    const char* name;
    const char* valueName;
    const char* description;
};

// The fields of a request, in the order --help lists them.
const std::vector<Field>& requestFields();

// Field texts by name, as given; absent and empty fields take their defaults.
using FieldTexts = QMap<QString, QString>;

enum class RequestKind { Search, Model };

struct Request {
    RequestKind kind = RequestKind::Search;
    selection::Criteria criteria;  // search: application and type as their keys
    QString model;                 // model: the text the model names contain
    QString refrigerant;           // model: the refrigerant of the line chosen; empty for the first
    std::optional<double> speed;   // model: a speed chosen for a variable-speed model, whole r/s
    selection::RatingStandard standard = selection::RatingStandard::China;
    std::optional<selection::ConditionClass> preset;
    // Conditions given, in the unit system of the run as the fields hold them.
    std::optional<double> te, tc, sh, sc;
};

// Reads and checks the fields of a request. A model request names the
// model; a search request may not (and a model request may not give
// criteria). Refused with BadInput and a message naming the field.
Request readRequest(const FieldTexts& texts, selection::UnitSystem unitSystem);

// A number as the user writes it ("7.2", "-15", "1e3"); none for other text.
std::optional<double> parseNumber(const QString& text);

}  // namespace cli
