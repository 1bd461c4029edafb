#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// A pupil's readable face or larger text must still fit the design's boxes: a text whose box
// is too small for it at the chosen size is drawn smaller, as far as its box needs and never
// below minimumShare of that size (the plain face's wider spaces in a formula
// that fills its box need that much). In the design's own faces nothing is fitted.
namespace design {

constexpr double minimumShare = 0.6;

// Whether the screens being built fit their texts (a pupil's face or size is in force).
bool fitting();
// `font` made smaller, a pixel at a time, until `text` (plain or rich) fits `box` with
// `flags` (Qt::TextWordWrap for a wrapping text).
QFont fitted(const QFont &font, const QSize &box, const QString &text, int flags, bool rich);

} // namespace design
