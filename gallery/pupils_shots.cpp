/*
 * Registers shots of pupil screens over a class history, built once per class size in a temporary
 * folder. Each shot opens the start screen. Its pick makes the class history active, closes that
 * screen and opens the wanted one.
 */
#include "gallery.h"

#include "history/store.h"
#include "progress/frmprogressi.h"
#include "ui/screen.h"
#include "ui/screens.h"

#include <QComboBox>
#include <QCoreApplication>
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

// A class of `count` pupils, names long and short, in other scripts too, each with some
// practice over the last days. Made once per kind of shot.
history::Store *classOf(int count) {
    // Registered at the first class made, so every store is cleared when the application object is
    // destroyed.
    if (stores().empty()) qAddPostRoutine([] { stores().clear(); });
    auto &entry = stores()[QString::number(count)];
    // A class already made for this size is reused, so every variant shows the same history.
    if (entry.second) return entry.second.get();
    entry.first = std::make_unique<QTemporaryDir>();
    entry.second = std::make_unique<history::Store>(entry.first->path());
    history::Store *store = entry.second.get();
    const QStringList names = {QStringLiteral("Giulia"),
                               QStringLiteral("Marco"),
                               QString::fromUtf8("Nicolò"),
                               QStringLiteral("Anna Maria Francesca Lucrezia"),
                               QStringLiteral("Maria Francesca Bianchi"),
                               QStringLiteral("Maria Franca Bianchi"),
                               QString::fromUtf8("\xD9\x84\xD9\x8A\xD9\x84\xD9\x89"),
                               QString::fromUtf8("Lu \xF0\x9F\xA6\x8A")};
    QString error;
    // The store's current pupil is the first id. The loop adds count - 1 more, taking the listed
    // names first and then "Alunno N": with 40, the tenth pupil is "Alunno 10".
    QList<qint64> ids{store->currentPupil()};
    for (int i = 1; i < count; ++i)
        ids.append(store->addPupil(
            i <= names.size() ? names[i - 1] : QStringLiteral("Alunno %1").arg(i + 1), &error));
    QRandomGenerator random(7);
    const char *const kinds[][2] = {{"frmtriangoli", "Triangolo rettangolo"},
                                    {"frmquadrilateri", "Rombo"},
                                    {"frmpoligoni", "Esagono"},
                                    {"frmcerchio", "Circonferenza"}};
    const QDate today = QDate::currentDate();
    qint64 exercise = 0;
    // Only the first seven pupils practise. Pupil p gets 6 + 3p checks, from 6 to 24, each on one
    // of the last ten days.
    for (int p = 0; p < std::min<qsizetype>(ids.size(), 7); ++p) {
        store->setCurrentPupil(ids[p]);
        for (int e = 0; e < 6 + p * 3; ++e) {
            const auto &k = kinds[random.bounded(4)];
            history::Check c;
            c.at = QDateTime(today.addDays(-int(random.bounded(10))), QTime(10, e));
            c.screen = QString::fromLatin1(k[0]);
            c.kind = QString::fromLatin1(k[1]);
            c.unit = QStringLiteral("cm");
            c.exercise = ++exercise;
            // bounded(3) is nonzero two times in three, so about two checks in three are right.
            c.verdict = random.bounded(3) ? history::Verdict::Right : history::Verdict::Wrong;
            store->record(c);
        }
    }
    // Leaves the third pupil current, or the last one in a smaller class.
    store->setCurrentPupil(ids[std::min<qsizetype>(2, ids.size() - 1)]);
    return store;
}

// The screen reopened with the class's history in place, as the program builds it.
gallery::Pick reopen(int pupils, const char *screen, std::function<void(Screen *)> then = {}) {
    return [=](Screen *first) -> QWidget * {
        history::setActive(classOf(pupils));
        first->close();
        // The first screen's deletion is flushed before opening, so the target is built afresh
        // with the class history active.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screen *s = screens::open(QString::fromLatin1(screen));
        if (then) then(s);
        return s;
    };
}

void showClass(Screen *s) {
    auto *who = s->findChild<QComboBox *>(QStringLiteral("cmbalunno"));
    // setCurrentIndex alone never emits activated, so the signal is emitted by hand, as a user's
    // choice would.
    who->setCurrentIndex(who->count() - 1);
    emit who->activated(who->count() - 1);
}

} // namespace

void gallery::pupilsShots() {
    windowShot("chisei", "frminizio", reopen(7, "frmchisei"));
    windowShot("chisei-40", "frminizio", reopen(40, "frmchisei"));
    windowShot("scelta-alunno", "frminizio", reopen(7, "frmscelta"));
    windowShot("progressi-alunno", "frminizio", reopen(7, "frmprogressi"));
    windowShot("progressi-classe", "frminizio", reopen(7, "frmprogressi", showClass));
}
