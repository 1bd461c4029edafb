// The history through the real screens: checks and reveals played on the exercise
// screens, the progress page that shows them, the way there from the menu.
#include "contrast.h"
#include "core/language.h"
#include "exercise/exercisescreen.h"
#include "figures/polygon/frmpoligoni.h"
#include "figures/quadrilateral/frmquadrilateri.h"
#include "figures/triangle/frmtriangoli.h"
#include "guitest.h"
#include "history/figures.h"
#include "history/store.h"
#include "progress/frmprogressi.h"
#include "progress/progresschart.h"
#include "tmpfs.h"
#include "ui/design.h"
#include "ui/designscale.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

using guitest::child;
using guitest::openNames;
using guitest::settle;

namespace {

// What the page should show for one kind, counted as the test plays.
struct Expected {
    int exercises = 0, rightFirst = 0, rightLater = 0, checks = 0, right = 0, reveals = 0;
};

// Types the right answer into every shown box, or a wrong one into one blank box.
void answer(ExerciseScreen *s, bool right) {
    bool spoiled = false;
    for (int i = 0; i < s->boxCount(); ++i) {
        QLineEdit *box = s->boxAt(i);
        if (box->isHidden()) continue;
        const bool blank = box->text().isEmpty();
        box->setText(displayText(s->expectedAt(i)));
        if (!right && blank && !spoiled) {
            box->setText(QStringLiteral("-1")); // no measure is negative
            spoiled = true;
        }
    }
    QVERIFY(right || spoiled);
}

QStringList rowOf(QTableWidget *t, const QString &first) {
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->item(r, 0)->text() != first) continue;
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells.append(t->item(r, c)->text());
        return cells;
    }
    return {};
}

QString percent(int right, int of) {
    return QStringLiteral("%1%").arg(qRound(100.0 * right / of));
}

} // namespace

class TestProgress : public QObject {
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

    // Exercises played on the four screens with random answers and reveals: the file, the
    // table per kind, today's row of the day table, the chart and the export all agree
    // with what was played.
    void playedChecksAreWhatThePageShows() {
        QRandomGenerator random(13);
        QMap<QString, Expected> expected; // "screen/kind"
        int events = 0, todayChecks = 0, todayRight = 0;
        for (const char *name : {"frmcerchio", "frmpoligoni", "frmtriangoli", "frmquadrilateri"}) {
            auto *s = guitest::openScripted<ExerciseScreen>(QString::fromLatin1(name), {});
            for (int e = 0; e < 6; ++e) {
                s->clickMain(); // "&Inizia!" or "&Prossimo": a new exercise
                const QString kind = child<QLabel>(s, "lbltipo")->text();
                Expected &x = expected[s->objectName() + u'/' + kind];
                ++x.exercises;
                for (int attempt = 1;; ++attempt) {
                    const int roll = int(random.bounded(4));
                    ++events;
                    if (roll == 0) { // gives up
                        s->reveal();
                        ++x.reveals;
                        break;
                    }
                    const bool right = roll == 1 || attempt == 3;
                    answer(s, right);
                    s->clickMain();
                    ++x.checks;
                    ++todayChecks;
                    if (!right) continue;
                    QCOMPARE(s->state(), ExerciseScreen::State::Prossimo);
                    ++x.right;
                    ++todayRight;
                    ++(attempt == 1 ? x.rightFirst : x.rightLater);
                    break;
                }
                // After a right check or a reveal there is nothing left to give up.
                s->reveal();
            }
            guitest::closeAll();
        }
        QCOMPARE(store_->status(), history::Status::Ok);
        QCOMPARE(store_->pending(), 0);

        QMap<QString, Expected> stored;
        for (const history::KindTotals &k : store_->kinds())
            stored[k.screen + u'/' + k.kind] = {k.exercises, k.rightFirst, k.rightLater,
                                                k.checks,    k.right,      k.reveals};
        QCOMPARE(stored.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const Expected &s = stored[it.key()];
            const Expected &x = it.value();
            QVERIFY2(s.exercises == x.exercises && s.rightFirst == x.rightFirst &&
                         s.rightLater == x.rightLater && s.checks == x.checks &&
                         s.right == x.right && s.reveals == x.reveals,
                     qPrintable(it.key()));
        }

        Screen *page = screens::open("frmprogressi");
        auto *kinds = child<QTableWidget>(page, "tabfigure");
        QVERIFY(kinds->isVisibleTo(page));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const Expected &x = it.value();
            const QString kind = it.key().section(u'/', 1);
            const QString share = x.checks ? percent(x.right, x.checks) : QStringLiteral("-");
            // The level is the store's (its rule has a test of its own).
            const QString level =
                history::levelName(store_->level(0, it.key().section(u'/', 0, 0), kind));
            QCOMPARE(rowOf(kinds, "    " + kind),
                     QStringList({"    " + kind, QString::number(x.exercises),
                                  QString::number(x.rightFirst), QString::number(x.rightLater),
                                  QString::number(x.reveals), share, "oggi", level}));
        }
        // The figure's row sums its kinds.
        Expected triangles;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (it.key().startsWith("frmtriangoli/")) {
                triangles.exercises += it->exercises;
                triangles.reveals += it->reveals;
            }
        const QStringList figure = rowOf(kinds, "Triangoli");
        QCOMPARE(figure.value(1), QString::number(triangles.exercises));
        QCOMPARE(figure.value(7), QString()); // a figure has no level of its own
        QCOMPARE(figure.value(4), QString::number(triangles.reveals));

        child<QPushButton>(page, "cmdtabella")->click();
        auto *days = child<QTableWidget>(page, "tabgiorni");
        QCOMPARE(days->rowCount(), 30);
        QCOMPARE(days->item(0, 1)->text(), QString::number(todayChecks));
        QCOMPARE(days->item(0, 2)->text(), QString::number(todayRight));
        QCOMPARE(days->item(1, 1)->text(), QString("0"));
        auto *chart = child<progress::ProgressChart>(page, "grafico");
        QCOMPARE(chart->days().size(), 30);
        QCOMPARE(chart->days().at(29).checks, todayChecks);
        QCOMPARE(chart->days().at(29).right, todayRight);
        QCOMPARE(chart->days().at(28).checks, 0);
        QCOMPARE(chart->accessibleDescription(),
                 QString("Ultimi 30 giorni: %1 controlli, %2 % esatti")
                     .arg(todayChecks)
                     .arg(qRound(100.0 * todayRight / todayChecks)));

        // The export: one line per check or reveal; a wrong box shows what was typed into
        // it before the check emptied it.
        const QString csv = QDir(tmp_.path()).filePath("giro.csv");
        FrmProgressi::setChooseFile([&](QWidget *parent, const QString &suggested) {
            // The dialog belongs to the main window, so a desktop puts it over the window.
            return parent == MainWindow::instance() && suggested.endsWith(".csv") ? csv : QString();
        });
        child<QPushButton>(page, "cmdesporta")->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            child<QLabel>(page, "lblstato")->text().contains(QDir::toNativeSeparators(csv)),
            120000);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), events + 1);
        // Each line begins with whose check it was.
        QVERIFY2(lines.at(1).startsWith("\"Alunno 1\";"), qPrintable(lines.at(1)));
        const QStringList wrongLines = lines.filter("\"Sbagliato\"");
        QVERIFY(!wrongLines.isEmpty());
        for (const QString &line : wrongLines)
            QVERIFY2(line.contains(" = -1"), qPrintable(line));
    }

    // Every kind a screen can show is kept in the program's own words and shown in the
    // language of the moment; played in English, the history still keeps the Italian words.
    void kindsKeptInTheProgramsOwnWords() {
        struct Figure {
            QString screen;
            int first, last;
            std::function<const char *(int)> source;
            std::function<QString(int)> name;
        };
        const Figure figures[] = {
            {"frmtriangoli", 1, 4,
             [](int k) { return FrmTriangoli::kindSource(triangle::Kind(k)); },
             [](int k) { return FrmTriangoli::kindName(triangle::Kind(k)); }},
            {"frmquadrilateri", 1, 7,
             [](int k) { return FrmQuadrilateri::kindSource(quadrilateral::Tipo(k)); },
             [](int k) { return FrmQuadrilateri::kindName(quadrilateral::Tipo(k)); }},
            {"frmpoligoni", polygon::fewestSides, polygon::mostSides,
             [](int k) { return FrmPoligoni::polygonSource(k); },
             [](int k) { return FrmPoligoni::polygonName(k); }}};
        QStringList sources{QStringLiteral("Circonferenza")};
        for (language::Language l : {language::Language::English, language::Language::Italian}) {
            language::install(l);
            for (const Figure &f : figures) {
                for (int k = f.first; k <= f.last; ++k) {
                    const QString source = QString::fromUtf8(f.source(k));
                    QCOMPARE(history::kindName(f.screen, source), f.name(k));
                    QCOMPARE(f.name(k) == source, l == language::Language::Italian);
                    sources.append(source);
                }
            }
        }

        // Played in English: kept in Italian, shown in English, then in Italian.
        language::install(language::Language::English);
        QStringList shown;
        for (const char *name : {"frmtriangoli", "frmcerchio"}) {
            auto *s = guitest::openScripted<ExerciseScreen>(QString::fromLatin1(name), {});
            for (int e = 0; e < 12; ++e) {
                s->clickMain();
                shown.append(child<QLabel>(s, "lbltipo")->text());
                s->reveal();
            }
            guitest::closeAll();
        }
        shown.removeDuplicates();
        QVERIFY(shown.contains(QStringLiteral("Circle")));
        QVERIFY(shown.size() >= 3);
        QStringList kept;
        for (const history::KindTotals &k : store_->kinds()) {
            QVERIFY2(sources.contains(k.kind), qPrintable(k.kind));
            kept.append(k.kind);
        }
        QCOMPARE(kept.size(), shown.size());
        const auto tableKinds = [] {
            auto *page = static_cast<Screen *>(screens::open(QStringLiteral("frmprogressi")));
            auto *t = child<QTableWidget>(page, "tabfigure");
            QStringList kinds;
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0)->text().startsWith(u' '))
                    kinds.append(t->item(r, 0)->text().trimmed());
            guitest::closeAll();
            kinds.sort();
            return kinds;
        };
        shown.sort();
        QCOMPARE(tableKinds(), shown);
        language::install(language::Language::Italian);
        kept.sort();
        QCOMPARE(tableKinds(), kept);
    }

    void scoreBoardAndButtonOpenThePage() {
        strutture::esatte = 3;
        strutture::errate = 2;
        for (const char *part : {"lbles", "Label3"}) {
            Screen *menu = screens::open("frmscelta");
            QTest::mouseClick(child<QLabel>(menu, part), Qt::LeftButton);
            settle();
            QCOMPARE(openNames(), QStringList{"frmprogressi"});
            QTest::keyClick(screens::find("frmprogressi"), Qt::Key_Escape);
            settle();
            QCOMPARE(openNames(), QStringList{"frmscelta"});
            QCOMPARE(child<QLabel>(screens::find("frmscelta"), "lbles")->text(), QString("3"));
            QCOMPARE(child<QLabel>(screens::find("frmscelta"), "lbler")->text(), QString("2"));
        }

        // The button stands between the two counters and is in the keyboard's round.
        Screen *menu = screens::find("frmscelta");
        auto *button = child<QPushButton>(menu, "cmdprogressi");
        const QRect r = button->geometry();
        const double tw = 8670.0 / menu->width();
        QVERIFY(r.left() * tw >= 3615 - 15 && (r.right() + 1) * tw <= 5040 + 15);
        QVERIFY(r.top() * tw >= 960 - 15 && (r.bottom() + 1) * tw <= 1815 + 15);
        QCOMPARE(button->accessibleName(), QString("I miei progressi"));
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
        bool inRound = false;
        for (QWidget *w = menu->nextInFocusChain(); w != menu; w = w->nextInFocusChain())
            inRound = inRound || w == button;
        QVERIFY(inRound);
        button->setFocus();
        QTest::keyClick(menu, Qt::Key_Return);
        settle();
        QCOMPARE(openNames(), QStringList{"frmprogressi"});
    }

    void reviewButtonOpensTheFigure() {
        auto *s = guitest::openScripted<ExerciseScreen>("frmpoligoni", {});
        s->clickMain();
        answer(s, false);
        s->clickMain();
        const QString kind = child<QLabel>(s, "lbltipo")->text();
        guitest::closeAll();

        Screen *page = screens::open("frmprogressi");
        auto *first = child<QPushButton>(page, "cmdripassa(1)");
        QVERIFY(first->isVisibleTo(page));
        QCOMPARE(first->text(), kind);
        QVERIFY(!child<QPushButton>(page, "cmdripassa(2)")->isVisibleTo(page));
        QVERIFY(!child<QLabel>(page, "lblniente")->isVisibleTo(page));
        first->click();
        settle();
        QCOMPARE(openNames(), QStringList{"frmpoligoni"});
        // It opens on that kind, to practise it.
        auto *opened = qobject_cast<ExerciseScreen *>(screens::find("frmpoligoni"));
        QCOMPARE(child<QLabel>(opened, "lblallenamento")->text(), "Allenamento: " + kind);
    }

    // The level of each kind, from that pupil's latest events, in the table's last column.
    void levelsOnThePage() {
        const QDateTime noon(QDate::currentDate(), QTime(12, 0));
        qint64 exercise = 0;
        auto play = [&](const char *screen, const char *kind, history::Verdict verdict, int n) {
            for (int i = 0; i < n; ++i) {
                history::Check c;
                c.at = noon.addSecs(++exercise);
                c.screen = QString::fromLatin1(screen);
                c.kind = QString::fromLatin1(kind);
                c.unit = QStringLiteral("cm");
                c.exercise = exercise;
                c.verdict = verdict;
                QVERIFY(store_->record(c) > 0);
            }
        };
        play("frmtriangoli", "Triangolo rettangolo", history::Verdict::Right, 10);
        play("frmtriangoli", "Triangolo scaleno", history::Verdict::Right, 6);
        play("frmtriangoli", "Triangolo scaleno", history::Verdict::Reveal, 2);
        play("frmquadrilateri", "Rombo", history::Verdict::Wrong, 2);
        QString error;
        const qint64 other = store_->addPupil(QStringLiteral("Bea"), &error);
        QVERIFY(other > 0);

        auto *page = static_cast<FrmProgressi *>(screens::open("frmprogressi"));
        auto *kinds = child<QTableWidget>(page, "tabfigure");
        QCOMPARE(kinds->horizontalHeaderItem(7)->text(), QString("Livello"));
        QCOMPARE(rowOf(kinds, "    Triangolo rettangolo").value(7), QString("Esperto"));
        QCOMPARE(rowOf(kinds, "    Triangolo scaleno").value(7), QString("Bravo"));
        QCOMPARE(rowOf(kinds, "    Rombo").value(7), QString("Da iniziare"));

        // Another pupil's page holds only her own kinds, none practised yet.
        store_->setCurrentPupil(other);
        play("frmquadrilateri", "Rombo", history::Verdict::Right, 3);
        guitest::closeAll();
        page = static_cast<FrmProgressi *>(screens::open("frmprogressi"));
        kinds = child<QTableWidget>(page, "tabfigure");
        QCOMPARE(rowOf(kinds, "    Rombo").value(7), QString("In corso"));
        QVERIFY(rowOf(kinds, "    Triangolo rettangolo").isEmpty());
    }

    // "Da ripassare" opens the figure practising the kind: the line says so, every exercise
    // is of that kind, the level stands beside it, and "Tutti i tipi" goes back to every kind.
    void reviewPractisesTheKind() {
        const QDateTime noon(QDate::currentDate(), QTime(12, 0));
        for (int i = 0; i < 2; ++i) {
            history::Check c;
            c.at = noon.addSecs(i);
            c.screen = QStringLiteral("frmquadrilateri");
            c.kind = QStringLiteral("Trapezio scaleno");
            c.pattern = 27;
            c.unit = QStringLiteral("cm");
            c.exercise = 1;
            c.eventNo = i + 1;
            c.verdict = i == 0 ? history::Verdict::Wrong : history::Verdict::Reveal;
            QVERIFY(store_->record(c) > 0);
        }
        guitest::openScripted<Screen>("frmprogressi", {});
        Screen *page = screens::find("frmprogressi");
        auto *first = child<QPushButton>(page, "cmdripassa(1)");
        QCOMPARE(first->text(), QString("Trapezio scaleno"));
        first->click();
        settle();
        QCOMPARE(openNames(), QStringList{"frmquadrilateri"});
        auto *s = qobject_cast<ExerciseScreen *>(screens::find("frmquadrilateri"));
        QCOMPARE(s->practiceKind(), QString("Trapezio scaleno"));
        auto *line = child<QLabel>(s, "lblallenamento");
        auto *free = child<QPushButton>(s, "cmdlibero");
        auto *level = child<QLabel>(s, "lbllivello");
        QVERIFY(line->isVisibleTo(s));
        QCOMPARE(line->text(), QString("Allenamento: Trapezio scaleno"));
        QVERIFY(free->isVisibleTo(s));
        QVERIFY(!level->isVisibleTo(s)); // no exercise on show yet
        for (int i = 0; i < 25; ++i) {
            s->clickMain();
            QCOMPARE(child<QLabel>(s, "lbltipo")->text(), QString("Trapezio scaleno"));
            QVERIFY(level->isVisibleTo(s));
            s->reveal();
        }
        // Every exercise given up: the level stays low, and the screen says so.
        QCOMPARE(level->text(), QString("Livello: In corso"));

        free->click();
        QVERIFY(s->practiceKind().isEmpty());
        QVERIFY(!line->isVisibleTo(s));
        QVERIFY(!free->isVisibleTo(s));
        QSet<QString> kinds;
        for (int i = 0; i < 40; ++i) {
            s->clickMain();
            kinds.insert(child<QLabel>(s, "lbltipo")->text());
            s->reveal();
        }
        QVERIFY2(kinds.size() >= 4, qPrintable(kinds.values().join(u',')));
    }

    // Tab walks the page in its order with the days table and the class table in their
    // places, although they are made only when first shown.
    void tabWalksTheTablesInTheirPlaces() {
        QString error;
        QVERIFY(store_->addPupil(QStringLiteral("Marco"), &error) > 0);
        Screen *page = screens::open("frmprogressi");
        child<QPushButton>(page, "cmdtabella")->click();
        auto *who = child<QComboBox>(page, "cmbalunno");
        who->setCurrentIndex(who->findText("Tutta la classe"));
        emit who->activated(who->currentIndex());
        QVERIFY(child<QTableWidget>(page, "tabgiorni")->isVisible());
        QVERIFY(page->findChild<QTableView *>("tabclasse"));
        QStringList order;
        QWidget *w = page;
        for (int i = 0; i < 1000 && (w = w->nextInFocusChain()) != page; ++i)
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
                order << w->objectName();
        const qsizetype from = order.indexOf("cmbalunno");
        QVERIFY(from >= 0);
        order = order.mid(from) + order.first(from);
        QCOMPARE(order,
                 QStringList({"cmbalunno", "cmdalunni", "tabfigure", "tabclasse", "cmdtabella",
                              "cmdripassa(1)", "cmdripassa(2)", "cmdripassa(3)", "cmdesporta",
                              "cmdcancella", "cmdesci", "cmdannulla", "tabgiorni"}));
    }

    // Clearing asks first; the answer "no" keeps everything, "yes" empties the history but
    // leaves the counters of this run alone.
    void clearAsksFirst() {
        auto *s = guitest::openScripted<ExerciseScreen>("frmcerchio", {});
        s->clickMain();
        answer(s, true);
        s->clickMain();
        guitest::closeAll();
        strutture::esatte = 1;

        Screen *page = screens::open("frmprogressi");
        int asked = 0;
        bool yes = false;
        FrmProgressi::setConfirmClear([&](QWidget *parent) {
            asked += parent == MainWindow::instance() ? 1 : 100; // the question is the window's
            return yes;
        });
        child<QPushButton>(page, "cmdcancella")->click();
        QCOMPARE(asked, 1);
        QCOMPARE(store_->kinds().size(), 1);
        QVERIFY(child<QTableWidget>(page, "tabfigure")->isVisibleTo(page));
        yes = true;
        child<QPushButton>(page, "cmdcancella")->click();
        QCOMPARE(asked, 2);
        QVERIFY(store_->kinds().isEmpty());
        QVERIFY(!child<QTableWidget>(page, "tabfigure")->isVisibleTo(page));
        QVERIFY(child<QLabel>(page, "lblvuoto")->isVisibleTo(page));
        QCOMPARE(child<QLabel>(page, "lblstato")->text(), QString("La storia è stata cancellata."));
        QCOMPARE(strutture::esatte, qint16(1));
    }

    // The question is asked inside the window, over the page, centred on it: a compositor
    // that places separate windows as it likes cannot put it elsewhere. It holds the
    // keyboard; Esc and Enter on "No" keep the history, Tab to "Sì, cancella" and Enter
    // clears it, and nothing on the page answers meanwhile.
    void clearAsksInsideTheWindow_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Esc") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("Enter on No") << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("Tab, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
        QTest::newRow("Tab twice, Enter")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter} << false;
        QTest::newRow("Shift+Tab, Enter") << QList<int>{Qt::Key_Backtab, Qt::Key_Return} << true;
    }
    void clearAsksInsideTheWindow() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, cleared);
        auto *s = guitest::openScripted<ExerciseScreen>("frmcerchio", {});
        s->clickMain();
        answer(s, true);
        s->clickMain();
        guitest::closeAll();
        FrmProgressi::setConfirmClear({}); // the program's own question
        Screen *page = screens::open("frmprogressi");
        MainWindow *window = MainWindow::instance();
        window->resize(MainWindow::designSize() * 3 / 2);
        QTRY_VERIFY(QApplication::activeWindow() == window);
        struct Seen {
            bool found = false, child = false, centred = false, focused = false, pageOff = false,
                 tabStays = false, dialog = false;
            QString text;
        } seen;
        QTimer::singleShot(0, this, [&] {
            auto *box = window->findChild<QFrame *>("domandariquadro");
            if (!box || !box->isVisible()) {
                // The question is elsewhere: answer it so the test goes on, and fail.
                if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
                return;
            }
            seen.found = true;
            seen.child = !box->isWindow() && box->window() == window;
            const QPoint centre = box->mapTo(window, box->rect().center());
            seen.centred = (centre - window->rect().center()).manhattanLength() <= 2 &&
                           window->rect().contains(box->mapTo(window, box->rect().topLeft())) &&
                           window->rect().contains(box->mapTo(window, box->rect().bottomRight()));
            auto *no = qobject_cast<QPushButton *>(QApplication::focusWidget());
            seen.focused = no && no->text() == "&No" && box->isAncestorOf(no);
            seen.pageOff = !page->isEnabled();
            QWidget *w = QApplication::focusWidget();
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                w = QApplication::focusWidget();
                if (!w || !box->isAncestorOf(w)) break;
            }
            seen.tabStays = w == no;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
            seen.dialog = a && a->role() == QAccessible::Dialog &&
                          a->text(QAccessible::Name) == "Cancella la storia";
            seen.text = a ? a->text(QAccessible::Description) : QString();
            for (int key : keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        child<QPushButton>(page, "cmdcancella")->click();
        QVERIFY2(seen.found, "no question inside the window");
        QVERIFY(seen.child);
        QVERIFY(seen.centred);
        QVERIFY(seen.focused);
        QVERIFY(seen.pageOff);
        QVERIFY(seen.tabStays);
        QVERIFY(seen.dialog);
        QVERIFY(seen.text.startsWith("Vuoi cancellare tutta la storia"));
        QCOMPARE(store_->kinds().isEmpty(), cleared);
        QVERIFY(page->isEnabled());
        QVERIFY(!window->findChild<QFrame *>("domandariquadro"));
        QCOMPARE(child<QTableWidget>(page, "tabfigure")->isVisibleTo(page), !cleared);
        window->resize(MainWindow::designSize());
    }

    // The day table's scroll bar keeps its width beside the table's text at every scale
    // (a full screen on a 4K display draws the text five times its design size), and the
    // table makes room for it.
    void scrollBarGrowsWithTheText() {
        auto *s = guitest::openScripted<ExerciseScreen>("frmcerchio", {});
        s->clickMain();
        answer(s, true);
        s->clickMain();
        guitest::closeAll();
        QMap<qreal, std::pair<int, int>> at; // text px, scroll bar width
        for (const qreal scale : {1.0, 2.5, 5.0}) {
            guitest::showWindowAt(MainWindow::designSize() * scale);
            QCOMPARE(design::scale(), scale);
            Screen *page = screens::open("frmprogressi");
            child<QPushButton>(page, "cmdtabella")->click();
            auto *table = child<QTableWidget>(page, "tabgiorni");
            QScrollBar *bar = table->verticalScrollBar();
            QVERIFY(bar->isVisibleTo(page));
            const QRect inTable(bar->mapTo(table, QPoint(0, 0)), bar->size());
            QVERIFY(table->rect().contains(inTable));
            // The cells give it its room.
            QVERIFY(table->viewport()->geometry().right() < inTable.left());
            at[scale] = {table->font().pixelSize(), bar->width()};
            qInfo("scale %.1f: text %d px, scroll bar %d px", scale, at[scale].first,
                  at[scale].second);
            guitest::closeAll();
        }
        guitest::showWindowAt(MainWindow::designSize());
        for (const qreal scale : {2.5, 5.0}) {
            QCOMPARE(at[scale].first, qRound(at[1.0].first * scale));
            const int width = at[scale].second, designed = at[1.0].second;
            QVERIFY2(width >= designed * scale * 0.75 && width <= designed * scale * 1.3 + 2,
                     qPrintable(QStringLiteral("%1 px at scale %2").arg(width).arg(scale)));
        }
    }

    // A damaged file: the program plays on, the page says once what happened.
    void damagedFileIsSaidOnThePage() {
        QVERIFY(QDir().mkpath(QFileInfo(store_->path()).path()));
        QFile f(store_->path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("non una storia");
        f.close();
        auto *s = guitest::openScripted<ExerciseScreen>("frmtriangoli", {});
        s->clickMain();
        answer(s, true);
        s->clickMain();
        QCOMPARE(child<QLabel>(s, "lblmess")->text(), QString("Esatto!"));
        guitest::closeAll();
        Screen *page = screens::open("frmprogressi");
        const QString said = child<QLabel>(page, "lblstato")->text();
        QVERIFY(said.contains("rovinato"));
        QVERIFY(said.contains(QFileInfo(store_->setAsidePath()).fileName()));
        QCOMPARE(child<QTableWidget>(page, "tabfigure")->rowCount(), 2); // figure and kind
    }

    // A folder that cannot be written or a full disk: new checks wait, the page says why,
    // and beneath that sentence shows what the intact file holds.
    void aFileThatCannotBeWrittenIsStillShown_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("read-only folder") << false;
        QTest::newRow("full disk") << true;
    }
    void aFileThatCannotBeWrittenIsStillShown() {
        QFETCH(bool, full);
        const QString folder = QFileInfo(store_->path()).path();
        QVERIFY(QDir().mkpath(folder));
        Tmpfs fs(folder, 256);
        if (!fs.mounted())
            QSKIP(qPrintable("a small tmpfs is needed (run as root): " + fs.error()));
        const auto play = [] {
            auto *s = guitest::openScripted<ExerciseScreen>("frmtriangoli", {});
            s->clickMain();
            answer(s, true);
            s->clickMain();
            QCOMPARE(child<QLabel>(s, "lblmess")->text(), QString("Esatto!"));
            guitest::closeAll();
        };
        play();
        // The next run finds the folder read-only, or the disk full.
        history::setActive(nullptr);
        store_.reset();
        if (full) {
            QFile filler(QDir(folder).filePath("riempitivo"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        } else {
            QVERIFY(fs.setReadOnly(true));
        }
        store_ = std::make_unique<history::Store>(folder);
        history::setActive(store_.get());
        play();
        QCOMPARE(store_->pending(), 1);

        Screen *page = screens::open("frmprogressi");
        auto *said = child<QLabel>(page, "lblstato");
        auto *table = child<QTableWidget>(page, "tabfigure");
        QVERIFY2(said->text().contains(full ? "Il disco è pieno" : "Non si può scrivere"),
                 qPrintable(said->text()));
        QVERIFY(table->isVisibleTo(page));
        QVERIFY(!child<QLabel>(page, "lblvuoto")->isVisibleTo(page));
        QCOMPARE(table->rowCount(), 2); // figure and kind: the one check the file holds
        QVERIFY(said->geometry().bottom() < table->geometry().top());
        guitest::closeAll();
        history::setActive(nullptr);
        store_.reset();
        if (!full) QVERIFY(fs.setReadOnly(false));
    }

    // An export of 100 000 checks runs beside the window: the click returns at once, the
    // bar shows how far it has gone, and the result is said as before, a failure too.
    void aLongExportLeavesTheWindowFree() {
        auto *s = guitest::openScripted<ExerciseScreen>("frmcerchio", {});
        s->clickMain();
        answer(s, true);
        s->clickMain();
        guitest::closeAll();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "riempi");
            db.setDatabaseName(store_->path());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY2(q.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                            "WHERE i < 99999) INSERT INTO checks(at_ms, local_time, screen, kind, "
                            "pattern, unit, exercise, event_no, verdict, seconds) SELECT at_ms + "
                            "i, local_time, screen, kind, pattern, unit, exercise + i, 1, verdict, "
                            "seconds FROM n, (SELECT * FROM checks LIMIT 1)"),
                     qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase("riempi");

        Screen *page = screens::open("frmprogressi");
        auto *bar = child<QProgressBar>(page, "barraesporta");
        auto *said = child<QLabel>(page, "lblstato");
        auto *esporta = child<QPushButton>(page, "cmdesporta");
        QList<int> seen;
        connect(bar, &QProgressBar::valueChanged, bar, [&seen](int v) {
            if (v >= 0) seen.append(v);
        });
        QString csv = QDir(tmp_.path()).filePath("lunga.csv");
        FrmProgressi::setChooseFile([&csv](QWidget *, const QString &) { return csv; });
        esporta->click();
        // Back at once, before anything is written: the window turns on while the bar moves.
        QVERIFY(bar->isVisibleTo(page));
        QVERIFY(!esporta->isEnabled());
        QVERIFY(!said->text().contains(QDir::toNativeSeparators(csv)));
        QTRY_VERIFY_WITH_TIMEOUT(said->text().contains(QDir::toNativeSeparators(csv)), 300000);
        QVERIFY(said->isVisibleTo(page));
        QVERIFY(!bar->isVisibleTo(page));
        QVERIFY(esporta->isEnabled());
        QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QCOMPARE(seen.last(), 100000);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count("\r\n"), 100001);

        csv = QDir(tmp_.path()).filePath("manca/lunga.csv");
        esporta->click();
        QTRY_VERIFY_WITH_TIMEOUT(said->text().contains("non si può scrivere"), 300000);
        // Red, and as readable as any text on the page.
        const QColor refusal = said->palette().color(QPalette::WindowText);
        QVERIFY(refusal.red() > 2 * (refusal.green() + refusal.blue()));
        QVERIFY(contrast::ratio(refusal, design::background()) >= 4.5);
    }

    // Tests and the gallery open no history: the screens record nothing and the page is empty.
    void withoutHistoryNothingIsRecorded() {
        history::setActive(nullptr);
        auto *s = guitest::openScripted<ExerciseScreen>("frmcerchio", {});
        s->clickMain();
        answer(s, false);
        s->clickMain();
        s->reveal();
        QCOMPARE(strutture::errate, qint16(1));
        guitest::closeAll();
        QVERIFY(!QFileInfo::exists(store_->path()));
        Screen *page = screens::open("frmprogressi");
        QVERIFY(child<QLabel>(page, "lblvuoto")->isVisibleTo(page));
        QVERIFY(!child<QPushButton>(page, "cmdesporta")->isEnabled());
        QVERIFY(child<QLabel>(page, "lblstato")->text().isEmpty());
    }
};

QTEST_MAIN(TestProgress)
#include "test_progress.moc"
