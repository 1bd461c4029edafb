// Several pupils on one PC through the real screens: "Chi sei?" after the start screen only
// with two or more pupils, each pupil's plays kept as theirs, the menu's pupil button, the
// progress page's class view, adding, renaming, deleting and importing.
#include "contrast.h"
#include "core/language.h"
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
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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

// Saves the history through the page's "Esporta", as the teacher does.
void exportOnPage(const QString &file) {
    Screen *page = screens::open("frmprogressi");
    FrmProgressi::setChooseFile([file](QWidget *, const QString &) { return file; });
    child<QPushButton>(page, "cmdesporta")->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        child<QLabel>(page, "lblstato")->text().contains(QDir::toNativeSeparators(file)), 60000);
    guitest::closeAll();
}

// Imports `files` through the page's "Importa" and answers the report shown at the end;
// `report` gets its text, `box` (when given) is run on the box before it is answered.
void importOnPage(Screen *page, const QStringList &files, QString *report,
                  std::function<void(QWidget *)> box = {}) {
    FrmProgressi::setChooseImport([files](QWidget *) { return files; });
    auto answered = std::make_shared<bool>(false);
    onQuestion([report, answered, box](QWidget *d) {
        *report = child<QLabel>(d, "domandatesto")->text();
        if (box) box(d);
        dialogButton(d, "OK")->click();
        *answered = true;
    });
    menuAction(page, "importa");
    QTRY_VERIFY_WITH_TIMEOUT(*answered, 120000);
}

void showPupil(Screen *page, const QString &name) {
    auto *who = child<QComboBox>(page, "cmbalunno");
    QVERIFY2(who->findText(name) >= 0, qPrintable(name));
    who->setCurrentIndex(who->findText(name));
    emit who->activated(who->currentIndex());
}

QStringList names(history::Store &store) {
    QStringList out;
    for (const history::Pupil &p : store.pupils())
        out.append(p.name);
    return out;
}

int checksOf(history::Store &store, qint64 pupil = 0) {
    int n = 0;
    for (const history::KindTotals &k : store.kinds(pupil))
        n += k.checks + k.reveals;
    return n;
}

// The cells of a CSV as a spreadsheet reads them (RFC 4180, semicolons): quotes taken away,
// "" as one quote. A cell a spreadsheet would run as a formula is one that begins with
// = + - or @ once read.
QList<QStringList> spreadsheetCells(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            row.append(cell);
            cell.clear();
        } else if (c == u'\n') {
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
        } else if (c != u'\r') {
            cell += c;
        }
    }
    return rows;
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
        language::install(language::Language::Italian);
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
        QString report;
        importOnPage(page, {file}, &report);
        QCOMPARE(status->text(), FrmProgressi::tr("Importati %n controlli nuovi.", nullptr, 1));
        QCOMPARE(report,
                 FrmProgressi::tr("%1: importati %n controlli nuovi.", nullptr, 1).arg("pc2.csv"));
        // One good file and three bad ones: each file says what became of it, in a box that
        // shows it whole.
        QStringList files{file, bad};
        for (const char *name : {"vuoto.csv", "altro.csv"}) {
            files.append(QDir(other.path()).filePath(name));
            QFile f(files.last());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name[0] == 'v' ? "" : "Nome;Cognome\r\nAnna;Rossi\r\n");
        }
        bool whole = false;
        importOnPage(page, files, &report, [&whole](QWidget *box) {
            auto *text = child<QLabel>(box, "domandatesto");
            auto *scroll = child<QScrollArea>(box, "domandascorre");
            whole = text->height() >= text->heightForWidth(text->width()) &&
                    scroll->geometry().bottom() < box->height() &&
                    scroll->height() >= text->height() &&
                    !scroll->verticalScrollBar()->isVisible() && box->geometry().top() >= 0 &&
                    box->geometry().bottom() <= box->window()->height();
        });
        QVERIFY(whole);
        const QStringList lines = report.split(u'\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(
            lines[0],
            FrmProgressi::tr("%1: niente di nuovo, i suoi controlli c'erano già.").arg("pc2.csv"));
        for (int i = 1; i < 4; ++i)
            QVERIFY2(lines[i].startsWith("Il file " + QFileInfo(files[i]).fileName() +
                                         " non è una storia"),
                     qPrintable(lines[i]));
        QVERIFY(status->text().contains("3"));
        QCOMPARE(store_->pupils().size(), 2);
        QCOMPARE(checksOf(*store_), 1);
        // Many files: the report scrolls rather than leaving the window.
        QStringList many;
        for (int i = 0; i < 40; ++i) {
            many.append(QDir(other.path()).filePath(QString("copia-%1.csv").arg(i)));
            QFile::copy(file, many.last());
        }
        int scrolls = 0, shownLines = 0;
        importOnPage(page, many, &report, [&](QWidget *box) {
            QScrollBar *bar = child<QScrollArea>(box, "domandascorre")->verticalScrollBar();
            scrolls = bar->maximum();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            shownLines = bar->value() > 0 ? 1 : 0;
            QVERIFY(child<QScrollArea>(box, "domandascorre")->geometry().bottom() < box->height());
            QVERIFY(box->geometry().top() >= 0 &&
                    box->geometry().bottom() <= box->window()->height());
        });
        QVERIFY(scrolls > 0);
        QCOMPARE(shownLines, 1);
        QCOMPARE(report.split(u'\n').size(), 40);
    }

    // Two fresh PCs each play as their first pupil; imported here they stay two children,
    // named so the teacher tells them apart. Renamed, deleted or merged, a re-import of the
    // same files finds them where they are and adds nothing.
    void childrenOfTheSameNameStayApart() {
        QTemporaryDir other;
        QStringList files;
        for (int pc = 1; pc <= 2; ++pc) {
            history::Store s(QDir(other.path()).filePath(QString("pc%1").arg(pc)));
            history::setActive(&s);
            playOne("frmcerchio", pc == 1);
            guitest::closeAll();
            files.append(QDir(other.path()).filePath(QString("pc%1.csv").arg(pc)));
            exportOnPage(files.last());
            history::setActive(store_.get());
        }
        playOne("frmpoligoni", true);
        guitest::closeAll();
        Screen *page = screens::open("frmprogressi");
        QString report;
        importOnPage(page, files, &report);
        QCOMPARE(names(*store_), QStringList({"Alunno 1", "Alunno 1 (2)", "Alunno 1 (3)"}));
        QVERIFY2(report.contains("è tra gli alunni come Alunno 1 (2)"), qPrintable(report));
        showPupil(page, "Tutta la classe");
        QCOMPARE(column(child<QTableView>(page, "tabclasse"), 0),
                 QStringList({"Alunno 1", "Alunno 1 (2)", "Alunno 1 (3)"}));
        const int pc2Checks = checksOf(*store_, store_->pupils().at(2).id);
        QCOMPARE(pc2Checks, 2); // a wrong check and the reveal

        // Renamed: the same child.
        showPupil(page, "Alunno 1 (2)");
        QStringList problems;
        answerNames({"Bruno Rossi"}, &problems);
        menuAction(page, "rinomina");
        importOnPage(page, files, &report);
        QCOMPARE(names(*store_), QStringList({"Alunno 1", "Alunno 1 (3)", "Bruno Rossi"}));
        QCOMPARE(report.count("niente di nuovo"), 2);

        // Deleted: stays deleted, and the report says why its rows stayed out.
        showPupil(page, "Alunno 1 (3)");
        onQuestion([](QWidget *d) { dialogButton(d, "Sì, elimina")->click(); });
        menuAction(page, "elimina");
        QCOMPARE(names(*store_), QStringList({"Alunno 1", "Bruno Rossi"}));
        importOnPage(page, files, &report);
        QCOMPARE(names(*store_), QStringList({"Alunno 1", "Bruno Rossi"}));
        QVERIFY2(report.contains(
                     FrmProgressi::tr("%n controlli di %1 non sono stati importati: %1 è stato "
                                      "eliminato da questo computer.",
                                      nullptr, 2)
                         .arg("Alunno 1")),
                 qPrintable(report));

        // Merged: asked first; its rows, and its later imports, go to the other pupil.
        showPupil(page, "Bruno Rossi");
        QString question;
        onDialog([](QWidget *d) {
            auto *combo = child<QComboBox>(d, "cmbunisci");
            QCOMPARE(combo->count(), 1);
            combo->setCurrentIndex(combo->findText("Alunno 1"));
            dialogButton(d, "OK")->click();
        });
        onQuestion([&question](QWidget *d) {
            question = child<QLabel>(d, "domandatesto")->text();
            dialogButton(d, "Sì, unisci")->click();
        });
        menuAction(page, "unisci");
        QTRY_VERIFY(!question.isEmpty());
        QVERIFY2(question.contains("Bruno Rossi") && question.contains("Alunno 1"),
                 qPrintable(question));
        QCOMPARE(names(*store_), QStringList({"Alunno 1"}));
        QCOMPARE(checksOf(*store_, store_->pupils().first().id), 2);
        importOnPage(page, files, &report);
        QCOMPARE(names(*store_), QStringList({"Alunno 1"}));
        QCOMPARE(checksOf(*store_), 2);
    }

    // Names a spreadsheet would run as formulas are written as text, and come back as they
    // were through an export and an import.
    void formulasStayText() {
        const QStringList odd = {"=1+1",  "=HYPERLINK(\"http://x\";\"y\")", "@A1", "+39 333", "-2",
                                 "'=ciao"};
        QString error;
        for (const QString &name : odd) {
            store_->setCurrentPupil(store_->addPupil(name, &error));
            playOne("frmcerchio", true);
            guitest::closeAll();
        }
        QTemporaryDir other;
        const QString file = QDir(other.path()).filePath("classe.csv");
        exportOnPage(file);
        const QList<QStringList> rows = spreadsheetCells(file);
        QCOMPARE(rows.size(), odd.size() + 1);
        QStringList written;
        for (const QStringList &row : rows) {
            for (const QString &cell : row)
                QVERIFY2(!QString("=+-@\t\r").contains(cell.left(1)) || cell.isEmpty(),
                         qPrintable(cell));
            written.append(row.first());
        }
        for (const QString &name : odd)
            QVERIFY2(written.contains(u'\'' + name), qPrintable(name));

        history::Store teacher(QDir(other.path()).filePath("maestra"));
        history::setActive(&teacher);
        QString report;
        importOnPage(screens::open("frmprogressi"), {file}, &report);
        QStringList expected = odd;
        expected.append("Alunno 1");
        expected.sort();
        QStringList got = names(teacher);
        got.sort();
        QCOMPARE(got, expected);
        guitest::closeAll();
        history::setActive(store_.get());
    }

    // An English export imports into the Italian program and the other way round; so does an
    // export of the earlier Italian form. A new history's first pupil has a name in English.
    void exportsImportInEitherLanguage() {
        QTemporaryDir other;
        const QString english = QDir(other.path()).filePath("english.csv");
        language::install(language::Language::English);
        {
            history::Store pc(QDir(other.path()).filePath("pc"));
            QString error;
            pc.addPupil("Sara", &error);
            QCOMPARE(names(pc), QStringList({"Pupil 1", "Sara"}));
            history::setActive(&pc);
            playOne("frmcerchio", false);
            guitest::closeAll();
            exportOnPage(english);
            history::setActive(store_.get());
        }
        const QByteArray bytes = [&] {
            QFile f(english);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY2(bytes.contains("\"Circle\"") && !bytes.contains("\"Cerchio\""), bytes.constData());
        language::install(language::Language::Italian);
        Screen *page = screens::open("frmprogressi");
        QString report;
        importOnPage(page, {english}, &report);
        QCOMPARE(
            report,
            FrmProgressi::tr("%1: importati %n controlli nuovi.", nullptr, 2).arg("english.csv"));
        guitest::closeAll();

        // The Italian export, and one of the earlier form, into the English program.
        const QString italian = QDir(other.path()).filePath("italiano.csv");
        exportOnPage(italian);
        const QString earlier = QDir(other.path()).filePath("prima.csv");
        {
            QFile f(earlier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\xEF\xBB\xBF\"Alunno\";\"Data\";\"Ora\";\"Figura\";\"Tipo\";\"Schema\";"
                    "\"Unit\xC3\xA0\";\"Esercizio\";\"Tentativo\";\"Esito\";\"Secondi\";\"Dati\";"
                    "\"Risposte attese\";\"Risposte scritte\";\"Caselle sbagliate\"\r\n"
                    "\"Luca\";\"07/03/2026\";\"08:05:09\";\"Cerchio\";\"Circonferenza\";\"1\";"
                    "\"cm\";\"1\";\"1\";\"Esatto\";\"4,0\";\"Raggio = 3\";"
                    "\"Circonferenza = 18,85\";\"Circonferenza = 18,85\";\"\"\r\n");
        }
        language::install(language::Language::English);
        history::Store pc(QDir(other.path()).filePath("pc3"));
        history::setActive(&pc);
        importOnPage(screens::open("frmprogressi"), {italian, earlier}, &report);
        const QStringList lines = report.split(u'\n');
        // This PC's own first pupil is another child than the file's: the report says so.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(
            lines[0],
            FrmProgressi::tr("%1: importati %n controlli nuovi.", nullptr, 2).arg("italiano.csv"));
        QVERIFY2(lines[1].endsWith("Pupil 1 (2)."), qPrintable(lines[1]));
        QCOMPARE(
            lines[2],
            FrmProgressi::tr("%1: importati %n controlli nuovi.", nullptr, 1).arg("prima.csv"));
        QCOMPARE(names(pc), QStringList({"Luca", "Pupil 1", "Pupil 1 (2)"}));
        guitest::closeAll();
        language::install(language::Language::Italian);
        history::setActive(store_.get());
    }

    // A long import runs beside the window: it shows how far it has gone, the window answers,
    // and "Annulla" leaves the history as it was.
    void longImportCanBeCancelled() {
        QTemporaryDir other;
        const QString one = QDir(other.path()).filePath("uno.csv");
        {
            history::Store pc(QDir(other.path()).filePath("pc"));
            history::setActive(&pc);
            playOne("frmtriangoli", true);
            guitest::closeAll();
            exportOnPage(one);
            history::setActive(store_.get());
        }
        QFile in(one);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = in.readAll().split('\n');
        QCOMPARE(lines.size(), 3); // header, the check, the empty rest
        const QString big = QDir(other.path()).filePath("grande.csv");
        QFile out(big);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines[0] + '\n');
        for (int i = 0; i < 200000; ++i)
            out.write(lines[1] + '\n');
        out.close();

        playOne("frmcerchio", true);
        guitest::closeAll();
        Screen *page = screens::open("frmprogressi");
        const QStringList before = names(*store_);
        const int checks = checksOf(*store_);
        FrmProgressi::setChooseImport([big](QWidget *) { return QStringList{big}; });
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(10);
        menuAction(page, "importa");
        auto *bar = child<QProgressBar>(page, "barraesporta");
        auto *cancel = child<QPushButton>(page, "cmdannulla");
        QVERIFY(bar->isVisible() && cancel->isVisible());
        QVERIFY(!child<QPushButton>(page, "cmdalunni")->isEnabled());
        QVERIFY(!child<QPushButton>(page, "cmdcancella")->isEnabled());
        // Rows are being written, and meanwhile the window has kept answering.
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0 && bar->maximum() == 200000, 120000);
        QVERIFY(ticks > 0);
        const int ticksThen = ticks;
        QTRY_VERIFY(ticks > ticksThen);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(bar->isHidden(), 120000);
        QVERIFY(cancel->isHidden());
        QCOMPARE(child<QLabel>(page, "lblstato")->text(),
                 FrmProgressi::tr("Importazione annullata: la storia è come prima."));
        QCOMPARE(names(*store_), before);
        QCOMPARE(checksOf(*store_), checks);
        QVERIFY(child<QPushButton>(page, "cmdalunni")->isEnabled());
    }
};

QTEST_MAIN(TestPupils)
#include "test_pupils.moc"
