// The worksheet page through the real window: reached from the menu, its choices decide
// the sheet, its three buttons open the preview, the print dialog and the file dialog, and
// a saved sheet is the one the same choices make anywhere else.
#include "guitest.h"
#include "ui/mainwindow.h"
#include "worksheet/frmscheda.h"
#include "worksheet/sheet.h"
#include "worksheet/sheetlayout.h"
#include "worksheet/sheetwriter.h"
#include "worksheettest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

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

} // namespace

class TestWorksheetPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() { guitest::closeAll(); }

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
                 QStringLiteral("Scheda salvata in %1.").arg(path));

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

    void aFileThatCannotBeWrittenIsToldInRed() {
        auto *page = static_cast<FrmScheda *>(screens::open(QStringLiteral("frmscheda")));
        QTest::mouseClick(child<QPushButton>(page, "cmdsalva"), Qt::LeftButton);
        auto *dialog = openDialog<QFileDialog>(page, "salva");
        QVERIFY(dialog);
        emit dialog->fileSelected(QStringLiteral("/proc/scheda.pdf"));
        dialog->reject();
        auto *message = child<QLabel>(page, "lblmess");
        QVERIFY2(message->text().startsWith(QStringLiteral("Non posso scrivere /proc/scheda.pdf")),
                 qPrintable(message->text()));
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(192, 0, 0));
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

        QTest::mouseClick(child<QPushButton>(page, "cmdstampa"), Qt::LeftButton);
        auto *print = openDialog<QPrintDialog>(page, "stampa");
        QVERIFY(print);
        print->reject();
        QCOMPARE(child<QLabel>(page, "lblmess")->text(), QString());
    }
};

QTEST_MAIN(TestWorksheetPage)
#include "test_worksheet_page.moc"
