#pragma once

#include "sheet.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>

// Where everything of a sheet stands on paper. Worked out in dots of 1/1200 inch with
// fonts sized in those dots, so the same sheet breaks its pages in the same places on a
// PDF, a printer and the preview, whatever their resolution.
namespace worksheet {

inline constexpr double dotsPerInch = 1200;
constexpr double mm(double millimetres) {
    return millimetres * dotsPerInch / 25.4;
}
constexpr double toPoints(double dots) {
    return dots * 72.0 / dotsPerInch;
}

// A face of the program at a size in points, as a pixel size in dots.
QFont sheetFont(const char *face, double points, bool bold = false, bool italic = false);

struct RowPlace {
    QRectF caption, value, unit;
};

struct CardPlace {
    int page = 0; // from 0
    QRectF card, title, drawing;
    QList<RowPlace> rows;
    QRectF formulas; // under the drawing and the values; empty but on a facilitated sheet
};

struct KeyPlace {
    int page = 0;
    QRectF number, text;
};

struct Layout {
    QSizeF page;   // in dots
    QRectF header; // on the first page
    QList<CardPlace> cards;
    int firstKeyPage = 0;
    QList<KeyPlace> key;
    int pageCount = 0;
};

// On the sheet's own paper, or on the paper a printer was given.
Layout layOut(const Sheet &sheet);
Layout layOut(const Sheet &sheet, const QPageSize &paper);

// The texts the layout measures and the painter draws.
QString keyText(const Exercise &e);
QString formulaText(const Exercise &e);
QString footerText(const Sheet &sheet, int page, int pageCount);

// Fonts of the sheet; `large` for a facilitated one, whose text is larger and upright.
QFont titleFont();
QFont bodyFont(bool large = false);
QFont cardTitleFont(bool large = false);
QFont captionFont(bool large = false);
QFont valueFont(bool large = false);
QFont smallFont();

} // namespace worksheet
