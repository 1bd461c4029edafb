// The worksheet page through the real window: reached from the menu, its choices decide
// the sheet, its three buttons open the preview, the print dialog and the file dialog, and
// a saved sheet is the one the same choices make anywhere else.
#include "contrast.h"
#include "guitest.h"
#include "ui/design.h"
#include "ui/designscale.h"
#include "ui/mainwindow.h"
#include "worksheet/frmscheda.h"
#include "worksheet/sheet.h"
#include "worksheet/sheetlayout.h"
#include "worksheet/sheetwriter.h"
#include "worksheettest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

using guitest::child;
using namespace worksheet;

namespace {

QString pdfText(const QString &path) {
    return QString::fromUtf8(
        worksheettest::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
            .value_or(QByteArray()));
}

// The page set to triangles and the circle, 6 exercises, seed 42, Letter paper.
void choose(FrmScheda *page) {
    child<QCheckBox>(page, "chkquadrilateri")->setChecked(false);
    child<QCheckBox>(page, "chkpoligoni")->setChecked(false);
    child<QSpinBox>(page, "txtesercizi")->setValue(6);
    QLineEdit *seed = child<QLineEdit>(page, "txtseme");
    seed->selectAll();
    QTest::keyClicks(seed, QStringLiteral("42"));
    child<QComboBox>(page, "cbocarta")->setCurrentIndex(1);
}

// An open dialog of the page: the main window's own, so a desktop puts it over the window.
template <typename Dialog> Dialog *openDialog(QWidget *page, const char *name) {
    QCoreApplication::processEvents();
    QWidget *window = page->window();
    if (window != MainWindow::instance()) return nullptr;
    auto *d = window->findChild<Dialog *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    return d && d->isVisible() ? d : nullptr;
}

// The bounding box of the pixels of `image` inside `area` that `pick` takes.
template <typename Pick> QRect pixelsIn(const QImage &image, const QRect &area, Pick pick) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pick(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}
bool white(const QColor &c) {
    return qMin(c.red(), qMin(c.green(), c.blue())) > 245;
}
bool dark(const QColor &c) {
    return qGray(c.rgb()) < 100;
}

// What a control looks like as drawn: its picture, at one pixel per pixel.
QImage drawn(QWidget *w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How large the picture on a tool button is drawn: what differs from its background.
int pictureSize(QWidget *button) {
    const QImage image = drawn(button);
    const QColor background = image.pixelColor(1, 1);
    const QRect picture = pixelsIn(image, image.rect(), [&](const QColor &c) {
        return qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                   qAbs(c.blue() - background.blue()) >
               60;
    });
    return qMax(picture.width(), picture.height());
}

// The sizes that the style gives the page's controls, as drawn.
struct ControlSizes {
    int text = 0;  // the pixel size of the page's text
    int check = 0; // the inside of a check box's square
    int spinButton = 0, spinArrow = 0;
    int comboButton = 0, comboArrow = 0;
};

ControlSizes measure(QWidget *page) {
    ControlSizes m;
    auto *box = child<QCheckBox>(page, "chktriangoli");
    m.text = box->font().pixelSize();
    // The square is the page's white; the caption is black on orange.
    m.check = pixelsIn(drawn(box), box->rect(), white).height();

    auto *spin = child<QSpinBox>(page, "txtesercizi");
    QStyleOptionSpinBox spinOption;
    spinOption.initFrom(spin);
    spinOption.subControls = QStyle::SC_All;
    spinOption.buttonSymbols = spin->buttonSymbols();
    spinOption.frame = spin->hasFrame();
    spinOption.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up =
        spin->style()->subControlRect(QStyle::CC_SpinBox, &spinOption, QStyle::SC_SpinBoxUp, spin);
    m.spinButton = up.width();
    m.spinArrow = pixelsIn(drawn(spin), up, dark).width();

    auto *combo = child<QComboBox>(page, "cbocarta");
    QStyleOptionComboBox comboOption;
    comboOption.initFrom(combo);
    comboOption.subControls = QStyle::SC_All;
    comboOption.frame = combo->hasFrame();
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &comboOption,
                                                       QStyle::SC_ComboBoxArrow, combo);
    m.comboButton = arrow.width();
    m.comboArrow = pixelsIn(drawn(combo), arrow, dark).width();
    return m;
}

} // namespace

class TestWorksheetPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() {
        guitest::closeAll();
        guitest::showWindowAt(MainWindow::designSize());
    }

    void theMenuLeadsToThePageAndBack() {
        Screen *menu = screens::open(QStringLiteral("frmscelta"));
        auto *print = child<QPushButton>(menu, "cmdstampa");
        QCOMPARE(print->toolTip(), QStringLiteral("Stampa una scheda di esercizi"));
        QTest::mouseClick(print, Qt::LeftButton);
        guitest::settle();
        QCOMPARE(guitest::openNames(), QStringList{"frmscheda"});

        Screen *page = screens::find(QStringLiteral("frmscheda"));
        QTest::keyClick(page, Qt::Key_Escape);
        guitest::settle();
        QCOMPARE(guitest::openNames(), QStringList{"frmscelta"});
        QTest::mouseClick(child<QPushButton>(screens::find("frmscelta"), "cmdstampa"),
                          Qt::LeftButton);
        guitest::settle();
        QTest::mouseClick(child<QPushButton>(screens::find("frmscheda"), "cmdesci"),
                          Qt::LeftButton);
        guitest::settle();
        QCOMPARE(guitest::openNames(), QStringList{"frmscelta"});
    }

    // Every figure, ten exercises, a seed of its own and A4 until the teacher changes them;
    // without a figure or a seed there is nothing to make, and the page says why.
    void choicesDecideWhatCanBeMade() {
        auto *page = static_cast<FrmScheda *>(screens::open(QStringLiteral("frmscheda")));
        const auto o = page->options();
        QVERIFY(o);
        QCOMPARE(o->figures.size(), figureCount);
        QCOMPARE(o->count, 10);
        QCOMPARE(o->paper, QPageSize::A4);
        // "Nuovo" draws seeds at random: whole numbers, not all the same.
        QSet<QString> seeds;
        for (int i = 0; i < 5; ++i) {
            const QString seed = child<QLineEdit>(page, "txtseme")->text();
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,9}$")).match(seed).hasMatch(),
                     qPrintable(seed));
            seeds.insert(seed);
            QTest::mouseClick(child<QPushButton>(page, "cmdseme"), Qt::LeftButton);
        }
        QVERIFY(seeds.size() > 1);
        const QStringList buttons{"cmdanteprima", "cmdstampa", "cmdsalva"};
        auto enabled = [&] {
            int n = 0;
            for (const QString &b : buttons)
                n += child<QPushButton>(page, b)->isEnabled();
            return n;
        };
        QCOMPARE(enabled(), 3);

        for (QCheckBox *box : page->findChildren<QCheckBox *>())
            box->setChecked(false);
        QCOMPARE(enabled(), 0);
        QCOMPARE(child<QLabel>(page, "lblmess")->text(),
                 QStringLiteral("Scegli almeno una figura."));
        child<QCheckBox>(page, "chkcerchio")->setFocus();
        QTest::keyClick(child<QCheckBox>(page, "chkcerchio"), Qt::Key_Space);
        QCOMPARE(enabled(), 3);
        QCOMPARE(page->options()->figures, QList<Figure>{Figure::Cerchio});

        QLineEdit *seed = child<QLineEdit>(page, "txtseme");
        seed->selectAll();
        QTest::keyClick(seed, Qt::Key_Backspace);
        QCOMPARE(enabled(), 0);
        QVERIFY(
            child<QLabel>(page, "lblmess")->text().startsWith(QStringLiteral("Scrivi un seme")));
        // Only digits go in, at most nine.
        QTest::keyClicks(seed, QStringLiteral("x12,34567890123"));
        QCOMPARE(seed->text(), QStringLiteral("123456789"));
        QCOMPARE(enabled(), 3);
        QCOMPARE(page->options()->seed, 123456789u);
    }

    // A number of exercises out of range stays as typed, with the range said under the box;
    // leaving the box gives the nearest number it takes, the range still in view.
    void aCountOutOfRangeIsToldWhereItIsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("becomes");
        QTest::newRow("50") << "50" << 40;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("41") << "41" << 40;
    }
    void aCountOutOfRangeIsToldWhereItIsTyped() {
        QFETCH(QString, typed);
        QFETCH(int, becomes);
        auto *page = static_cast<FrmScheda *>(screens::open(QStringLiteral("frmscheda")));
        auto *count = child<QSpinBox>(page, "txtesercizi");
        auto *note = child<QLabel>(page, "lblintervallo");
        QVERIFY(!note->isVisibleTo(page));
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, typed);
        QCOMPARE(count->text(), typed);
        QVERIFY(note->isVisibleTo(page));
        QCOMPARE(note->text(), QStringLiteral("Da 1 a 40 esercizi."));
        // Just under the box, not at the foot of the page.
        const QRect box = count->geometry(), under = note->geometry();
        QVERIFY(under.top() >= box.bottom() && under.top() - box.bottom() < box.height());
        QVERIFY(under.right() >= box.left() && under.right() <= box.right() + 1);
        child<QLineEdit>(page, "txtseme")->setFocus();
        QCOMPARE(count->value(), becomes);
        QVERIFY(note->isVisibleTo(page));
        // A number it takes, typed or stepped to, puts the note away.
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("12"));
        QVERIFY(!note->isVisibleTo(page));
        QCOMPARE(count->value(), 12);
        QTest::keyClicks(count, QStringLiteral("0"));
        QVERIFY(note->isVisibleTo(page));
        QTest::keyClick(count, Qt::Key_Up);
        QVERIFY(!note->isVisibleTo(page));
        QCOMPARE(page->options()->count, count->value());
    }

    void saveWritesTheSheetOfTheseChoices() {
        QTemporaryDir dir;
        auto *page = static_cast<FrmScheda *>(screens::open(QStringLiteral("frmscheda")));
        choose(page);
        QTest::mouseClick(child<QPushButton>(page, "cmdsalva"), Qt::LeftButton);
        auto *dialog = openDialog<QFileDialog>(page, "salva");
        QVERIFY(dialog);
        QVERIFY(dialog->selectedFiles().value(0).endsWith(QStringLiteral("scheda-42.pdf")));
        // The teacher's choice of file, as the dialog hands it over.
        const QString path = dir.filePath(QStringLiteral("classe 3B.pdf"));
        emit dialog->fileSelected(path);
        dialog->reject();
        QCOMPARE(child<QLabel>(page, "lblmess")->text(),
                 QStringLiteral("Scheda salvata in %1.").arg(QDir::toNativeSeparators(path)));
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the sheet back, is not at hand on Windows");
#endif

        // The same sheet the same choices make through the writer alone.
        Options o;
        o.figures = {Figure::Triangoli, Figure::Cerchio};
        o.count = 6;
        o.seed = 42;
        o.paper = QPageSize::Letter;
        const QString again = dir.filePath(QStringLiteral("again.pdf"));
        QCOMPARE(writePdf(build(o), again), QString());
        const QString text = pdfText(path);
        QVERIFY(text.contains(QStringLiteral("Esercizi: 6")) &&
                text.contains(QStringLiteral("Seme: 42")));
        QCOMPARE(text, pdfText(again));
    }

    // Fila A and fila B and the facilitated sheet, chosen as a teacher does (a click, an access
    // key): the preview shows both rows' pages, and the file saved holds the same sheets the
    // same choices make through the writer alone, both rows with their keys, the formulas
    // under the exercises; a second click goes back to the one usual sheet.
    void twoRowsAndFacilitatedFromThePage() {
        QTemporaryDir dir;
        auto *page = static_cast<FrmScheda *>(screens::open(QStringLiteral("frmscheda")));
        choose(page);
        auto *rows = child<QCheckBox>(page, "chkfile");
        auto *easy = child<QCheckBox>(page, "chkfacilitata");
        QVERIFY(!rows->isChecked() && !easy->isChecked());
        QVERIFY(!page->options()->twoRows && !page->options()->facilitated);
        // On the box itself, where a click lands: its square, at the left.
        QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(rows->height() / 2, rows->height() / 2));
        QTest::keyClick(page, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(easy->isChecked());
        QVERIFY(rows->isChecked());
        const Options o = *page->options();
        QVERIFY(o.twoRows && o.facilitated);
        QCOMPARE(o.seed, 42u);
        const QList<Sheet> sheets = buildAll(o);
        QCOMPARE(sheets.size(), 2);

        QTest::mouseClick(child<QPushButton>(page, "cmdanteprima"), Qt::LeftButton);
        auto *preview = openDialog<QPrintPreviewDialog>(page, "anteprima");
        QVERIFY(preview);
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(widget);
        QTRY_VERIFY_WITH_TIMEOUT(widget->pageCount() > 0, 60000);
        QCOMPARE(widget->pageCount(), layOut(sheets[0]).pageCount + layOut(sheets[1]).pageCount);
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QTest::mouseClick(child<QPushButton>(page, "cmdsalva"), Qt::LeftButton);
        auto *dialog = openDialog<QFileDialog>(page, "salva");
        QVERIFY(dialog);
        QVERIFY2(dialog->selectedFiles().value(0).endsWith(
                     QStringLiteral("scheda-42-AB-facilitata.pdf")),
                 qPrintable(dialog->selectedFiles().value(0)));
        const QString path = dir.filePath(QStringLiteral("verifica 3B.pdf"));
        emit dialog->fileSelected(path);
        dialog->reject();
        QCOMPARE(
            child<QLabel>(page, "lblmess")->text(),
            QStringLiteral("Fila A e fila B salvate in %1.").arg(QDir::toNativeSeparators(path)));
#ifdef Q_OS_WIN
        QSKIP("pdftotext, which reads the sheet back, is not at hand on Windows");
#endif
        const QString again = dir.filePath(QStringLiteral("again.pdf"));
        QCOMPARE(writePdf(sheets, again), QString());
        const QString text = pdfText(path);
        QCOMPARE(text, pdfText(again));
        for (const char *piece : {"Fila A", "Fila B", "Soluzioni della fila A",
                                  "Soluzioni della fila B", "Formule inverse:"})
            QVERIFY2(text.contains(QString::fromUtf8(piece)), piece);
        QVERIFY(text.indexOf(QStringLiteral("Soluzioni della fila A")) <
                text.indexOf(QStringLiteral("Fila B")));

        QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(rows->height() / 2, rows->height() / 2));
        QVERIFY(!page->options()->twoRows);
        QTest::mouseClick(child<QPushButton>(page, "cmdsalva"), Qt::LeftButton);
        dialog = openDialog<QFileDialog>(page, "salva");
        QVERIFY(dialog);
        QVERIFY(
            dialog->selectedFiles().value(0).endsWith(QStringLiteral("scheda-42-facilitata.pdf")));
        emit dialog->fileSelected(path);
        dialog->reject();
        QCOMPARE(child<QLabel>(page, "lblmess")->text(),
                 QStringLiteral("Scheda salvata in %1.").arg(QDir::toNativeSeparators(path)));
        const QString one = pdfText(path);
        QVERIFY(!one.contains(QStringLiteral("Fila")) && one.contains(QStringLiteral("Formule")));
    }

    void aFileThatCannotBeWrittenIsToldInRed() {
        auto *page = static_cast<FrmScheda *>(screens::open(QStringLiteral("frmscheda")));
        QTest::mouseClick(child<QPushButton>(page, "cmdsalva"), Qt::LeftButton);
        auto *dialog = openDialog<QFileDialog>(page, "salva");
        QVERIFY(dialog);
        emit dialog->fileSelected(QStringLiteral("/proc/scheda.pdf"));
        dialog->reject();
        auto *message = child<QLabel>(page, "lblmess");
        QVERIFY2(message->text().startsWith(QStringLiteral("Non posso scrivere ") +
                                            QDir::toNativeSeparators("/proc/scheda.pdf")),
                 qPrintable(message->text()));
        // Red, and as readable as any text on the page.
        const QColor refusal = message->palette().color(QPalette::WindowText);
        QVERIFY(refusal.red() > 2 * (refusal.green() + refusal.blue()));
        QVERIFY(contrast::ratio(refusal, design::background()) >= 4.5);
        QVERIFY(!QFile::exists(QStringLiteral("/proc/scheda.pdf")));
    }

    // Enter opens the preview of every page of the sheet; the print button opens the
    // system's print dialog, and cancelling it prints nothing.
    void previewAndPrintDialogs() {
        auto *page = static_cast<FrmScheda *>(screens::open(QStringLiteral("frmscheda")));
        choose(page);
        QTest::keyClick(page, Qt::Key_Return);
        auto *preview = openDialog<QPrintPreviewDialog>(page, "anteprima");
        QVERIFY(preview);
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(widget);
        QTRY_VERIFY_WITH_TIMEOUT(widget->pageCount() > 0, 60000);
        QCOMPARE(widget->pageCount(), layOut(build(*page->options())).pageCount);
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

#ifdef Q_OS_WIN
        QSKIP("Windows' print dialog is the system's own, out of a test's reach");
#endif
        QTest::mouseClick(child<QPushButton>(page, "cmdstampa"), Qt::LeftButton);
        auto *print = openDialog<QPrintDialog>(page, "stampa");
        QVERIFY(print);
        print->reject();
        QCOMPARE(child<QLabel>(page, "lblmess")->text(), QString());
    }

    // The page's check boxes, the spin box's buttons and arrows and the paper's combo arrow
    // keep their size beside the text at every scale (a full screen on a 4K display draws
    // the text five times its design size), each inside its own box.
    void controlsGrowWithTheirText() {
        QMap<qreal, ControlSizes> at;
        for (const qreal scale : {1.0, 2.5, 5.0}) {
            guitest::showWindowAt(MainWindow::designSize() * scale);
            QCOMPARE(design::scale(), scale);
            Screen *page = screens::open(QStringLiteral("frmscheda"));
            at[scale] = measure(page);
            const ControlSizes &m = at[scale];
            qInfo("scale %.1f: text %d px, check box %d, spin button %d arrow %d, "
                  "combo button %d arrow %d",
                  scale, m.text, m.check, m.spinButton, m.spinArrow, m.comboButton, m.comboArrow);
            // Every part is there, and inside its box.
            QVERIFY(m.check > 0 && m.spinArrow > 0 && m.comboArrow > 0);
            QVERIFY(m.check < child<QCheckBox>(page, "chktriangoli")->height());
            QVERIFY(m.spinArrow < m.spinButton && m.comboArrow < m.comboButton);
            QVERIFY(m.spinButton < child<QSpinBox>(page, "txtesercizi")->width() / 2);
            QVERIFY(m.comboButton < child<QComboBox>(page, "cbocarta")->width() / 2);
            guitest::closeAll();
        }
        const ControlSizes &one = at[1.0];
        for (const qreal scale : {2.5, 5.0}) {
            const ControlSizes &m = at[scale];
            QCOMPARE(m.text, qRound(one.text * scale));
            // As the text grows, within what whole pixels allow. The arrows may grow more:
            // at design size the style draws them smaller than it would like, to fit their
            // small buttons.
            const auto grows = [scale](int designed, int now) {
                return now >= designed * scale * 0.75 && now <= designed * scale * 1.3 + 2;
            };
            const auto arrowGrows = [scale](int designed, int now) {
                return now >= designed * scale * 0.75;
            };
            const QString at = QStringLiteral(" at scale %1").arg(scale);
            QVERIFY2(grows(one.check, m.check), qPrintable("check box" + at));
            QVERIFY2(grows(one.spinButton, m.spinButton), qPrintable("spin button" + at));
            QVERIFY2(arrowGrows(one.spinArrow, m.spinArrow), qPrintable("spin arrow" + at));
            QVERIFY2(grows(one.comboButton, m.comboButton), qPrintable("combo button" + at));
            QVERIFY2(arrowGrows(one.comboArrow, m.comboArrow), qPrintable("combo arrow" + at));
        }
    }

    // The tool icons of the preview follow the scale, never under 16 px; and its tool bar keeps
    // every action in view on a small screen at a large scale (1024 x 768 at 200 %: 512 x 384 of
    // the toolkit's pixels), by going on two rows where one bar would hide the pages and printing
    // behind its extension button.
    void dialogToolsFollowTheScaleAndAllShow_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("dialog");
        QTest::newRow("design size") << MainWindow::designSize() << QSize(640, 480);
        QTest::newRow("1024x768 at 200%") << QSize(512, 384) << QSize(409, 307);
        QTest::newRow("4K full screen") << QSize(3840, 2160) << QSize(3072, 1728);
    }
    void dialogToolsFollowTheScaleAndAllShow() {
        QFETCH(QSize, window);
        QFETCH(QSize, dialog);
        guitest::showWindowAt(window);
        const qreal scale = design::scale();
        auto *page = static_cast<FrmScheda *>(screens::open(QStringLiteral("frmscheda")));
        choose(page);
        // Icons at the style's size at scale 1, grown with the scale, 16 px at least.
        const int styleIcon = QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize);
        const int expected = qMax(16, qRound(styleIcon * scale));

        QTest::mouseClick(child<QPushButton>(page, "cmdanteprima"), Qt::LeftButton);
        auto *preview = openDialog<QPrintPreviewDialog>(page, "anteprima");
        QVERIFY(preview);
        preview->resize(dialog);
        QCoreApplication::processEvents();
        QList<QAction *> actions;
        for (QToolBar *bar : preview->findChildren<QToolBar *>()) {
            if (!bar->isVisible()) continue;
            QCOMPARE(bar->iconSize(), QSize(expected, expected));
            for (QAction *a : bar->actions())
                if (!a->isSeparator()) actions.append(a);
            // Nothing behind an extension button.
            for (QToolButton *b : bar->findChildren<QToolButton *>())
                if (b->objectName() == QStringLiteral("qt_toolbar_ext_button"))
                    QVERIFY(!b->isVisible());
        }
        // The zoom, the orientation, the pages, how many at once, printing.
        QVERIFY2(actions.size() >= 15, qPrintable(QString::number(actions.size())));
        QVERIFY(std::any_of(actions.begin(), actions.end(), [](const QAction *a) {
            return a->text().contains(QStringLiteral("Print"), Qt::CaseInsensitive) ||
                   a->text().contains(QStringLiteral("Stampa"), Qt::CaseInsensitive);
        }));
        for (QAction *a : std::as_const(actions)) {
            const QList<QObject *> shownBy = a->associatedObjects();
            QWidget *w = nullptr;
            for (QObject *o : shownBy)
                if (auto *bar = qobject_cast<QToolBar *>(o); bar && bar->isVisible())
                    w = bar->widgetForAction(a);
            QVERIFY2(w && w->isVisible(), qPrintable(a->text()));
            const QRect inDialog(w->mapTo(preview, QPoint(0, 0)), w->size());
            QVERIFY2(preview->rect().contains(inDialog), qPrintable(a->text()));
            // Its picture fills the icon's size, not only the sizes the icon comes in.
            if (a->icon().isNull() || !qobject_cast<QToolButton *>(w)) continue;
            QVERIFY2(pictureSize(w) >= expected * 0.6,
                     qPrintable(QStringLiteral("%1: %2 px").arg(a->text()).arg(pictureSize(w))));
        }
        qInfo("scale %.2f: preview icons %d px", scale, expected);
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The file dialog's tools (back, up, new folder, list, details) grow the same way.
        // The window again at the row's size: closing the preview fits it to the display.
        guitest::showWindowAt(window);
        const int fileIcon = qRound(96 * design::scale()) == 96
                                 ? 16 // Qt's own size, untouched at the design's scale
                                 : qMax(16, qRound(styleIcon * design::scale()));
        QTest::mouseClick(child<QPushButton>(page, "cmdsalva"), Qt::LeftButton);
        auto *files = openDialog<QFileDialog>(page, "salva");
        QVERIFY(files);
        files->resize(dialog);
        QCoreApplication::processEvents();
        int tools = 0;
        for (QToolButton *b : files->findChildren<QToolButton *>()) {
            if (!b->isVisible() || b->icon().isNull()) continue;
            ++tools;
            QCOMPARE(b->iconSize(), QSize(fileIcon, fileIcon));
            QVERIFY2(b->width() >= fileIcon && b->height() >= fileIcon,
                     qPrintable(QStringLiteral("%1: %2 px").arg(b->objectName()).arg(b->width())));
            QVERIFY(files->rect().contains(QRect(b->mapTo(files, QPoint(0, 0)), b->size())));
            QVERIFY2(
                pictureSize(b) >= fileIcon * 0.6,
                qPrintable(QStringLiteral("%1: %2 px").arg(b->objectName()).arg(pictureSize(b))));
        }
        QVERIFY(tools >= 4);
        files->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestWorksheetPage)
#include "test_worksheet_page.moc"
