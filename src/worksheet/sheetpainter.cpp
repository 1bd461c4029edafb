/*
 * Paints sheets onto a paged device, a printer or a PDF, at the places layOut gives. Each sheet
 * goes page by page: the header on its first page, the cards set on that page, the key heading and
 * key entries, and a footer. The painter is scaled so one unit is one layout dot, whatever the
 * device's resolution. Several sheets, such as fila A and fila B, follow one another on the same
 * device, and each keeps its own page numbering in the footer.
 */
#include "sheetpainter.h"

#include "sheetlayout.h"
#include "ui/surface.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

namespace worksheet {

namespace {

// The texts of this file, in the translation context of "worksheet".
struct Text {
    // Gives Text::tr in the "worksheet" context, the same one the QT_TRANSLATE_NOOP labels below
    // are marked with.
    Q_DECLARE_TR_FUNCTIONS(worksheet)
};

// Hairlines in black only: a grey-scale laser printer dithers grey into ragged lines.
QPen ink(double millimetres) {
    // The width is given in millimetres and turned into dots.
    QPen pen(Qt::black, mm(millimetres));
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paintHeader(QPainter &p, const Sheet &sheet, const QRectF &r) {
    p.setPen(Qt::black);
    p.setFont(titleFont());
    const QRectF title(r.left(), r.top(), r.width(), mm(11));
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, Text::tr("Scheda di geometria"));
    // The row large at the top, where the teacher sees it while handing the sheets out.
    if (!sheet.row.isEmpty())
        p.drawText(title, Qt::AlignRight | Qt::AlignVCenter, Text::tr("Fila %1").arg(sheet.row));

    // Name, class and date, each a label and a line to write on.
    p.setFont(bodyFont());
    // Where the lines to write on run, 9 mm under the title.
    const double lineY = title.bottom() + mm(9);
    struct Field {
        const char *label;
        double share; // of the width
    };
    // The three shares add up to 1, so the fields fill the whole header width.
    const Field fields[] = {{QT_TRANSLATE_NOOP("worksheet", "Nome"), 0.5},
                            {QT_TRANSLATE_NOOP("worksheet", "Classe"), 0.2},
                            {QT_TRANSLATE_NOOP("worksheet", "Data"), 0.3}};
    double x = r.left();
    for (const Field &f : fields) {
        const double width = r.width() * f.share;
        const QString label = Text::tr(f.label);
        const QRectF labelRect(x, lineY - mm(6), width, mm(6));
        QRectF used;
        // `used` is where the label's text actually ended, so its line starts 1.5 mm after the
        // text.
        p.drawText(labelRect, Qt::AlignLeft | Qt::AlignBottom, label, &used);
        p.setPen(ink(0.25));
        // The last field's line runs to the right edge; the others stop 6 mm short to leave a gap
        // before the next label.
        p.drawLine(QPointF(used.right() + mm(1.5), lineY),
                   QPointF(x + width - mm(&f == &fields[2] ? 0 : 6), lineY));
        p.setPen(Qt::black);
        x += width;
    }

    p.setFont(smallFont());
    const QRectF info(r.left(), lineY + mm(3), r.width(), mm(5));
    p.drawText(info, Qt::AlignLeft | Qt::AlignVCenter,
               Text::tr("Figure: %1  ·  Esercizi: %2  ·  Seme: %3")
                   .arg(figureList(sheet.figures))
                   .arg(sheet.exercises.size())
                   .arg(sheet.options.seed));
    const bool big = sheet.options.facilitated;
    // Upright on a facilitated sheet, for the same reason as captionFont.
    p.setFont(big ? bodyFont(true) : sheetFont("MS Sans Serif", 10, false, true));
    const QRectF task(r.left(), info.bottom() + mm(1), r.width(), mm(big ? 8 : 6));
    p.drawText(task, Qt::AlignLeft | Qt::AlignVCenter,
               Text::tr("Calcola i dati mancanti e scrivili nelle caselle vuote."));
    p.setPen(ink(0.4));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
}

void paintCard(QPainter &p, const Exercise &e, const CardPlace &c, bool big) {
    p.setPen(ink(0.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(c.card);

    p.setPen(Qt::black);
    p.setFont(cardTitleFont(big));
    p.drawText(c.title, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1. %2").arg(e.number).arg(e.kind));

    // The figure as the screen draws it, scaled to its square.
    p.save();
    p.translate(c.drawing.topLeft());
    // Maps the drawing's width of surfaceWidthTwips / 15 units onto the square; a usual 36 mm
    // square is about 1701 dots wide.
    const double scale = c.drawing.width() / (surfaceWidthTwips / 15.0);
    p.scale(scale, scale);
    paintDrawing(p, e.drawing, Qt::black, 1.6);
    p.restore();
    p.setPen(ink(0.2));
    p.drawRect(c.drawing);

    // Both bounds keep the exercise's rows and the laid-out rows from being read past either
    // list's end.
    for (qsizetype i = 0; i < e.rows.size() && i < c.rows.size(); ++i) {
        const Row &r = e.rows[i];
        const RowPlace &rp = c.rows[i];
        p.setPen(Qt::black);
        p.setFont(captionFont(big));
        p.drawText(rp.caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, r.caption);
        // A blank row gets an empty box to write in; a given one prints its value, set in 0.8 mm
        // from the box's left edge.
        if (r.blank) {
            p.setPen(ink(0.25));
            p.drawRect(rp.value);
        } else {
            p.setFont(valueFont(big));
            p.drawText(rp.value.adjusted(mm(0.8), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       r.value);
        }
        p.setPen(Qt::black);
        p.setFont(valueFont(big));
        p.drawText(rp.unit, Qt::AlignLeft | Qt::AlignVCenter, r.unit);
    }

    // The rules' formulas, under a line that parts them from the exercise.
    if (!c.formulas.isNull()) {
        p.setPen(ink(0.2));
        const double y = c.formulas.top() - mm(1.5);
        p.drawLine(QPointF(c.formulas.left(), y), QPointF(c.formulas.right(), y));
        p.setPen(Qt::black);
        // Formulas exist only on facilitated sheets, so this is the large body font the layout
        // measured them with.
        p.setFont(bodyFont(true));
        p.drawText(c.formulas, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, formulaText(e));
    }
}

void paintKeyHeading(QPainter &p, const Sheet &sheet, const Layout &l) {
    // The heading takes the header's left and top, filling the 22 mm the layout keeps above the
    // first key entry: title 11 mm, info 5 mm, rule at 18 mm.
    const double left = l.header.left(), width = l.header.width();
    p.setPen(Qt::black);
    p.setFont(titleFont());
    p.drawText(QRectF(left, l.header.top(), width, mm(11)), Qt::AlignLeft | Qt::AlignVCenter,
               sheet.row.isEmpty() ? Text::tr("Soluzioni")
                                   : Text::tr("Soluzioni della fila %1").arg(sheet.row));
    p.setFont(smallFont());
    p.drawText(QRectF(left, l.header.top() + mm(11), width, mm(5)),
               Qt::AlignLeft | Qt::AlignVCenter,
               Text::tr("Figure: %1  ·  Esercizi: %2  ·  Seme: %3")
                   .arg(figureList(sheet.figures))
                   .arg(sheet.exercises.size())
                   .arg(sheet.options.seed));
    p.setPen(ink(0.4));
    const double y = l.header.top() + mm(18);
    p.drawLine(QPointF(left, y), QPointF(left + width, y));
}

void paintFooter(QPainter &p, const Sheet &sheet, const Layout &l, int page) {
    p.setPen(Qt::black);
    p.setFont(smallFont());
    // The footer sits 13 mm above the paper's bottom edge, inside the 18 mm bottom margin.
    const QRectF r(l.header.left(), l.page.height() - mm(13), l.header.width(), mm(5));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, footerText(sheet, page, l.pageCount));
}

} // namespace

// False when the painter cannot begin on the device; otherwise whatever ending the painter
// reports.
bool paintSheets(const QList<Sheet> &sheets, QPagedPaintDevice &device) {
    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Layout dots to device units: at 300 dpi each dot becomes 0.25 units.
    p.scale(device.logicalDpiX() / dotsPerInch, device.logicalDpiY() / dotsPerInch);

    bool first = true;
    for (const Sheet &sheet : sheets) {
        // The paper the device was given: a teacher may pick another one in the print dialog.
        const Layout l = layOut(sheet, device.pageLayout().pageSize());
        const bool big = sheet.options.facilitated;
        for (int page = 0; page < l.pageCount; ++page) {
            // A page is added between pages but not before the first, which the device already
            // holds.
            if (!first) device.newPage();
            first = false;
            // A sheet with no exercises gets no header, so its first page carries only the key
            // heading.
            if (page == 0 && !sheet.exercises.isEmpty()) paintHeader(p, sheet, l.header);
            // Cards are listed in the same order as the exercises, so one index serves both.
            for (qsizetype i = 0; i < l.cards.size(); ++i)
                if (l.cards[i].page == page) paintCard(p, sheet.exercises[i], l.cards[i], big);
            if (page == l.firstKeyPage) paintKeyHeading(p, sheet, l);
            for (qsizetype i = 0; i < l.key.size(); ++i) {
                const KeyPlace &k = l.key[i];
                if (k.page != page) continue;
                p.setPen(Qt::black);
                p.setFont(cardTitleFont(big));
                p.drawText(k.number, Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("%1.").arg(sheet.exercises[i].number));
                p.setFont(bodyFont(big));
                p.drawText(k.text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                           keyText(sheet.exercises[i]));
            }
            // Every page gets a footer, the key pages included.
            paintFooter(p, sheet, l, page);
        }
    }
    return p.end();
}

} // namespace worksheet
