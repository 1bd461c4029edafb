/*
 * Turns a built sheet into positions on paper, in dots of 1/1200 inch. The exercise cards go
 * first, a row at a time from under the header, and a row that does not fit starts a new page. The
 * key follows on pages of its own. The facilitated option picks the Sizes that set the number of
 * columns and every box. Heights are measured with the same sheetFont faces the painter draws
 * with, and keyText, formulaText and footerText give the strings both use, so what is measured
 * matches what is printed.
 */
#include "sheetlayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>

namespace worksheet {

namespace {

// Paper and spacing, in millimetres.
constexpr double marginSide = 12, marginTop = 14, marginBottom = 18;
constexpr double columnGap = 5, rowGap = 4;
constexpr double padding = 2.5;
constexpr double drawingGap = 2.5;
constexpr double keyNumberWidth = 10, keyGap = 1.5;
constexpr double headerHeight = 40;

// What differs on a facilitated sheet: one card to a row, a larger figure, and boxes large
// enough for its text and for a hand that writes large.
struct Sizes {
    // How many cards share a row; cardWidth splits the printable width among them.
    int columns;
    double drawingSide, captionWidth, valueWidth, unitWidth, cellGap, boxHeight, lineGap;
    double titleHeight;
    double formulaGap; // between the values and the formulas under them
};
// Fields in declaration order; formulaGap is 0 here because formulas are placed only on a
// facilitated sheet.
constexpr Sizes usualSizes{2, 36, 19, 18, 8, 1, 5.2, 1.1, 5.5, 0};
constexpr Sizes largeSizes{1, 50, 46, 32, 14, 2, 8.5, 2, 8, 3};

// The height the text takes when word-wrapped at `width`; the rectangle is 1e6 dots tall so the
// measure is never cut short.
double textHeight(const QFont &font, double width, const QString &text) {
    const QFontMetricsF fm(font);
    return fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

} // namespace

QFont sheetFont(const char *face, double points, bool bold, bool italic) {
    QFont f(QString::fromLatin1(face));
    // Points to dots: 10 pt is 10 * 1200 / 72 = 166.67, rounded to 167 dots.
    f.setPixelSize(qRound(points * dotsPerInch / 72.0));
    f.setBold(bold);
    f.setItalic(italic);
    // Outlines as designed, not fitted to a screen's pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont titleFont() {
    return sheetFont("Comic Sans MS", 20, false, true);
}
QFont bodyFont(bool large) {
    return sheetFont("MS Sans Serif", large ? 14 : 10);
}
QFont cardTitleFont(bool large) {
    return sheetFont("MS Sans Serif", large ? 15 : 10, true);
}
// Upright on a facilitated sheet: slanted letters are the harder ones to read.
QFont captionFont(bool large) {
    return large ? sheetFont("MS Sans Serif", 13) : sheetFont("MS Sans Serif", 8, false, true);
}
QFont valueFont(bool large) {
    return sheetFont("MS Sans Serif", large ? 14 : 9);
}
QFont smallFont() {
    return sheetFont("MS Sans Serif", 8);
}

// Only blank rows go in the key, since given values are already on the card. With no blank row the
// text is just the kind and a colon.
QString keyText(const Exercise &e) {
    QStringList parts;
    for (const Row &r : e.rows) {
        if (!r.blank) continue;
        parts.append(r.unit.isEmpty()
                         ? QStringLiteral("%1 = %2").arg(r.caption, r.value)
                         : QStringLiteral("%1 = %2 %3").arg(r.caption, r.value, r.unit));
    }
    return QStringLiteral("%1: %2").arg(e.kind, parts.join(QStringLiteral("; ")));
}

QString formulaText(const Exercise &e) {
    return e.formulas.join(u'\n');
}

// `page` counts from 0 and is printed from 1.
QString footerText(const Sheet &sheet, int page, int pageCount) {
    // Every page says its row, so a page that strays from its pile finds its way back.
    if (!sheet.row.isEmpty())
        return QCoreApplication::translate("worksheet",
                                           "Formivia! · fila %1 · seme %2 · pagina %3 di %4")
            .arg(sheet.row)
            .arg(sheet.options.seed)
            .arg(page + 1)
            .arg(pageCount);
    return QCoreApplication::translate("worksheet", "Formivia! · seme %1 · pagina %2 di %3")
        .arg(sheet.options.seed)
        .arg(page + 1)
        .arg(pageCount);
}

Layout layOut(const Sheet &sheet) {
    return layOut(sheet, QPageSize(sheet.options.paper));
}

Layout layOut(const Sheet &sheet, const QPageSize &paper) {
    Layout l;
    // Paper in millimetres to dots: A4's 210 mm width is 210 * 1200 / 25.4 ≈ 9921 dots.
    l.page = paper.size(QPageSize::Millimeter) * (dotsPerInch / 25.4);
    const double left = mm(marginSide), right = l.page.width() - mm(marginSide);
    const double top = mm(marginTop), bottom = l.page.height() - mm(marginBottom);
    const bool big = sheet.options.facilitated;
    const Sizes &s = big ? largeSizes : usualSizes;
    // Usual sheet on A4: 210 - 2 * 12 = 186 mm, less one 5 mm gap, is 181 mm, so each of the two
    // cards is 90.5 mm wide.
    const double cardWidth = (right - left - (s.columns - 1) * mm(columnGap)) / s.columns;
    l.header = QRectF(left, top, right - left, mm(headerHeight));

    // Exercise cards, s.columns to a row; a row that does not fit starts a new page.
    int page = 0;
    double y = l.header.bottom() + mm(rowGap);
    const QFont caption = captionFont(big), formula = bodyFont(big);
    // Steps a whole row at a time; the last row may hold fewer cards than s.columns.
    for (qsizetype i = 0; i < sheet.exercises.size(); i += s.columns) {
        QList<CardPlace> pair;
        double rowHeight = 0;
        for (qsizetype j = i; j < qMin(i + s.columns, sheet.exercises.size()); ++j) {
            const Exercise &e = sheet.exercises[j];
            CardPlace c;
            const double x = left + double(j - i) * (cardWidth + mm(columnGap));
            const double inner = cardWidth - 2 * mm(padding);
            // The card's own top is taken as 0 here; the whole card is moved to its row once the
            // row's height is known.
            c.title = QRectF(x + mm(padding), mm(padding), inner, mm(s.titleHeight));
            const double bodyTop = c.title.bottom() + mm(s.lineGap);
            c.drawing = QRectF(x + mm(padding), bodyTop, mm(s.drawingSide), mm(s.drawingSide));
            const double tableLeft = c.drawing.right() + mm(drawingGap);
            double rowTop = bodyTop;
            for (const Row &r : e.rows) {
                // A row is at least a box high, and taller when its caption wraps within
                // captionWidth.
                const double h =
                    qMax(mm(s.boxHeight), textHeight(caption, mm(s.captionWidth), r.caption));
                RowPlace rp;
                rp.caption = QRectF(tableLeft, rowTop, mm(s.captionWidth), h);
                // The value box is centred on the row: a 7 mm row with a 5.2 mm box starts it 0.9
                // mm down.
                rp.value =
                    QRectF(rp.caption.right() + mm(s.cellGap), rowTop + (h - mm(s.boxHeight)) / 2,
                           mm(s.valueWidth), mm(s.boxHeight));
                rp.unit = QRectF(rp.value.right() + mm(s.cellGap), rp.value.top(), mm(s.unitWidth),
                                 mm(s.boxHeight));
                c.rows.append(rp);
                rowTop += h + mm(s.lineGap);
            }
            // The taller of the drawing and the values; the last row adds no lineGap after itself.
            double bodyBottom = qMax(c.drawing.bottom(), rowTop - mm(s.lineGap));
            if (big && !e.formulas.isEmpty()) {
                c.formulas = QRectF(x + mm(padding), bodyBottom + mm(s.formulaGap), inner,
                                    textHeight(formula, inner, formulaText(e)));
                bodyBottom = c.formulas.bottom();
            }
            // Card height is its body's bottom plus padding, since the card starts at 0.
            c.card = QRectF(x, 0, cardWidth, bodyBottom + mm(padding));
            rowHeight = qMax(rowHeight, c.card.height());
            pair.append(c);
        }
        // The `y > top` test keeps a row taller than a whole page from leaving an empty page
        // before it.
        if (y + rowHeight > bottom && y > top) {
            ++page;
            y = top;
        }
        for (CardPlace &c : pair) {
            // Laid out from 0; moved down to the row's place.
            c.page = page;
            const double dy = y;
            c.card.translate(0, dy);
            // Every card of a row takes the row's height, so side-by-side boxes line up.
            c.card.setHeight(rowHeight);
            c.title.translate(0, dy);
            c.drawing.translate(0, dy);
            if (!c.formulas.isNull()) c.formulas.translate(0, dy);
            for (RowPlace &rp : c.rows) {
                rp.caption.translate(0, dy);
                rp.value.translate(0, dy);
                rp.unit.translate(0, dy);
            }
            l.cards.append(c);
        }
        y += rowHeight + mm(rowGap);
    }

    // The key starts on a page of its own, under its heading.
    page = sheet.exercises.isEmpty() ? 0 : page + 1;
    l.firstKeyPage = page;
    // The first key page keeps 22 mm under the top for the heading the painter draws there; later
    // key pages start at `top`.
    const double keyTop = top + mm(22);
    y = keyTop;
    const QFont body = bodyFont(big);
    const double textLeft = left + mm(keyNumberWidth);
    for (const Exercise &e : sheet.exercises) {
        const double h = textHeight(body, right - textLeft, keyText(e));
        // The same page-break rule as for the cards, measured from keyTop.
        if (y + h > bottom && y > keyTop) {
            ++page;
            y = top;
        }
        l.key.append(KeyPlace{page, QRectF(left, y, mm(keyNumberWidth), h),
                              QRectF(textLeft, y, right - textLeft, h)});
        y += h + mm(keyGap);
    }
    // Pages are counted up to the last page used by a card or a key entry.
    l.pageCount = page + 1;
    return l;
}

} // namespace worksheet
