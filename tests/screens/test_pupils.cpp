// Several pupils on one PC through the real screens: "Chi sei?" after the start screen only
// with two or more pupils, each pupil's plays kept as theirs, the menu's pupil button, the
// progress page's class view, adding, renaming, deleting and importing.
#include "contrast.h"
#include "exercise/exercisescreen.h"
#include "guitest.h"
#include "history/store.h"
#include "progress/frmprogressi.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

using guitest::child;
using guitest::openNames;

namespace {

// Runs `act` on the next modal window as soon as it shows (the real dialog, in its own
// event loop).
void onDialog(std::function<void(QWidget *)> act) {
    QTimer::singleShot(0, [act] {
        if (QWidget *w = QApplication::activeModalWidget())
            act(w);
        else
            onDialog(act);
    });
}

// The program's questions are asked inside its window, over the page.
void onQuestion(std::function<void(QWidget *)> act) {
    QTimer::singleShot(0, [act] {
        auto *box = MainWindow::instance()->findChild<QWidget *>("domandariquadro");
        if (box && box->isVisible())
            act(box);
        else
            onQuestion(act);
    });
}

QPushButton *dialogButton(QWidget *dialog, const QString &text) {
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text().remove(u'&') == text) return b;
    qFatal("no button %s", qPrintable(text));
}

// The name window: each name in turn is typed and OK pressed; `problems` gets what the
// window said under the box before the next one.
void answerNames(const QStringList &names, QStringList *problems) {
    onDialog([=](QWidget *d) {
        for (const QString &name : names) {
            child<QLineEdit>(d, "txtnome")->setText(name);
            auto *error = child<QLabel>(d, "lblerrore");
            error->clear();
            dialogButton(d, "OK")->click();
            if (!d->isVisible()) continue;
            problems->append(error->text());
            // Said in red that reads as well as the question over it.
            QVERIFY(contrast::ratio(error->palette().color(QPalette::WindowText),
                                    d->palette().color(QPalette::Window)) >= 4.5);
        }
    });
}

void menuAction(Screen *page, const char *name) {
    QAction *a = child<QPushButton>(page, "cmdalunni")->menu()->findChild<QAction *>(name);
    QVERIFY(a && a->isEnabled());
    a->trigger();
}

// One exercise: the first check right, or one wrong check then the reveal.
void playOne(const char *screen, bool right) {
    auto *s = guitest::openScripted<ExerciseScreen>(QString::fromLatin1(screen), {});
    s->clickMain();
    for (int i = 0; i < s->boxCount(); ++i) {
        QLineEdit *box = s->boxAt(i);
        if (!box->isHidden() && box->text().isEmpty())
            box->setText(right ? displayText(s->expectedAt(i)) : QStringLiteral("-1"));
    }
    s->clickMain();
    if (!right) s->reveal();
    screens::goTo(s, QStringLiteral("frmscelta"));
}

QStringList column(QTableView *t, int c) {
    QStringList out;
    for (int r = 0; r < t->model()->rowCount(); ++r)
        out.append(t->model()->index(r, c).data().toString());
    return out;
}

} // namespace

class TestPupils : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    std::unique_ptr<history::Store> store_;
    int folders_ = 0;

private slots:
    void initTestCase() { guitest::setUp(); }
    void init() {
        store_ = std::make_unique<history::Store>(
            QDir(tmp_.path()).filePath(QString::number(++folders_)));
        history::setActive(store_.get());
    }
    void cleanup() {
        guitest::closeAll();
        history::setActive(nullptr);
        store_.reset();
    }

    // One pupil: the start screen leads straight to the menu, which has nothing new.
    void onePupilChangesNothing() {
        child<QPushButton>(screens::open("frminizio"), "cmdvai")->click();
        QCOMPARE(openNames(), QStringList{"frmscelta"});
        QVERIFY(!screens::find("frmscelta")->findChild<QPushButton *>("cmdalunno"));
        child<QPushButton>(screens::find("frmscelta"), "cmdprogressi")->click();
        QVERIFY(child<QComboBox>(screens::find("frmprogressi"), "cmbalunno")->isHidden());
    }

    // A second pupil added from the progress page; each plays after choosing their name on
    // "Chi sei?", and each one's plays stay theirs on the page and in the file.
    void twoPupilsPlayApart() {
        Screen *page = screens::open("frmprogressi");
        QStringList problems;
        answerNames({"", "  ", "ALUNNO 1", QString(31, u'x'), " Giulia "}, &problems);
        menuAction(page, "aggiungi");
        QCOMPARE(problems.size(), 4);
        for (const QString &p : std::as_const(problems))
            QVERIFY2(p.endsWith(u'.') && p.size() > 10, qPrintable(p));
        QCOMPARE(store_->pupils().size(), 2);
        const qint64 giulia = store_->pupils().first().id == 1 ? store_->pupils().last().id
                                                               : store_->pupils().first().id;
        QCOMPARE(store_->pupil(giulia).name, QString("Giulia"));
        guitest::closeAll();

        auto choose = [](const QString &name) {
            Screen *who = screens::find("frmchisei");
            QVERIFY(who);
            QPushButton *button = nullptr;
            for (QPushButton *b : who->findChildren<QPushButton *>())
                if (b->accessibleName() == name) button = b;
            QVERIFY(button);
            button->click();
            QCOMPARE(openNames(), QStringList{"frmscelta"});
            auto *chip = child<QPushButton>(screens::find("frmscelta"), "cmdalunno");
            QCOMPARE(chip->accessibleDescription(), "Ora gioca " + name);
        };
        child<QPushButton>(screens::open("frminizio"), "cmdvai")->click();
        QCOMPARE(openNames(), QStringList{"frmchisei"});
        choose("Giulia");
        screens::find("frmscelta")->close();
        playOne("frmcerchio", true);
        child<QPushButton>(screens::find("frmscelta"), "cmdalunno")->click();
        choose("Alunno 1");
        screens::find("frmscelta")->close();
        playOne("frmpoligoni", false);

        QCOMPARE(store_->kinds(giulia).size(), 1);
        QCOMPARE(store_->kinds(giulia).first().screen, QString("frmcerchio"));
        QCOMPARE(store_->kinds(giulia).first().rightFirst, 1);
        QCOMPARE(store_->kinds(1).size(), 1);
        QCOMPARE(store_->kinds(1).first().screen, QString("frmpoligoni"));
        QCOMPARE(store_->kinds(1).first().reveals, 1);

        // The page opens on the pupil playing; the class view shows both.
        child<QPushButton>(screens::find("frmscelta"), "cmdprogressi")->click();
        page = screens::find("frmprogressi");
        auto *who = child<QComboBox>(page, "cmbalunno");
        QVERIFY(who->isVisible());
        QCOMPARE(who->currentText(), QString("Alunno 1"));
        // A screen reader hears what the list is for, then whom it shows.
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(who);
        QCOMPARE(heard->text(QAccessible::Name), QString("Progressi di"));
        QCOMPARE(heard->text(QAccessible::Value), QString("Alunno 1"));
        QCOMPARE(heard->role(), QAccessible::ComboBox);
        auto *kinds = child<QTableWidget>(page, "tabfigure");
        QCOMPARE(column(kinds, 0).first(), QString("Poligoni regolari"));
        QVERIFY(!column(kinds, 0).contains("Cerchio"));
        who->setCurrentIndex(who->findText("Tutta la classe"));
        emit who->activated(who->currentIndex());
        auto *table = child<QTableView>(page, "tabclasse");
        QVERIFY(table->isVisible() && kinds->isHidden());
        // The table shows with its columns already as wide as they stay, painted once: what
        // the window shows equals the page painted afresh.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QWidget *window = page->window();
        QCOMPARE(window->screen()
                     ->grabWindow(window->winId())
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32),
                 window->grab().toImage().convertToFormat(QImage::Format_RGB32));
        // The names come first in a person's order.
        QCOMPARE(column(table, 0), QStringList({"Alunno 1", "Giulia"}));
        table->selectRow(1);
        // A click on a title sorts by it, a second click the other way round; the header
        // says which way.
        QHeaderView *header = table->horizontalHeader();
        auto clickTitle = [header](int c) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                       header->height() / 2));
        };
        const QStringList rising{"Alunno 1", "Giulia"}, falling{"Giulia", "Alunno 1"};
        auto byRightFirst = [&] {
            return header->sortIndicatorOrder() == Qt::AscendingOrder ? rising : falling;
        };
        clickTitle(3); // right at the first check: 0% and 100%
        QCOMPARE(header->sortIndicatorSection(), 3);
        const Qt::SortOrder first = header->sortIndicatorOrder();
        QCOMPARE(column(table, 0), byRightFirst());
        clickTitle(3);
        QVERIFY(header->sortIndicatorOrder() != first);
        QCOMPARE(column(table, 0), byRightFirst());
        if (column(table, 0) == rising) clickTitle(3);
        QCOMPARE(column(table, 3), QStringList({"100%", "0%"}));
        // The selection moves with its row.
        QCOMPARE(table->selectionModel()->selectedRows().value(0).data().toString(),
                 QString("Giulia"));
        // By keyboard: the arrows choose the column, the space bar sorts by it, again the other
        // way round.
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(column(table, 0), rising);
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(column(table, 0), falling);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentIndex().column(), 3);
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(header->sortIndicatorSection(), 3);
        QCOMPARE(column(table, 3), QStringList({"0%", "100%"}));
        QTest::keyClick(table, Qt::Key_Space);
        QCOMPARE(column(table, 3), QStringList({"100%", "0%"}));
    }

    // "Chi sei?" shows every name whole, however long and however alike, and the button of a
    // pupil just added is in sight, holding the keyboard, however many pupils there are.
    void whoAreYouShowsWholeNamesInSight() {
        QString error;
        store_->renamePupil(store_->currentPupil(), "Maria Francesca Bianchi", &error);
        store_->addPupil("Maria Franca Bianchi", &error);
        store_->addPupil(QStringLiteral("WWW WWW WWW WWW WWW WWW WWW WW"), &error);
        guitest::showWindowAt(MainWindow::designSize());
        Screen *who = screens::open("frmchisei");
        auto *area = child<QScrollArea>(who, "alunni");
        for (int added = 3; added < history::Store::maxPupils; ++added) {
            bool asked = false;
            onDialog([&asked, added](QWidget *d) {
                asked = true;
                child<QLineEdit>(d, "txtnome")->setText(QString("Bambino %1").arg(added));
                QTest::keyClick(child<QLineEdit>(d, "txtnome"), Qt::Key_Return);
            });
            QTest::mouseClick(child<QPushButton>(who, "cmdaggiungi"), Qt::LeftButton);
            QVERIFY(asked);
            QWidget *focused = who->window()->focusWidget();
            QVERIFY(focused);
            QCOMPARE(focused->accessibleName(), QString("Bambino %1").arg(added));
            const QRect seen(focused->mapTo(area->viewport(), QPoint()), focused->size());
            QVERIFY2(area->viewport()->rect().contains(seen), qPrintable(QString::number(added)));
        }
        for (QLabel *name : who->findChildren<QLabel *>()) {
            if (!name->objectName().endsWith("_nome")) continue;
            const QString whole = static_cast<QWidget *>(name->parent())->accessibleName();
            QCOMPARE(name->text(), whole);
            const QRect needed =
                name->fontMetrics().boundingRect(name->contentsRect(), Qt::TextWordWrap, whole);
            QVERIFY2(name->contentsRect().contains(needed), qPrintable(whole));
        }
    }

    // Rename keeps the rows; delete asks first, and "No" keeps everything.
    void renameAndDelete() {
        QString error;
        const qint64 marco = store_->addPupil("Marco", &error);
        store_->setCurrentPupil(marco);
        playOne("frmcerchio", true);
        guitest::closeAll();
        Screen *page = screens::open("frmprogressi");
        QCOMPARE(child<QComboBox>(page, "cmbalunno")->currentText(), QString("Marco"));
        QStringList problems;
        answerNames({"alunno 1", "Marco Rossi"}, &problems);
        menuAction(page, "rinomina");
        QCOMPARE(problems.size(), 1);
        QCOMPARE(store_->pupil(marco).name, QString("Marco Rossi"));
        QCOMPARE(store_->kinds(marco).size(), 1);

        for (const char *reply : {"No", "Sì, elimina"}) {
            QString question;
            onQuestion([&question, reply](QWidget *d) {
                question = child<QLabel>(d, "domandatesto")->text();
                dialogButton(d, reply)->click();
            });
            menuAction(page, "elimina");
            QVERIFY(question.contains("Marco Rossi"));
            QCOMPARE(store_->pupils().size(), reply[0] == 'N' ? 2 : 1);
        }
        QVERIFY(store_->kinds().isEmpty());
        // The last pupil cannot be deleted.
        QVERIFY(!child<QPushButton>(page, "cmdalunni")
                     ->menu()
                     ->findChild<QAction *>("elimina")
                     ->isEnabled());
    }

    // "Importa" merges another PC's export once; a damaged one is refused with a sentence.
    void importFromThePage() {
        QTemporaryDir other;
        const QString file = QDir(other.path()).filePath("pc2.csv");
        {
            history::Store pc2(QDir(other.path()).filePath("pc2"));
            QString error;
            pc2.setCurrentPupil(pc2.addPupil("Sara", &error));
            history::setActive(&pc2);
            playOne("frmtriangoli", true);
            guitest::closeAll();
            QVERIFY(pc2.exportCsv(file, &error));
            history::setActive(store_.get());
        }
        QString bad = QDir(other.path()).filePath("rotto.csv");
        QFile::copy(file, bad);
        QFile f(bad);
        QVERIFY(f.open(QIODevice::Append));
        f.write("\"Sara\";\"32/13/2026\"\r\n");
        f.close();

        Screen *page = screens::open("frmprogressi");
        auto *status = child<QLabel>(page, "lblstato");
        for (const auto &[files, said] :
             {std::pair{QStringList{file},
                        FrmProgressi::tr("Importati %n controlli nuovi.", nullptr, 1)},
              std::pair{QStringList{file},
                        FrmProgressi::tr("Importati %n controlli nuovi.", nullptr, 0)},
              std::pair{QStringList{bad}, QString()}}) {
            FrmProgressi::setChooseImport([files](QWidget *) { return files; });
            menuAction(page, "importa");
            if (said.isEmpty())
                QVERIFY2(status->text().startsWith("Il file rotto.csv non è una storia"),
                         qPrintable(status->text()));
            else
                QCOMPARE(status->text(), said);
            QCOMPARE(store_->pupils().size(), 2);
            int checks = 0;
            for (const history::KindTotals &k : store_->kinds())
                checks += k.checks;
            QCOMPARE(checks, 1);
        }
    }
};

QTEST_MAIN(TestPupils)
#include "test_pupils.moc"
