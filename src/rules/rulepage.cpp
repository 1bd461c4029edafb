/*
 * Builds one rules page as a Screen from its rules::Page description. The constructor adds a
 * bordered title, the texts styled by their look, SVG pictures with letter labels laid over them,
 * and an optional formula frame drawn by two small painting classes. It then adds a read-aloud
 * button when the pupil's tools ask for it and speech exists. Last it adds either the navigation
 * rows or, for the window beside an exercise, an Esc shortcut. Places are in twips and all texts
 * are translated with rules::text as the page is built; list labels get their text in load().
 * registerRulePages gives each page a factory; besidePage builds the windowed form by name.
 */
#include "rulepage.h"

#include "core/tools.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/designscale.h"
#include "ui/screens.h"
#include "ui/speech.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace {

using controls::Place;

const QColor red(255, 0, 0);
const QColor lightYellow(255, 255, 192);
const QColor listBackground(255, 224, 192);

QString utf8(const char *text) {
    return QString::fromUtf8(text);
}

// Wraps controls::label, forwarding every argument, and only switches the label to plain text; a
// default QColor() background is passed on as given.
QLabel *plainLabel(QWidget *parent, const char *name, const QString &text, Place place,
                   const QFont &font, Qt::Alignment alignment, QColor color,
                   QColor background = QColor(), bool border = false) {
    QLabel *l = controls::label(parent, utf8(name), text, place, font, alignment, color, background,
                                border);
    l->setTextFormat(Qt::PlainText); // "<90°" and the like are text, never markup
    return l;
}

// The dotted divider between the perimeter and the area columns of the formula frame.
class DottedLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // Blue dotted pen at least one pixel wide, so the line does not vanish when design::px
        // rounds 1 down to 0.
        p.setPen(QPen(QColor(0, 0, 255), qMax(1, design::px(1)), Qt::DotLine));
        const qreal x = width() / 2.0;
        p.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
};

// The formula frame: an etched border with its caption standing on the top line,
// so the columns start right under the caption as the design places them.
class FormulaFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // Paints the etched border itself instead of using the style's frame, so the caption's
    // placement is fixed. top is half the font height, so the border's top line runs through the
    // caption's middle.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int t = qMax(1, design::px(1)); // the etched lines grow with the scale
        const int top = fm.height() / 2;
        // The box is 2t smaller than the widget, leaving room for the white ring shifted by t. The
        // +1 terms below make up for QRect's right() being left + width - 1. Example with t = 1
        // and width 200: the grey ring covers x 0 to 198 and the white one x 1 to 199, together
        // filling the widget exactly.
        const QRect box(0, top, width() - 2 * t, height() - top - 2 * t);
        const auto ring = [&](QRect r, QColor color) {
            p.fillRect(QRect(r.left(), r.top(), r.width() + 1, t), color);
            p.fillRect(QRect(r.left(), r.bottom() + 1 - t + 1, r.width() + 1, t), color);
            p.fillRect(QRect(r.left(), r.top(), t, r.height() + 1), color);
            p.fillRect(QRect(r.right() + 1 - t + 1, r.top(), t, r.height() + 1), color);
        };
        ring(box, QColor(128, 128, 128));
        ring(box.translated(t, t), Qt::white);
        // The caption sits 8 scaled pixels from the left with 6 pixels of padding. Filling it with
        // the window colour first erases the etched lines behind the text.
        const QRect caption(design::px(8), 0, fm.horizontalAdvance(title()) + design::px(6),
                            fm.height());
        p.fillRect(caption, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(caption, Qt::AlignCenter, title());
    }
};

// Where a letter of a picture stands: a box of the given size centred on its point.
Place letterPlace(const rules::Letter &letter) {
    // Angle labels such as "<90°" get a wider box. Example: a measure letter at (1088, 1780) gets
    // the place {848, 1615, 480, 330}, in the picture's own twips.
    const int width = letter.mark == rules::Mark::Angle ? 600 : 480;
    const int height = 330;
    return {letter.x - width / 2, letter.y - height / 2, width, height};
}

// Measures get design::sans with a third flag set, angles the smaller 9.75 size, and vertices,
// like any other mark, fall through to 12 bold.
QFont letterFont(rules::Mark mark) {
    switch (mark) {
    case rules::Mark::Measure:
        return design::sans(12, true, true);
    case rules::Mark::Angle:
        return design::sans(9.75, true);
    case rules::Mark::Vertex:
        break;
    }
    return design::sans(12, true);
}

} // namespace

// Beside an exercise every rules page shares the object name "frmformule" and a height of 5235
// twips instead of 6375.
RulePage::RulePage(const rules::Page &page, bool beside)
    // Beside an exercise the page ends above its navigation rows (y 5280), which it has not.
    : Screen(beside ? QStringLiteral("frmformule") : utf8(page.name),
             QSize(8670, beside ? 5235 : 6375), beside),
      page_(page) {
    // The title label spans the page width less 240-twip margins and is drawn yellow with a
    // border.
    plainLabel(this, "Label2", rules::text(page.title), Place{240, 240, 8175, 615},
               design::comic(18), Qt::AlignCenter, Qt::black, controls::yellow, true);
    // The build order sets the children's stacking and tab order: texts, pictures, frame, then
    // read button and navigation.
    addTexts();
    addPictures();
    addFrame();
    // The choice is made once, at construction. A page built before the pupil's tools change keeps
    // or lacks its button until it is rebuilt.
    if (tools::current().readAloud && speech::available()) addReading();
    if (beside) {
        setWindowTitle(rules::text(page.title));
        // The shortcut belongs to the page, so Esc closes only this window and not the exercise
        // beside it.
        auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(close, &QShortcut::activated, this, &QWidget::close);
    } else {
        addButtons();
    }
    // No default and no cancel button: Enter presses only a focused button, Esc nothing.
}

// Maps each look to a font, alignment and colours. Body and Formula differ only in size, Intro is
// boxed on white, and Heading is centred red.
void RulePage::addTexts() {
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    for (const rules::Text &t : page_.texts) {
        const QString text = rules::text(t.text);
        switch (t.look) {
        case rules::Look::Body:
            plainLabel(this, t.name, text, t.place, design::sans(12, true), topLeft, Qt::black);
            break;
        case rules::Look::Intro:
            plainLabel(this, t.name, text, t.place, design::comic(15, false), topLeft,
                       controls::darkBlue, Qt::white, true);
            break;
        case rules::Look::Heading:
            plainLabel(this, t.name, text, t.place, design::comic(14.25, false), Qt::AlignCenter,
                       red);
            break;
        case rules::Look::Formula:
            plainLabel(this, t.name, text, t.place, design::sans(9.75, true), topLeft, Qt::black);
            break;
        case rules::Look::List: {
            // Empty until the load step; one entry per line, never wrapped.
            QLabel *l = plainLabel(this, t.name, QString(), t.place, design::comic(14.25, false),
                                   topLeft, Qt::black, listBackground, true);
            l->setWordWrap(false);
            break;
        }
        }
    }
}

// Letters are children of the picture area, so their places are measured from the picture's
// corner, not the page's.
void RulePage::addPictures() {
    for (const rules::Picture &pic : page_.pictures) {
        QWidget *area =
            controls::picture(this, utf8(pic.name), utf8(pic.svg), pic.place, pic.border);
        if (pic.spoken) area->setAccessibleName(rules::text(pic.spoken));
        int i = 1;
        for (const rules::Letter &letter : pic.letters) {
            // Letter names count from 1 within each picture, e.g. the third letter of Picture1 is
            // "Picture1.lettera(3)".
            const QString name = QStringLiteral("%1.lettera(%2)").arg(utf8(pic.name)).arg(i++);
            plainLabel(area, name.toUtf8().constData(), rules::text(letter.text),
                       letterPlace(letter), letterFont(letter.mark), Qt::AlignCenter, Qt::black);
        }
    }
}

// Pages without a frame get none. The frame is 8175 twips wide at x 240 with its top taken from
// the page, and heading and formula positions are measured inside it.
void RulePage::addFrame() {
    if (!page_.frame) return;
    const rules::Frame &f = *page_.frame;
    constexpr int frameWidth = 8175;
    auto *frame = new FormulaFrame(rules::text(QT_TRANSLATE_NOOP("rules", "Formule")), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    controls::place(frame, Place{240, f.top, frameWidth, 1815}, design::comic(14.25, false));
    QPalette pal = frame->palette();
    pal.setColor(QPalette::WindowText, controls::darkBlue);
    frame->setPalette(pal);

    auto *divider = new DottedLine(frame);
    divider->setObjectName(QStringLiteral("Line1"));
    // A 3-pixel-wide strip centred on f.divider, one pixel to each side. It runs from 240 to 1800
    // twips down the frame.
    design::setGeometry(divider, QRect(design::twipsToPx(f.divider) - 1, design::twipsToPx(240), 3,
                                       design::twipsToPx(1800) - design::twipsToPx(240)));

    const QFont headingFont = design::sans(12, true);
    const QFont formulaFont = design::sans(9.75, true);
    // The counters run across all columns, so every heading and formula label in the frame gets
    // its own name.
    int heading = 1, formula = 1;
    for (size_t c = 0; c < f.columns.size(); ++c) {
        const rules::Column &col = f.columns[c];
        // A column reaches to the next one, or to the divider, or to the frame's edge.
        int right = frameWidth - 60;
        if (c + 1 < f.columns.size()) right = f.columns[c + 1].x;
        if (f.divider > col.x && f.divider < right) right = f.divider;
        // A column may start its formulas further right than its heading (6240 under a heading at
        // 6120). A negative formulaX means the formulas start at the heading's x.
        const int x = col.formulaX >= 0 ? col.formulaX : col.x;
        plainLabel(frame, QStringLiteral("intestazione(%1)").arg(heading++).toUtf8().constData(),
                   rules::text(col.heading), Place{col.x, f.headingY, right - col.x, 375},
                   headingFont, Qt::AlignLeft | Qt::AlignTop, red)
            ->setWordWrap(false);
        // A column with more formulas than f.lines has rows uses the threeLines positions. On the
        // circles page the three circumference formulas stand at 720, 1080 and 1440, while the
        // two-formula area columns use 720 and 1080. Formulas beyond the chosen rows are not
        // drawn.
        const std::vector<int> &ys = col.formulas.size() > f.lines.size() ? f.threeLines : f.lines;
        for (size_t i = 0; i < col.formulas.size() && i < ys.size(); ++i) {
            const rules::Formula &line = col.formulas[i];
            QFont font = formulaFont;
            font.setBold(!line.joining); // the joining word stands out less
            plainLabel(frame, QStringLiteral("formula(%1)").arg(formula++).toUtf8().constData(),
                       rules::text(line.text), Place{x, ys[i], right - x, 255}, font,
                       Qt::AlignLeft | Qt::AlignTop, Qt::black)
                ->setWordWrap(false);
        }
    }
    // Notes keep their own place and name and are always drawn in the formula font, whatever their
    // look says.
    for (const rules::Text &note : f.notes)
        plainLabel(frame, note.name, rules::text(note.text), note.place, formulaFont,
                   Qt::AlignLeft | Qt::AlignTop, Qt::black)
            ->setWordWrap(false);
}

// A formula as words: a voice reads "x" as a letter and ":" as nothing.
static QString spokenFormula(const QString &formula) {
    // Only operators with a space on each side are replaced. Example: "h = ( A x 2 ) : b" becomes
    // "h uguale a A per 2 diviso b" once the brackets turn into spaces and simplified() merges the
    // runs of blanks.
    QString f = formula;
    f.replace(QStringLiteral(" x "), QStringLiteral(" %1 ").arg(RulePage::tr("per")));
    f.replace(QStringLiteral(" : "), QStringLiteral(" %1 ").arg(RulePage::tr("diviso")));
    f.replace(QStringLiteral(" = "), QStringLiteral(" %1 ").arg(RulePage::tr("uguale a")));
    f.replace(u'(', u' ').replace(u')', u' ');
    return f.simplified();
}

// The read text is the title with a full stop, then each text that is neither a list nor a formula
// with its line breaks flattened. Then come each frame column's heading and formulas, with a full
// stop after every formula except joining words. Frame notes are not read.
QString RulePage::spokenPage() const {
    QStringList parts{rules::text(page_.title) + u'.'};
    for (const rules::Text &t : page_.texts)
        if (t.look != rules::Look::List && t.look != rules::Look::Formula)
            parts << rules::text(t.text).simplified();
    if (page_.frame)
        for (const rules::Column &c : page_.frame->columns) {
            parts << rules::text(c.heading);
            for (const rules::Formula &f : c.formulas)
                parts << spokenFormula(rules::text(f.text)) +
                             (f.joining ? QString() : QStringLiteral("."));
        }
    return parts.join(u' ');
}

void RulePage::addReading() {
    // In the title bar's right end: the title stands centred, so the corner is free.
    QPushButton *b = controls::pictureButton(
        this, QStringLiteral("cmdleggi"), QStringLiteral("leggi"),
        tr("Leggi la pagina ad alta voce (F2)"), Place{7890, 322, 450, 450}, controls::yellow);
    // The slow choice is captured when the button is made, like the button itself.
    const bool slow = tools::current().slow;
    connect(b, &QPushButton::clicked, this, [this, slow] { speech::read(spokenPage(), slow); });
    auto *key = new QShortcut(QKeySequence(Qt::Key_F2), this);
    // With this context F2 fires only while focus is inside this page, so another open page's F2
    // does not read this one.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, b, &QPushButton::click);
}

// Both rows are 375 twips high: the sub row at y 5280 in light yellow and the section row at y
// 5760 in yellow, followed by the button back to the menu.
void RulePage::addButtons() {
    const QFont font = design::sans(8.25, true);
    const auto add = [&](const rules::NavButton &b, const char *name, int top, QColor face) {
        QPushButton *button = controls::button(this, utf8(name), rules::text(b.caption),
                                               Place{b.x, top, b.width, 375}, face, font);
        const QString target = utf8(b.target);
        // Each lambda holds its own copy of the target, so every button goes to its own screen.
        connect(button, &QPushButton::clicked, this,
                [this, target] { screens::goTo(this, target); });
        // A button is greyed when its name is in the page's disabled list, which is how a page
        // greys the buttons that lead to itself.
        for (const char *off : page_.disabled)
            if (qstrcmp(off, name) == 0) button->setEnabled(false);
    };
    for (const rules::NavButton &b : rules::subRowButtons(page_.row))
        add(b, b.name, 5280, lightYellow);
    for (const rules::NavButton &b : rules::sectionButtons()) {
        const bool triangles = qstrcmp(b.name, "cmdtri") == 0;
        // The triangles section button takes its name from the page, e.g. "cmdtriangoli" on the
        // main rules page. That name is also the one checked against disabled.
        add(b, triangles ? page_.trianglesButton : b.name, 5760, controls::yellow);
    }
    screens::backToMenuButton(this);
}

void RulePage::load() {
    Screen::load();
    // Only list pages fill anything here; each of them declares both lbllista1 and lbllista2 among
    // its texts.
    if (page_.left.empty()) return;
    findChild<QLabel *>(QStringLiteral("lbllista1"))->setText(rules::listText(page_.left));
    findChild<QLabel *>(QStringLiteral("lbllista2"))->setText(rules::listText(page_.right));
}

namespace rules {

Screen *besidePage(const QString &name) {
    // Linear search by object name in table order; nullptr when no page has that name.
    for (const Page &page : pages())
        if (QLatin1String(page.name) == name) return new RulePage(page, true);
    return nullptr;
}

void registerRulePages() {
    // The lambda holds a reference into the static page table, which lives as long as the program,
    // so each factory call can build a fresh page that also keeps that reference.
    for (const Page &page : pages())
        screens::registerScreen(QString::fromLatin1(page.name),
                                [&page] { return new RulePage(page); });
}

} // namespace rules
