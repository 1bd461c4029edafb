// The rules pages: the navigation graph, titles and captions, the two polygon
// tables, and that every text and picture shows inside its box.
#include "core/language.h"
#include "guitest.h"
#include "rules/rulepages.h"
#include "ui/picturearea.h"

#include <QLabel>
#include <QPushButton>

using guitest::child;

namespace {

// The whole graph as written down for the rules reference, independent of the page table.
struct Target {
    // caption is the text the button must show, and an empty caption skips that check; page is the
    // only page that must be open after an enabled button is clicked.
    QString caption, page;
};
// Built once, on the first call, and keyed by the button's object name. Every name in the
// navigation rows has an entry, so the value() lookup always finds a real target.
const QMap<QString, Target> &targets() {
    // Both "cmdtri" and "cmdtriangoli" lead to the equilateral page: the index uses cmdtriangoli
    // where the other pages use cmdtri.
    static const QMap<QString, Target> map{
        {"cmdtri", {"Triangoli", "frmregequilatero"}},
        {"cmdtriangoli", {"Triangoli", "frmregequilatero"}},
        {"cmdquad", {"Quadrilateri", "frmregquadrati"}},
        {"cmdpol", {"Poligoni regolari", "frmregpol"}},
        {"cmdcer", {"Cerchi", "frmregcer"}},
        {"cmdequilatero", {"Equilatero", "frmregequilatero"}},
        {"cmdisoscele", {"Isoscele", "frmregisoscele"}},
        {"cmdscaleno", {"Scaleno", "frmregscaleno"}},
        {"cmdangoli", {"In base agli angoli", "frmregangoli"}},
        {"cmdquadrati", {"Quadrati", "frmregquadrati"}},
        {"cmdrettangoli", {"Rettangoli", "frmregrettangoli"}},
        {"cmdparall", {"Parallelogrammi", "frmregparallelogrammi"}},
        {"cmdtrapezi", {"Trapezi", "frmregtrapezi"}},
        {"cmdrombi", {"Rombi", "frmregrombi"}},
        {"cmdnomi", {"I nomi dei poligoni", "frmregnomi"}},
        {"cmdapotema", {"Cos'è l'apotema", "frmregapotema"}},
        {"cmdfissi", {"I numeri fissi", "frmregfissi"}},
        {"cmdesci", {"", "frmscelta"}},
    };
    return map;
}

// The row of section buttons that every rules page except the index carries. navigation_data puts
// this row in front of each group's own row, and cmdesci is the back button to the menu.
const QStringList sections{"cmdtri", "cmdquad", "cmdpol", "cmdcer", "cmdesci"};
// The triangle pages' own row; each of these pages greys out its section button and its own
// button.
const QStringList triangles{"cmdequilatero", "cmdisoscele", "cmdscaleno", "cmdangoli"};
// The quadrilateral pages' own row.
const QStringList quadrilaterals{"cmdquadrati", "cmdrettangoli", "cmdparall", "cmdtrapezi",
                                 "cmdrombi"};
// The polygon pages' own row; frmregpol is that section's page, so there only cmdpol is greyed
// out.
const QStringList polygons{"cmdnomi", "cmdapotema", "cmdfissi"};

using guitest::openNames;
using guitest::settle;

// The index and the fourteen content pages, fifteen names in all. A fresh list is returned on each
// call.
QStringList allPages() {
    return {"frmregole",     "frmregequilatero", "frmregisoscele",   "frmregscaleno",
            "frmregangoli",  "frmregquadrati",   "frmregrettangoli", "frmregparallelogrammi",
            "frmregrombi",   "frmregtrapezi",    "frmregpol",        "frmregnomi",
            "frmregapotema", "frmregfissi",      "frmregcer"};
}

} // namespace

// Each slot opens its pages itself, and cleanup closes them all, so every test function and every
// data row starts with no page open.
class TestRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { guitest::setUp(); }
    // QtTest calls this after each test function and after each of its data rows.
    void cleanup() { guitest::closeAll(); }

    // openNames() holds a single name after each click, which shows that the page that was clicked
    // is closed, not left open underneath.
    void menuOpensTheIndex() {
        Screen *menu = screens::open("frmscelta");
        QTest::mouseClick(child<QPushButton>(menu, "cmdregole"), Qt::LeftButton);
        settle();
        QCOMPARE(openNames(), QStringList{"frmregole"});
        QTest::mouseClick(child<QPushButton>(screens::find("frmregole"), "cmdtriangoli"),
                          Qt::LeftButton);
        settle();
        QCOMPARE(openNames(), QStringList{"frmregequilatero"});
    }

    // One row per page: the title expected in Label2, the full set of buttons and the greyed ones.
    // For example, frmregisoscele gets the five section buttons plus the four triangle buttons,
    // nine in all, with cmdtri and cmdisoscele greyed out.
    void navigation_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("disabled");
        // The index has the section row with cmdtri swapped for cmdtriangoli, giving cmdtriangoli,
        // cmdquad, cmdpol, cmdcer and cmdesci, and none of them greyed out.
        QStringList index = sections;
        index.replace(0, "cmdtriangoli");
        QTest::newRow("frmregole") << "frmregole"
                                   << "Regole" << index << QStringList{};
        // Each row's buttons are sections + row, so a page with an empty row, like frmregcer, has
        // only the five section buttons.
        const auto add = [](const char *page, const char *title, const QStringList &row,
                            const QStringList &disabled) {
            QTest::newRow(page) << page << QString::fromUtf8(title) << sections + row << disabled;
        };
        add("frmregequilatero", "Triangolo equilatero", triangles, {"cmdtri", "cmdequilatero"});
        add("frmregisoscele", "Triangolo isoscele", triangles, {"cmdtri", "cmdisoscele"});
        add("frmregscaleno", "Triangolo scaleno", triangles, {"cmdtri", "cmdscaleno"});
        add("frmregangoli", "In base agli angoli", triangles, {"cmdtri", "cmdangoli"});
        add("frmregquadrati", "Quadrati", quadrilaterals, {"cmdquad", "cmdquadrati"});
        add("frmregrettangoli", "Rettangoli", quadrilaterals, {"cmdquad", "cmdrettangoli"});
        add("frmregparallelogrammi", "Parallelogrammi", quadrilaterals, {"cmdquad", "cmdparall"});
        add("frmregrombi", "Rombi", quadrilaterals, {"cmdquad", "cmdrombi"});
        add("frmregtrapezi", "Trapezi", quadrilaterals, {"cmdquad", "cmdtrapezi"});
        add("frmregpol", "Poligoni regolari", polygons, {"cmdpol"});
        add("frmregnomi", "I nomi dei poligoni regolari", polygons, {"cmdnomi"});
        add("frmregapotema", "Apotema", polygons, {"cmdapotema"});
        add("frmregfissi", "I numeri fissi", polygons, {"cmdfissi"});
        // The circle page has no sub-pages, so only its own section button is greyed out.
        add("frmregcer", "Cerchi", {}, {"cmdcer"});
    }

    // From the page, every button in turn: an enabled one opens its target and closes the
    // page, a greyed one does nothing, the back button shows the menu with the counters kept.
    void navigation() {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, disabled);

        Screen *s = screens::open(page);
        QVERIFY(s);
        QCOMPARE(child<QLabel>(s, "Label2")->text(), title);
        QCOMPARE(s->windowTitle(), QString("Formivia!"));
        // Both lists are sorted before they are compared, so button order does not matter, but an
        // extra or a missing button fails the row.
        QStringList present;
        for (const QPushButton *b : s->findChildren<QPushButton *>())
            present.append(b->objectName());
        present.sort();
        QStringList expected = buttons;
        expected.sort();
        QCOMPARE(present, expected);

        // The page is reopened for each button because an enabled click closes it. The counters
        // are set to 7 and 3 just before each click so that the checks after it show navigation
        // left them alone.
        for (const QString &name : buttons) {
            guitest::closeAll();
            strutture::esatte = 7;
            strutture::errate = 3;
            s = screens::open(page);
            auto *b = child<QPushButton>(s, name);
            const Target t = targets().value(name);
            // cmdesci has an empty caption in the table, so its text is not checked.
            if (!t.caption.isEmpty()) QCOMPARE(b->text(), t.caption);
            QCOMPARE(b->isEnabled(), !disabled.contains(name));
            // The button goes with its page once the click has moved on.
            const QString toolTip = b->toolTip();
            QTest::mouseClick(b, Qt::LeftButton);
            settle();
            // A greyed button leaves the page itself open. For example, cmdisoscele on
            // frmregisoscele leaves {"frmregisoscele"}, while cmdquad on the same page leaves
            // {"frmregquadrati"}.
            const QString now = disabled.contains(name) ? page : t.page;
            QVERIFY2(openNames() == QStringList{now},
                     qPrintable(name + " -> " + openNames().join(',')));
            // The literal is cast so that both sides of QCOMPARE have the same type.
            QCOMPARE(strutture::esatte, qint16(7));
            QCOMPARE(strutture::errate, qint16(3));
            // Only the back button reaches the menu, where the kept counters must show as text in
            // lbles and lbler.
            if (name == "cmdesci") {
                QCOMPARE(toolTip, QString("Torna indietro"));
                Screen *menu = screens::find("frmscelta");
                QCOMPARE(child<QLabel>(menu, "lbles")->text(), QString("7"));
                QCOMPARE(child<QLabel>(menu, "lbler")->text(), QString("3"));
            }
        }

        // Esc is nobody's key on these pages.
        guitest::closeAll();
        s = screens::open(page);
        // The key goes to the control holding the keyboard, or to the page itself when nothing is
        // focused.
        QTest::keyClick(s->focusWidget() ? s->focusWidget() : s, Qt::Key_Escape);
        settle();
        QCOMPARE(openNames(), QStringList{page});
    }

    // Each table is split over two labels of nine entries, lbllista1 and lbllista2, on both table
    // pages.
    void lists_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nomi 1") << "frmregnomi"
                                << "lbllista1"
                                << QStringList{"3 lati = Triangolo",  "4 lati = Quadrato",
                                               "5 lati = Pentagono",  "6 lati = Esagono",
                                               "7 lati = Ettagono",   "8 lati = Ottagono",
                                               "9 lati = Ennagono",   "10 lati = Decagono",
                                               "11 lati = Endecagono"};
        QTest::newRow("nomi 2") << "frmregnomi"
                                << "lbllista2"
                                << QStringList{"12 lati = Dodecagono",    "13 lati = Tridecagono",
                                               "14 lati = Tetradecagono", "15 lati = Pentadecagono",
                                               "16 lati = Esadecagono",   "17 lati = Ettadecagono",
                                               "18 lati = Ottadecagono",  "19 lati = Ennadecagono",
                                               "20 lati = Icosagono"};
        QTest::newRow("fissi 1") << "frmregfissi"
                                 << "lbllista1"
                                 << QStringList{
                                        "Triangolo: 0,288", "Quadrato: 0,5",   "Pentagono: 0,688",
                                        "Esagono: 0,866",   "Ettagono: 1,038", "Ottagono: 1,207",
                                        "Ennagono: 1,372",  "Decagono: 1,539", "Endecagono: 1,703"};
        QTest::newRow("fissi 2") << "frmregfissi"
                                 << "lbllista2"
                                 << QStringList{"Dodecagono: 1,863",   "Tridecagono: 2,029",
                                                "Tetradecagono: 2,19", "Pentadecagono: 2,35",
                                                "Esadecagono: 2,516",  "Ettadecagono: 2,678",
                                                "Ottadecagono: 2,841", "Ennadecagono: 2,995",
                                                "Icosagono: 3,16"};
    }

    // Written in the load step, CR LF between entries, none before the first or after the last.
    void lists() {
        QFETCH(QString, page);
        QFETCH(QString, list);
        QFETCH(QStringList, lines);
        Screen *s = screens::open(page);
        const QString text = child<QLabel>(s, list)->text();
        // Nine entries give eight separators, so exactly eight CR and eight LF characters. This
        // rules out a stray lone CR or LF that the split on CR LF would let through.
        QCOMPARE(text.split("\r\n"), lines);
        QCOMPARE(text.count('\n'), 8);
        QCOMPARE(text.count('\r'), 8);
        QVERIFY(!text.startsWith('\r') && !text.endsWith('\n'));
        // Opening it again writes the same lists, not a second copy.
        screens::goTo(s, "frmscelta");
        settle();
        QCOMPARE(child<QLabel>(screens::open(page), list)->text(), text);
    }

    // Every text shows whole inside its box with the program's fonts: wrapped texts within
    // their height, single lines within their width; every caption within its button.
    void textsFitTheirBoxes_data() {
        QTest::addColumn<QString>("page");
        // One row per page of allPages(), named after the page.
        for (const QString &p : allPages())
            QTest::newRow(qPrintable(p)) << p;
    }
    void textsFitTheirBoxes() {
        QFETCH(QString, page);
        Screen *s = screens::open(page);
        for (const QLabel *l : s->findChildren<QLabel *>()) {
            const QString what = page + " " + l->objectName() + ": " + l->text();
            // A wrapped label passes when the height it needs at its current width is no more than
            // its height.
            if (l->wordWrap()) {
                QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(what));
                continue;
            }
            // An unwrapped label is measured line by line on CR LF. Each line plus the frame on
            // both sides must fit the width, and the lines together must fit the height: for
            // example, nine lines at a line spacing of 16 need 144 pixels.
            const QStringList lines = l->text().split("\r\n");
            const QFontMetrics fm(l->font());
            for (const QString &line : lines)
                QVERIFY2(fm.horizontalAdvance(line) + 2 * l->frameWidth() <= l->width(),
                         qPrintable(what));
            QVERIFY2(lines.size() * fm.lineSpacing() <= l->height(), qPrintable(what));
        }
        // A button's caption must leave 8 pixels of its width to spare.
        for (const QPushButton *b : s->findChildren<QPushButton *>())
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8 <= b->width(),
                     qPrintable(page + " " + b->objectName()));
    }

    // Each drawing is found and draws something inside its area.
    void picturesDraw() {
        // Counted over all pages and checked against the expected total at the end.
        int pictures = 0;
        for (const QString &page : allPages()) {
            Screen *s = screens::open(page);
            for (PictureArea *area : s->findChildren<PictureArea *>()) {
                ++pictures;
                QVERIFY2(area->isValid(), qPrintable(page + " " + area->objectName()));
                // Each area is drawn with its children onto a white image, and pixels with a gray
                // value under 100 count as dark. More than 100 dark pixels are required, so an
                // empty or nearly empty drawing fails.
                QImage image(area->size(), QImage::Format_ARGB32);
                image.fill(Qt::white);
                area->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                int dark = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        dark += qGray(image.pixel(x, y)) < 100;
                QVERIFY2(dark > 100, qPrintable(page + " " + area->objectName()));
            }
            // Closing each page before the next keeps findChildren and the count to one page at a
            // time.
            guitest::closeAll();
        }
        // One drawing per page, three on the angles page, none on the two table pages.
        QCOMPARE(pictures, 15);
    }

    // The word that joins two ways of writing the perimeter ("oppure") stands in regular
    // weight, the formulas in bold: the page knows it from its table, whatever the language.
    void joiningWordInRegularWeight_data() {
        // Kept as an int in the data column and turned back into a language::Language in the test.
        QTest::addColumn<int>("lang");
        QTest::newRow("Italian") << int(language::Language::Italian);
        QTest::newRow("English") << int(language::Language::English);
    }

    void joiningWordInRegularWeight() {
        QFETCH(int, lang);
        // Installed before any page opens so that the labels come out in this language. Italian is
        // put back afterwards so that later tests see Italian again.
        language::install(language::Language(lang));
        int joining = 0;
        for (const rules::Page &page : rules::pages()) {
            // Pages without a frame have no formula labels and are skipped.
            if (!page.frame) continue;
            Screen *s = screens::open(QString::fromLatin1(page.name));
            // k runs on across all the columns of a page, so the labels are numbered formula(1),
            // formula(2) and so on, page-wide, not from 1 in each column.
            int k = 1;
            for (const rules::Column &c : page.frame->columns) {
                for (const rules::Formula &f : c.formulas) {
                    auto *l = guitest::child<QLabel>(s, QStringLiteral("formula(%1)").arg(k++));
                    QCOMPARE(l->text(), rules::text(f.text));
                    // Joining words must be regular and every other formula bold, which is why the
                    // two values must differ.
                    QVERIFY2(l->font().bold() != f.joining, qPrintable(l->text()));
                    if (f.joining) {
                        ++joining;
                        QCOMPARE(l->text(), lang == int(language::Language::Italian)
                                                ? QStringLiteral("oppure")
                                                : QStringLiteral("or"));
                    }
                }
            }
            guitest::closeAll();
        }
        language::install(language::Language::Italian);
        // The isosceles triangle, the rectangle and the parallelogram.
        QCOMPARE(joining, 3);
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs every private slot of
// TestRules.
QTEST_MAIN(TestRules)
#include "test_rules.moc"
