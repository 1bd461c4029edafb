#include "gallery.h"

#include "exercise/exercisescreen.h"
#include "history/store.h"
#include "progress/frmprogressi.h"
#include "ui/screens.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace {

using Stores =
    std::map<QString, std::pair<std::unique_ptr<QTemporaryDir>, std::unique_ptr<history::Store>>>;
Stores &stores() {
    static Stores all;
    return all;
}

// Each shot's history lives in a folder of its own until the application ends (the
// database connections must close before Qt SQL is gone).
history::Store *storeIn(const QString &which) {
    if (stores().empty()) qAddPostRoutine([] { stores().clear(); });
    auto &entry = stores()[which];
    if (!entry.second) {
        entry.first = std::make_unique<QTemporaryDir>();
        entry.second = std::make_unique<history::Store>(entry.first->path());
    }
    return entry.second.get();
}

// A week of practice ending today: a few exercises a day, the triangles going well, the
// trapezoids less so, and one afternoon off.
void playWeek(history::Store *store) {
    struct Kind {
        const char *screen, *kind;
        double rightChance;
    };
    const Kind kinds[] = {
        {"frmtriangoli", "Triangolo rettangolo", 0.8},
        {"frmtriangoli", "Triangolo scaleno", 0.6},
        {"frmquadrilateri", "Trapezio scaleno", 0.3},
        {"frmquadrilateri", "Rombo", 0.55},
        {"frmpoligoni", "Esagono", 0.7},
        {"frmcerchio", "Circonferenza", 0.65},
    };
    QRandomGenerator random(2026);
    const QDate today = QDate::currentDate();
    qint64 exercise = 0;
    for (int daysAgo = 6; daysAgo >= 0; --daysAgo) {
        if (daysAgo == 4) continue;
        QDateTime at(today.addDays(-daysAgo), QTime(15, 0));
        const int exercises = 3 + int(random.bounded(6));
        for (int e = 0; e < exercises; ++e) {
            const Kind &k = kinds[random.bounded(int(std::size(kinds)))];
            ++exercise;
            for (int n = 1; n <= 4; ++n) {
                at = at.addSecs(40 + random.bounded(80));
                history::Check c;
                c.at = at;
                c.screen = QString::fromLatin1(k.screen);
                c.kind = QString::fromLatin1(k.kind);
                c.pattern = 1 + int(random.bounded(6));
                c.unit = QStringLiteral("cm");
                c.exercise = exercise;
                c.eventNo = n;
                const bool right = random.generateDouble() < k.rightChance;
                c.verdict = right    ? history::Verdict::Right
                            : n == 3 ? history::Verdict::Reveal
                                     : history::Verdict::Wrong;
                c.seconds = 30.0 * n;
                store->record(c);
                if (c.verdict != history::Verdict::Wrong) break;
            }
        }
    }
}

// A month of steady practice: every day but Sundays, up to sixty checks a day, the share
// right growing; the chart's axes and day labels at their fullest.
void playMonth(history::Store *store) {
    QRandomGenerator random(30);
    const QDate today = QDate::currentDate();
    qint64 exercise = 0;
    for (int daysAgo = 29; daysAgo >= 0; --daysAgo) {
        const QDate day = today.addDays(-daysAgo);
        if (day.dayOfWeek() == 7) continue;
        const int checks = 5 + int(random.bounded(56));
        const double rightChance = 0.4 + 0.5 * (29 - daysAgo) / 29.0;
        QDateTime at(day, QTime(9, 0));
        for (int n = 0; n < checks; ++n) {
            history::Check c;
            c.at = at.addSecs(60 * n);
            c.screen = QStringLiteral("frmcerchio");
            c.kind = QStringLiteral("Circonferenza");
            c.pattern = 1;
            c.unit = QStringLiteral("cm");
            c.exercise = ++exercise;
            c.eventNo = 1;
            c.verdict = random.generateDouble() < rightChance ? history::Verdict::Right
                                                              : history::Verdict::Wrong;
            c.seconds = 30;
            store->record(c);
        }
    }
}

void show(Screen *s, history::Store *store) {
    history::setActive(store);
    static_cast<FrmProgressi *>(s)->refresh();
}

} // namespace

void gallery::progressShots() {
    shot("progressi-vuota", "frmprogressi", [](Screen *s) { show(s, storeIn("vuota")); });
    shot("progressi-settimana", "frmprogressi", [](Screen *s) {
        history::Store *store = storeIn("settimana");
        if (store->kinds().isEmpty()) playWeek(store);
        show(s, store);
    });
    shot("progressi-mese", "frmprogressi", [](Screen *s) {
        history::Store *store = storeIn("mese");
        if (store->kinds().isEmpty()) playMonth(store);
        show(s, store);
    });
    shot("progressi-settimana-tabella", "frmprogressi", [](Screen *s) {
        history::Store *store = storeIn("settimana");
        if (store->kinds().isEmpty()) playWeek(store);
        show(s, store);
        s->findChild<QAbstractButton *>(QStringLiteral("cmdtabella"))->click();
    });
    // "Da ripassare" followed: the figure practising the kind, an exercise on show with the
    // level beside its kind.
    windowShot("allenamento-trapezio", "frmprogressi", [](Screen *s) -> QWidget * {
        history::Store *store = storeIn("settimana");
        if (store->kinds().isEmpty()) playWeek(store);
        show(s, store);
        // The week's weakest kind, first of the three: the scalene trapezoid.
        s->findChild<QAbstractButton *>(QStringLiteral("cmdripassa(1)"))->click();
        QCoreApplication::processEvents();
        auto *e = qobject_cast<ExerciseScreen *>(screens::find("frmquadrilateri"));
        if (!e) return s;
        e->clickMain();
        return e;
    });
    // The longest kind's name beside the longest level, before any check of it.
    shot("allenamento-triangolo", "frmtriangoli", [](Screen *s) {
        history::setActive(storeIn("vuota"));
        auto *e = static_cast<ExerciseScreen *>(s);
        e->practise(QStringLiteral("Triangolo rettangolo"));
        e->clickMain();
    });
    shot("progressi-rovinata", "frmprogressi", [](Screen *s) {
        history::Store *store = storeIn("rovinata");
        if (store->status() == history::Status::Closed) {
            QFile f(store->path());
            if (f.open(QIODevice::WriteOnly))
                f.write("Questo file si è rovinato: non è più una storia.\n");
        }
        show(s, store);
    });
}
