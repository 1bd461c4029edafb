// In-process timings, side by side in one run: a navigation click to the new screen
// painted, for every screen, against a bare Qt window opening a second one and closing
// itself; and a new exercise ("&Prossimo" to the new exercise painted) on every exercise
// screen. Which click leads to which screen is found by pressing every button.
#include "app/registry.h"
#include "core/random.h"
#include "exercise/exercisescreen.h"
#include "history/server.h"
#include "history/store.h"
#include "stock_page.h"
#include "ui/mainwindow.h"
#include "ui/screen.h"
#include "ui/screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Statements that do nothing, not nothing: "if (on) ;" is an empty body GCC warns about.
#define CALLGRIND_TOGGLE_COLLECT ((void)0)
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

namespace {

const int warmUps = 3;
int runs = 21;

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty()    ? 0
           : v.size() % 2 ? v[v.size() / 2]
                          : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void closeAll() {
    for (Screen *s : screens::openScreens())
        s->close();
    settle();
}

// Waits for the first paint of the widget `match` picks, then for the event loop to come
// round once more (the rest of that window is painted and flushed in the same pass).
class PaintWatch : public QObject {
public:
    std::function<bool(QObject *)> match;
    bool painted = false;
    double handlerMs = 0; // of the last timing, the part spent before the event loop ran
    QEventLoop loop;

    bool eventFilter(QObject *o, QEvent *e) override {
        if (!painted && e->type() == QEvent::Paint && match && match(o)) {
            painted = true;
            QTimer::singleShot(0, &loop, [this] { loop.quit(); });
        }
        return false;
    }
    // Runs `act` and returns the milliseconds until the watched paint is done.
    double time(const std::function<void()> &act) {
        painted = false;
        qApp->installEventFilter(this);
        QElapsedTimer t;
        t.start();
        act();
        handlerMs = double(t.nsecsElapsed()) / 1e6;
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (!painted) giveUp.start(5000);
        loop.exec();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        qApp->removeEventFilter(this);
        if (!painted) std::fprintf(stderr, "warning: no paint seen within 5 s\n");
        return ms;
    }
};

// The floor: a bare window of the screens' size that opens a second one and closes itself.
struct Bare : QWidget {
    explicit Bare(const QString &name) {
        setObjectName(name);
        setAttribute(Qt::WA_DeleteOnClose);
        resize(578, 425);
        auto *next = new QPushButton(QStringLiteral("Avanti"), this);
        next->setObjectName(QStringLiteral("next"));
        connect(next, &QPushButton::clicked, this, [this] {
            auto *other =
                new Bare(objectName() == QLatin1String("bare1") ? QStringLiteral("bare2")
                                                                : QStringLiteral("bare1"));
            other->show();
            close();
        });
    }
};

double bareSwitch(PaintWatch &watch) {
    auto *first = new Bare(QStringLiteral("bare1"));
    watch.match = [first](QObject *o) { return o == first; };
    watch.time([first] { first->show(); });
    watch.match = [](QObject *o) { return o->objectName() == QLatin1String("bare2"); };
    const double ms = watch.time([first] { first->findChild<QPushButton *>()->click(); });
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("bare"))) w->close();
    settle();
    return ms;
}

struct Route {
    QString from, button; // empty: opened directly
};

// Presses every enabled button of every screen reached so far, from the start screen on.
QMap<QString, Route> findRoutes() {
    QMap<QString, Route> routes{{QStringLiteral("frminizio"), Route{}}};
    QStringList queue{QStringLiteral("frminizio")};
    while (!queue.isEmpty()) {
        const QString from = queue.takeFirst();
        closeAll();
        QStringList buttons;
        for (auto *b : screens::open(from)->findChildren<QAbstractButton *>())
            if (b->isEnabled() && b->isVisible()) buttons.append(b->objectName());
        for (const QString &name : std::as_const(buttons)) {
            closeAll();
            Screen *s = screens::open(from);
            auto *b = s->findChild<QAbstractButton *>(name);
            if (!b || !b->isEnabled()) continue;
            b->click();
            settle();
            for (Screen *t : screens::openScreens()) {
                if (!routes.contains(t->objectName())) {
                    routes.insert(t->objectName(), Route{from, name});
                    queue.append(t->objectName());
                }
            }
        }
    }
    closeAll();
    // Screens no button leads to are still timed, opened directly.
    for (const QString &name : screens::registeredNames())
        if (!routes.contains(name)) routes.insert(name, Route{});
    return routes;
}

// Matches the screen of the given name: a page of the main window, or a window of its own.
std::function<bool(QObject *)> window(const QString &name) {
    return [name](QObject *o) { return qobject_cast<Screen *>(o) && o->objectName() == name; };
}

double screenSwitch(PaintWatch &watch, const QString &target, const Route &route) {
    double ms = 0;
    if (route.from.isEmpty()) {
        watch.match = window(target);
        ms = watch.time([&] { screens::open(target); });
    } else {
        Screen *from = nullptr;
        watch.match = window(route.from);
        watch.time([&] { from = screens::open(route.from); });
        auto *button = from->findChild<QAbstractButton *>(route.button);
        watch.match = window(target);
        ms = watch.time([button] { button->click(); });
    }
    closeAll();
    return ms;
}

// The screen's repaint after a new exercise: boxes, labels and, where it changes, the figure
// (the circle keeps its drawing and changes only its numbers). All of a window's updates
// are painted in one pass, so its first paint event marks that pass.
double newExercise(PaintWatch &watch, ExerciseScreen *e) {
    watch.match = [e](QObject *o) {
        return o->isWidgetType() && (o == e || e->isAncestorOf(static_cast<QWidget *>(o)));
    };
    e->reveal(); // "&Prossimo" without answers
    settle();
    auto *main = e->findChild<QAbstractButton *>(QStringLiteral("cmdcontrolla"));
    return watch.time([main] { main->click(); });
}

const char *verdict(bool ok) {
    return ok ? "ok" : "MISSED";
}

// The floor for the 4K rows: a bare Qt window with as many widgets as the screen it is
// compared with (a title and buttons in a grid, nothing of ours), on the design's background.
struct BareGrid : QWidget {
    explicit BareGrid(int widgets) {
        setObjectName(QStringLiteral("baregrid"));
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 192));
        setPalette(pal);
        setAutoFillBackground(true);
        auto *grid = new QGridLayout(this);
        auto *title = new QLabel(QStringLiteral("Titolo"), this);
        grid->addWidget(title, 0, 0, 1, 4);
        for (int i = 1; i < widgets; ++i)
            grid->addWidget(new QPushButton(QStringLiteral("Pulsante %1").arg(i), this),
                            1 + (i - 1) / 4, (i - 1) % 4);
    }
};

int widgetCount(const QString &name) {
    Screen *s = screens::open(name);
    const int n = int(s->findChildren<QWidget *>().size()) + 1;
    closeAll();
    return n;
}

// The bare grid resized from the design's size to a 4K screen's and painted.
double bareResize(PaintWatch &watch, int widgets) {
    BareGrid w(widgets);
    w.resize(MainWindow::designSize());
    w.show();
    settle();
    watch.match = [&w](QObject *o) { return o == &w; };
    return watch.time([&w] { w.resize(3840, 2160); });
}

// The bare grid at 4K painted again whole, without a resize.
double bareRepaint(PaintWatch &watch, BareGrid &w) {
    watch.match = [&w](QObject *o) { return o == &w; };
    return watch.time([&w] { w.update(); });
}

// The window resized from the design's size to a 4K screen's: the screen on show laid out
// again at the new scale and painted.
double resizeTo4k(PaintWatch &watch, const QString &name) {
    MainWindow *window = MainWindow::instance();
    window->resize(MainWindow::designSize());
    Screen *s = screens::open(name);
    settle();
    watch.match = [s](QObject *o) { return o == s; };
    const double ms = watch.time([window] { window->resize(3840, 2160); });
    closeAll();
    window->resize(MainWindow::designSize());
    settle();
    return ms;
}

// A page change while the window fills a 4K screen (a whiteboard): the click to the new page
// painted. The window stays at that size for the whole row, so no resize is still being
// painted while a page change is timed.
double switchAt4k(PaintWatch &watch, const QString &target, const Route &route) {
    // Under callgrind (--collect-atstart=no) only these page changes are counted.
    CALLGRIND_TOGGLE_COLLECT;
    const double ms = screenSwitch(watch, target, route);
    CALLGRIND_TOGGLE_COLLECT;
    return ms;
}

// Shows a window at 4K and waits until it is painted there.
void showAt4k(PaintWatch &watch, QWidget *w) {
    watch.match = [w](QObject *o) { return o == w; };
    watch.time([w] {
        w->resize(3840, 2160);
        w->show();
    });
    for (int i = 0; i < 5; ++i)
        settle();
}

// Shows a window at the page's size beside the program's and waits until it is painted.
void showAt(PaintWatch &watch, QWidget *w) {
    watch.match = [w](QObject *o) { return o == w; };
    watch.time([w] {
        w->resize(MainWindow::designSize());
        w->show();
    });
    settle();
}

// Each row's runs alternate with its floor's, so both see the same machine.
struct Timed {
    double mine, floor;
};
Timed sideBySide(const std::function<double()> &row, const std::function<double()> &floor) {
    QList<double> a, b;
    for (int i = 0; i < warmUps + runs; ++i) {
        const double f = floor();
        const double m = row();
        if (i >= warmUps) {
            a.append(m);
            b.append(f);
        }
    }
    return {median(a), median(b)};
}

bool fourKRows(const QMap<QString, Route> &routes, const QString &only = QString()) {
    PaintWatch watch;
    // The progress page is held to a stock page of the same content instead (below).
    const char *const names[] = {"frminizio", "frmscelta", "frmquadrilateri", "frmregrombi"};
    std::printf("\nThe window resized to 3840 x 2160 (median of %d, resize to the screen painted)\n"
                "  floor: a bare Qt window with as many widgets, resized and painted\n",
                runs);
    bool ok = true;
    for (const char *name : names) {
        const QString screen = QString::fromLatin1(name);
        if (!routes.contains(screen) || !screen.contains(only)) continue;
        const int widgets = widgetCount(screen);
        const Timed t = sideBySide([&] { return resizeTo4k(watch, screen); },
                                   [&] { return bareResize(watch, widgets); });
        const double ratio = t.mine / t.floor;
        ok = ok && ratio <= 1.0;
        std::printf("  %-18s %8.2f ms  floor (%3d widgets) %8.2f ms  %5.2fx (target <= 1.0x): %s\n",
                    name, t.mine, widgets, t.floor, ratio, verdict(ratio <= 1.0));
    }

    std::printf("\nA page change at 3840 x 2160 (median of %d, click to the new page painted)\n"
                "  floor: a full repaint of a bare 4K Qt window with as many widgets\n",
                runs);
    for (const char *name : names) {
        const QString screen = QString::fromLatin1(name);
        const Route route = routes.value(screen);
        if (route.from.isEmpty() || !screen.contains(only)) continue;
        const int widgets = widgetCount(screen);
        BareGrid bare(widgets);
        showAt4k(watch, &bare);
        showAt4k(watch, MainWindow::instance());
        const Timed t = sideBySide([&] { return switchAt4k(watch, screen, route); },
                                   [&] { return bareRepaint(watch, bare); });
        MainWindow::instance()->resize(MainWindow::designSize());
        settle();
        const double ratio = t.mine / t.floor;
        ok = ok && ratio <= 1.5;
        std::printf("  %-18s %8.2f ms  floor (%3d widgets) %8.2f ms  %5.2fx (target <= 1.5x): %s\n",
                    qPrintable(route.from + u'/' + route.button), t.mine, widgets, t.floor, ratio,
                    verdict(ratio <= 1.5));
    }
    return ok;
}

// Recording a check: the same wrong check on the triangle screen, with the history on and
// off in turn; the click handler is timed, as the recording runs inside it.
bool recordingRow(int samples) {
    QTemporaryDir folder;
    history::Store store(folder.path());
    auto *e = qobject_cast<ExerciseScreen *>(screens::open(QStringLiteral("frmtriangoli")));
    settle();
    e->clickMain(); // the first exercise
    settle();
    QList<double> off, on;
    for (int i = 0; i < warmUps + samples; ++i) {
        for (const bool recording : {false, true}) {
            history::setActive(recording ? &store : nullptr);
            e->findChild<QLineEdit *>(QStringLiteral("txtab"))
                ->setText(QStringLiteral("-1")); // stays open
            QElapsedTimer t;
            t.start();
            e->clickMain();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            if (i >= warmUps) (recording ? on : off).append(ms);
            settle();
        }
    }
    history::setActive(nullptr);
    closeAll();
    const double added = median(on) - median(off);
    std::printf("\nRecording a check (median of %d, the check's click handler)\n", samples);
    std::printf("  %-44s %8.3f ms\n", "check alone (history off)", median(off));
    std::printf("  %-44s %8.3f ms\n", "check recorded in the history", median(on));
    std::printf("  added %.3f ms (target <= 1 ms): %s\n", added, verdict(added <= 1));
    return added <= 1;
}

// The verdict's message lasts three seconds: from the check's click to the emptied label,
// in a running event loop. Never early (a test asserts that); how late is measured here, on
// a quiet machine, since a busy one makes any timer late.
bool messageRow(int samples) {
    auto *e = qobject_cast<ExerciseScreen *>(screens::open(QStringLiteral("frmcerchio")));
    settle();
    e->clickMain(); // the first exercise
    settle();
    auto *timer = e->findChild<QTimer *>(QStringLiteral("time"));
    auto *label = e->findChild<QLabel *>(QStringLiteral("lblmess"));
    QList<double> shown;
    for (int i = 0; timer && label && i < samples; ++i) {
        e->findChild<QLineEdit *>(QStringLiteral("txtr"))
            ->setText(QStringLiteral("-1")); // wrong: stays open
        QEventLoop loop;
        QElapsedTimer t;
        QObject::connect(timer, &QTimer::timeout, &loop, [&] {
            if (label->text().isEmpty()) shown.append(double(t.nsecsElapsed()) / 1e6);
            loop.quit();
        });
        t.start();
        e->clickMain();
        loop.exec();
        QObject::disconnect(timer, nullptr, &loop, nullptr);
    }
    closeAll();
    if (shown.isEmpty()) return false;
    const double late = *std::max_element(shown.cbegin(), shown.cend()) - 3000;
    std::printf("\nThe verdict on show (%d checks, click to the emptied label)\n", samples);
    std::printf("  %-44s %8.2f ms  max %8.2f ms\n", "median", median(shown), late + 3000);
    std::printf("  late by at most %.2f ms (target <= 50 ms): %s\n", late, verdict(late <= 50));
    return late <= 50;
}

// A history of `checks` checks over the last 60 days, a few kinds of each figure.
void fillHistory(history::Store &store, int checks) {
    const char *const kinds[][2] = {
        {"frmtriangoli", "Triangolo rettangolo"},
        {"frmtriangoli", "Triangolo scaleno"},
        {"frmquadrilateri", "Trapezio scaleno"},
        {"frmquadrilateri", "Rombo"},
        {"frmpoligoni", "Esagono"},
        {"frmpoligoni", "Ottagono"},
        {"frmcerchio", "Circonferenza"},
    };
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < checks; ++i) {
        const auto &k = kinds[i % std::size(kinds)];
        history::Check c;
        c.at = now.addSecs(-qint64(i) * 60 * 24 * 60 / checks * 60);
        c.screen = QString::fromLatin1(k[0]);
        c.kind = QString::fromLatin1(k[1]);
        c.pattern = i % 6 + 1;
        c.unit = QStringLiteral("cm");
        c.exercise = i / 2;
        c.eventNo = i % 2 + 1;
        c.verdict = i % 3 ? history::Verdict::Wrong : history::Verdict::Right;
        c.seconds = 30;
        for (int b = 0; b < 6; ++b)
            c.boxes.append({QStringLiteral("txt%1").arg(b), QStringLiteral("Lato:"), b < 2,
                            QStringLiteral("12.5"), QStringLiteral("12,5"), b != 3});
        store.record(c);
    }
}

// Practice over the history on show: "Da ripassare" opening its figure on the kind (held to
// every screen change's target: no slower than one bare window change), and a new exercise
// of that kind (held to the new exercise's: under a third of that screen's change).
bool practiceRows(PaintWatch &watch, double floorMs, const QMap<QString, double> &switchMs) {
    QString target, kind;
    {
        Screen *page = screens::open(QStringLiteral("frmprogressi"));
        settle();
        auto *first = page->findChild<QAbstractButton *>(QStringLiteral("cmdripassa(1)"));
        if (first && first->isVisibleTo(page)) {
            kind = first->text();
            first->click();
            settle();
            for (Screen *s : screens::openScreens())
                if (qobject_cast<ExerciseScreen *>(s)) target = s->objectName();
        }
        closeAll();
    }
    if (target.isEmpty()) {
        std::printf("  nothing to practise in the history\n");
        return false;
    }
    QList<double> open, next, handler;
    for (int i = 0; i < warmUps + runs; ++i) {
        const double ms = screenSwitch(
            watch, target, Route{QStringLiteral("frmprogressi"), QStringLiteral("cmdripassa(1)")});
        if (i >= warmUps) open.append(ms);
    }
    screens::open(QStringLiteral("frmprogressi"))
        ->findChild<QAbstractButton *>(QStringLiteral("cmdripassa(1)"))
        ->click();
    settle();
    auto *e = qobject_cast<ExerciseScreen *>(screens::find(target));
    const bool practising = e && !e->practiceKind().isEmpty();
    if (e) {
        e->clickMain(); // the first exercise
        settle();
        for (int i = 0; i < warmUps + runs; ++i) {
            const double ms = newExercise(watch, e);
            if (i >= warmUps) {
                next.append(ms);
                handler.append(watch.handlerMs);
            }
        }
    }
    closeAll();
    const double mo = median(open), mn = median(next);
    const double openRatio = mo / floorMs, nextRatio = mn / switchMs.value(target, 1);
    std::printf("  %-44s %8.2f ms  %5.2fx of bare Qt (target <= 1.0x): %s\n",
                qPrintable(QStringLiteral("frmprogressi/cmdripassa(1) to practise ") + kind), mo,
                openRatio, verdict(openRatio <= 1.0));
    std::printf("  %-44s %8.2f ms (click handler %.2f ms)  %.2f of its screen switch "
                "(target < 0.33): %s\n",
                qPrintable(QStringLiteral("a new exercise, practising ") + kind), mn,
                median(handler), nextRatio, verdict(practising && nextRatio < 1.0 / 3));
    return practising && openRatio <= 1.0 && nextRatio < 1.0 / 3;
}

// Under callgrind (--collect-atstart=no) only the timed part of our page's side is counted,
// or with FORMIVIA_BENCH_COUNT_FLOOR set, only the stock floor's.
struct Counted {
    bool on;
    explicit Counted(bool floor)
        : on(floor == qEnvironmentVariableIsSet("FORMIVIA_BENCH_COUNT_FLOOR")) {
        if (on) CALLGRIND_TOGGLE_COLLECT;
    }
    ~Counted() {
        if (on) CALLGRIND_TOGGLE_COLLECT;
    }
};

// The stock page's floor: from its menu to the page on `pupil` painted.
double stockOpen(PaintWatch &watch, stock::Host &host, qint64 pupil) {
    host.showMenu();
    settle();
    watch.match = [](QObject *o) { return o->objectName() == QLatin1String("stockpage"); };
    const Counted counted(true);
    return watch.time([&] { host.showProgress(pupil); });
}

// Our page from the menu's button to the page painted.
double progressOpen(PaintWatch &watch) {
    Screen *menu = screens::open(QStringLiteral("frmscelta"));
    settle();
    auto *button = menu->findChild<QAbstractButton *>(QStringLiteral("cmdprogressi"));
    watch.match = window(QStringLiteral("frmprogressi"));
    double ms = 0;
    {
        const Counted counted(false);
        ms = watch.time([button] { button->click(); });
    }
    closeAll();
    return ms;
}

// A folder kept between runs when the environment names one (for profiling), else a fresh one.
struct HistoryFolder {
    QTemporaryDir scratch;
    QString path;
    bool filled = false;
    explicit HistoryFolder(const char *variable) {
        const QString kept = qEnvironmentVariable(variable);
        path = kept.isEmpty() ? scratch.path() : kept;
        filled = !kept.isEmpty() && QFile::exists(QDir(kept).filePath("storia.sqlite"));
    }
};

// The progress page opened from the menu over a history of 100 000 checks, side by side with
// the stock page of the same content; then practice over that history.
bool progressRow(PaintWatch &watch, double floorMs, const QMap<QString, double> &switchMs,
                 bool practice) {
    const HistoryFolder folder("FORMIVIA_BENCH_PROGRESS_DIR");
    history::Store store(folder.path);
    const int checks = 100000;
    QElapsedTimer filling;
    filling.start();
    if (!folder.filled) fillHistory(store, checks);
    history::setActive(&store);
    stock::Host host(store.path());
    showAt(watch, &host);
    const qint64 pupil = store.currentPupil();
    const Timed t = sideBySide([&] { return progressOpen(watch); },
                               [&] { return stockOpen(watch, host, pupil); });
    CALLGRIND_DUMP_STATS_AT("progress page, 100 000 checks");
    const double ratio = t.mine / t.floor;
    std::printf("\nThe progress page with %d stored checks (median of %d; filled in %.1f s)\n",
                checks, runs, double(filling.elapsed()) / 1000);
    std::printf("  %-44s %8.2f ms  (floor)\n", "stock Qt page of the same content", t.floor);
    std::printf("  %-44s %8.2f ms  %5.2fx (target <= 1.2x): %s\n", "frmscelta/cmdprogressi", t.mine,
                ratio, verdict(ratio <= 1.2));
    const bool practiceOk = !practice || practiceRows(watch, floorMs, switchMs);
    history::setActive(nullptr);
    return ratio <= 1.2 && practiceOk;
}

// A class of 30 pupils with 300 000 checks over 60 days, written behind the store in one
// transaction (the store's triggers keep the totals as a pupil's checks would).
bool fillClass(history::Store &store, int pupils, int checks) {
    QString error;
    for (int p = 1; p < pupils; ++p)
        if (!store.addPupil(QStringLiteral("Alunno %1").arg(p + 1), &error)) return false;
    const QString connection = QStringLiteral("bench-class");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(store.path());
        ok = db.open() && db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO checks(at_ms, local_time, screen, kind, pattern, unit, exercise, "
            "event_no, verdict, seconds, pupil) VALUES(?, ?, ?, ?, 1, 'cm', ?, ?, ?, 30, ?)"));
        const char *const kinds[][2] = {{"frmtriangoli", "Triangolo rettangolo"},
                                        {"frmquadrilateri", "Rombo"},
                                        {"frmpoligoni", "Esagono"},
                                        {"frmcerchio", "Circonferenza"}};
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; ok && i < checks; ++i) {
            const QDateTime at = now.addSecs(-qint64(i) * 60 * 24 * 60 / checks * 60);
            q.addBindValue(at.toMSecsSinceEpoch());
            q.addBindValue(at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            q.addBindValue(QString::fromLatin1(kinds[i % 4][0]));
            q.addBindValue(QString::fromLatin1(kinds[i % 4][1]));
            q.addBindValue(i / 2);
            q.addBindValue(i % 2 + 1);
            q.addBindValue(i % 3 ? QStringLiteral("wrong") : QStringLiteral("right"));
            q.addBindValue(i % pupils + 1);
            ok = q.exec();
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// From the page on one pupil to the whole class: the choice made, the page painted.
double classChosen(PaintWatch &watch) {
    Screen *s = screens::open(QStringLiteral("frmprogressi"));
    settle();
    auto *choice = s->findChild<QComboBox *>(QStringLiteral("cmbalunno"));
    watch.match = window(QStringLiteral("frmprogressi"));
    double ms = 0;
    {
        const Counted counted(false);
        ms = watch.time([choice] {
            choice->setCurrentIndex(choice->count() - 1);
            emit choice->activated(choice->count() - 1);
        });
    }
    closeAll();
    return ms;
}

double stockClassChosen(PaintWatch &watch, stock::Host &host, qint64 pupil) {
    host.showProgress(pupil);
    settle();
    watch.match = [](QObject *o) { return o->objectName() == QLatin1String("stockpage"); };
    const Counted counted(true);
    return watch.time([&] { host.choose(0); });
}

// "Chi sei?" from the start screen, and the progress page and its class view with a class of
// 30 pupils and 300 000 checks, each side by side with the stock page of the same content.
bool classRows(PaintWatch &watch, double floorMs) {
    // FORMIVIA_BENCH_CLASS_DIR keeps the class's history between runs (for profiling).
    const HistoryFolder folder("FORMIVIA_BENCH_CLASS_DIR");
    history::Store store(folder.path);
    const int pupils = 30, checks = 300000;
    QElapsedTimer filling;
    filling.start();
    if (!folder.filled && !fillClass(store, pupils, checks)) {
        std::printf("\nThe class of %d pupils could not be written\n", pupils);
        return false;
    }
    const double filled = double(filling.elapsed()) / 1000;
    history::setActive(&store);
    stock::Host host(store.path());
    showAt(watch, &host);
    const qint64 pupil = store.currentPupil();
    QList<double> who;
    for (int i = 0; i < warmUps + runs; ++i) {
        const double w = screenSwitch(watch, QStringLiteral("frmchisei"),
                                      Route{QStringLiteral("frminizio"), QStringLiteral("cmdvai")});
        if (i >= warmUps) who.append(w);
    }
    const Timed page = sideBySide([&] { return progressOpen(watch); },
                                  [&] { return stockOpen(watch, host, pupil); });
    CALLGRIND_DUMP_STATS_AT("progress page, class of 30");
    const Timed classView = sideBySide([&] { return classChosen(watch); },
                                       [&] { return stockClassChosen(watch, host, pupil); });
    CALLGRIND_DUMP_STATS_AT("class view chosen");
    history::setActive(nullptr);
    const double mw = median(who);
    const double pageRatio = page.mine / page.floor, classRatio = classView.mine / classView.floor;
    std::printf("\nA class of %d pupils, %d stored checks (median of %d; filled in %.1f s)\n",
                pupils, checks, runs, filled);
    // "Chi sei?" is held to every screen's own target: no slower than one bare window change.
    std::printf("  %-44s %8.2f ms  %5.2fx of bare Qt (target <= 1.0x): %s\n",
                "frminizio/cmdvai to \"Chi sei?\"", mw, mw / floorMs, verdict(mw <= floorMs));
    std::printf("  %-44s %8.2f ms  (floor)\n", "stock Qt page of one pupil", page.floor);
    std::printf("  %-44s %8.2f ms  %5.2fx (target <= 1.2x): %s\n",
                "frmscelta/cmdprogressi (one pupil)", page.mine, pageRatio,
                verdict(pageRatio <= 1.2));
    std::printf("  %-44s %8.2f ms  (floor)\n", "stock Qt page turned to the class",
                classView.floor);
    std::printf("  %-44s %8.2f ms  %5.2fx (target <= 1.2x): %s\n", "the class view chosen",
                classView.mine, classRatio, verdict(classRatio <= 1.2));
    return mw <= floorMs && pageRatio <= 1.2 && classRatio <= 1.2;
}

} // namespace

// The class view of a class on a server (filled by bench/server.sh), side by side with the
// stock page reading the same rows through Qt's PostgreSQL driver.
bool serverClassRow(PaintWatch &watch, const QString &server, const QString &what) {
    QString problem;
    const auto address = history::server::parse(server, &problem);
    if (!address) {
        std::printf("%s\n", qPrintable(problem));
        return false;
    }
    QTemporaryDir folder;
    history::Store store(folder.path());
    store.useServer(*address);
    const QList<history::Pupil> pupils = store.pupils();
    if (pupils.isEmpty()) {
        std::printf("%s\n", qPrintable(store.message()));
        return false;
    }
    store.setCurrentPupil(pupils.first().id);
    history::setActive(&store);
    stock::Host host(QString(), address->options);
    showAt(watch, &host);
    const Timed classView =
        sideBySide([&] { return classChosen(watch); },
                   [&] { return stockClassChosen(watch, host, pupils.first().id); });
    history::setActive(nullptr);
    const double ratio = classView.mine / classView.floor;
    std::printf("\nThe class view on the class server: %s (median of %d)\n", qPrintable(what),
                runs);
    std::printf("  %-44s %8.2f ms  (floor)\n", "stock Qt page turned to the class",
                classView.floor);
    std::printf("  %-44s %8.2f ms  %5.2fx (target <= 1.2x): %s\n", "the class view chosen",
                classView.mine, ratio, verdict(ratio <= 1.2));
    return ratio <= 1.2;
}

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc > 1) runs = std::max(3, atoi(argv[1]));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    setUpApplication();
    screens::setEndAction([] {});
    SeededRandom random(2026);
    setProgramRandom(&random);

    PaintWatch watch;
    // Every mode ends so: the screens gone, the program's random source given back.
    const auto finish = [](bool ok) {
        screens::destroyAll();
        setProgramRandom(nullptr);
        return ok ? 0 : 1;
    };
    // "server" as a third argument: the class view on the class server named by the second,
    // a fourth saying what the class holds.
    if (argc > 3 && QByteArray(argv[3]) == "server")
        return finish(serverClassRow(watch, QString::fromLocal8Bit(argv[2]),
                                     argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString()));
    // "pages" as a third argument times only the progress page's rows against their stock
    // floors (for callgrind's --collect-atstart=no: see Counted).
    if (argc > 3 && QByteArray(argv[3]) == "pages") {
        QList<double> floor;
        for (int i = 0; i < warmUps + runs; ++i)
            floor.append(bareSwitch(watch));
        const bool progressOk = progressRow(watch, median(floor), {}, false);
        return finish(classRows(watch, median(floor)) && progressOk);
    }
    const QMap<QString, Route> routes = findRoutes();
    // "4k" as a third argument times only the 4K rows (for callgrind's --toggle-collect).
    if (argc > 3 && QByteArray(argv[3]) == "4k") {
        return finish(fourKRows(routes, QString::fromLocal8Bit(argv[2])));
    }

    // Each screen's runs alternate with the floor's, so both see the same machine.
    QList<double> floor;
    QMap<QString, double> switchMs;
    QStringList exercises;
    // A second argument keeps only the screens whose names contain it (for profiling).
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (auto it = routes.cbegin(); it != routes.cend(); ++it) {
        if (!it.key().contains(only)) continue;
        QList<double> mine;
        for (int i = 0; i < warmUps + runs; ++i) {
            const double bare = bareSwitch(watch);
            const double ms = screenSwitch(watch, it.key(), it.value());
            if (i >= warmUps) {
                floor.append(bare);
                mine.append(ms);
            }
        }
        switchMs.insert(it.key(), median(mine));
        Screen *probe = screens::open(it.key());
        if (qobject_cast<ExerciseScreen *>(probe)) exercises.append(it.key());
        closeAll();
    }
    const double floorMs = median(floor);

    std::printf(
        "\nMoving between screens (in-process, median of %d, click to new screen painted)\n", runs);
    std::printf("  %-44s %8.2f ms  (floor)\n", "bare Qt: open a second window, close the first",
                floorMs);
    QList<double> ratios;
    for (auto it = switchMs.cbegin(); it != switchMs.cend(); ++it) {
        const Route r = routes.value(it.key());
        const QString via =
            r.from.isEmpty() ? QStringLiteral("(opened directly)") : r.from + u'/' + r.button;
        const double ratio = it.value() / floorMs;
        ratios.append(ratio);
        std::printf("  %-18s %-25s %8.2f ms  %5.2fx  %s\n", qPrintable(it.key()), qPrintable(via),
                    it.value(), ratio, verdict(ratio <= 3));
    }
    const double medianRatio = median(ratios);
    const double worst = ratios.isEmpty() ? 0 : *std::max_element(ratios.begin(), ratios.end());
    // A screen is now a page of the window that stays: it should cost well under a window.
    std::printf("  median of the screens %.2fx (target <= 0.5x): %s; slowest %.2fx (target <= "
                "1.0x): %s\n",
                medianRatio, verdict(medianRatio <= 0.5), worst, verdict(worst <= 1.0));

    const bool fourKOk = fourKRows(routes);

    std::printf(
        "\nA new exercise (median of %d, \"&Prossimo\" click to the new exercise painted)\n", runs);
    bool exercisesOk = true;
    for (const QString &name : std::as_const(exercises)) {
        auto *e = qobject_cast<ExerciseScreen *>(screens::open(name));
        settle();
        e->clickMain(); // the first exercise
        settle();
        QList<double> mine, handler;
        for (int i = 0; i < warmUps + runs; ++i) {
            const double ms = newExercise(watch, e);
            if (i >= warmUps) {
                mine.append(ms);
                handler.append(watch.handlerMs);
            }
        }
        closeAll();
        const double m = median(mine), ofSwitch = m / switchMs.value(name);
        exercisesOk = exercisesOk && ofSwitch < 1.0 / 3;
        std::printf("  %-18s %8.2f ms (click handler %.2f ms)  %.2f of its screen switch "
                    "(target < 0.33): %s\n",
                    qPrintable(name), m, median(handler), ofSwitch, verdict(ofSwitch < 1.0 / 3));
    }
    const bool recordingOk = recordingRow(std::max(runs, 101));
    const bool messageOk = messageRow(std::min(runs, 8));
    const bool progressOk = progressRow(watch, floorMs, switchMs, true);
    const bool classOk = classRows(watch, floorMs);
    return finish(medianRatio <= 0.5 && worst <= 1.0 && fourKOk && exercisesOk && recordingOk &&
                  messageOk && progressOk && classOk);
}
