#pragma once
// Dimensions, leaders and balloons in paper coordinates (mm, y down).

#include "svg_sheet.h"

namespace drawings::dim {

// Between the feature points a and b, measured along x; the dimension line
// at paper height y with extension lines from the features and the value
// above the line (beside it when the span is too short).
void horizontal(SvgSheet& sheet, QPointF a, QPointF b, double y, const QString& value);

// Between a and b measured along y; the line at paper x, the value turned to
// read from the right, left of the line.
void vertical(SvgSheet& sheet, QPointF a, QPointF b, double x, const QString& value);

// An arrow on the feature, a line to the knee and the text on a shoulder
// that runs to the right or to the left of the knee.
void leader(SvgSheet& sheet, QPointF feature, QPointF knee, const QString& text, bool toRight);

// A numbered circle at `centre` with a leader ending in a dot on the feature.
void balloon(SvgSheet& sheet, QPointF feature, QPointF centre, int number);

constexpr double kBalloonRadius = 3.2;
constexpr double kValueSize = 3.5;  // height of dimension values
constexpr double kStep = 8;         // distance between stacked dimension lines

}  // namespace drawings::dim
