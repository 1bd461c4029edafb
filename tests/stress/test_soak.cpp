// Long runs: every screen opened and closed 2 000 times, 20 000 exercises played. Nothing
// of ours may stay behind (the sanitizer build checks leaks at exit) and resident memory
// must stay flat once the caches have warmed up.
#include "exercise/exercisescreen.h"
#include "guitest.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QPixmapCache>
#include <cstddef>
#include <unistd.h>

// Under AddressSanitizer, freed memory waits in a quarantine before reuse; a small one
// keeps it from passing for growth. Without the sanitizer this is never called.
extern "C" const char *__asan_default_options() {
    return "quarantine_size_mb=4";
}

// Present only under a sanitizer: the bytes the program holds on the heap right now.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

// Under AddressSanitizer the sanitizer's own allocator (quarantine, size-class regions,
// shadow) keeps resident memory creeping long after the program's own memory is flat, so
// there the program's live heap is what must stay flat; the normal build checks the
// resident memory itself.
bool sanitized() {
    return __sanitizer_get_current_allocated_bytes != nullptr;
}

double heldMb() {
    return double(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
}

double residentMb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
    SeededRandom draws{77};
    QStringList exerciseScreens;

    // Runs `round` n times; the memory after the first half is the reference.
    void flatMemory(int n, const std::function<void(int)> &round) {
        const int warmUp = n / 2, tenth = n / 10;
        QStringList trace; // MB after each tenth, for the log
        const auto measure = [] { return sanitized() ? heldMb() : residentMb(); };
        double reference = 0, residentReference = 0;
        for (int i = 0; i < n; ++i) {
            round(i);
            if (QTest::currentTestFailed()) return;
            if (i + 1 == warmUp) {
                reference = measure();
                residentReference = residentMb();
            }
            if ((i + 1) % tenth == 0) trace.append(QString::number(measure(), 'f', 1));
        }
        const double growth = measure() - reference;
        qInfo("%d rounds: %s grew %.2f MB after warm-up (MB by tenths: %s); resident %+.2f MB", n,
              sanitized() ? "live heap" : "resident memory", growth, qPrintable(trace.join(u' ')),
              residentMb() - residentReference);
        QVERIFY2(growth < 5, qPrintable(QString::number(growth)));
    }

private slots:
    void initTestCase() {
        guitest::setUp();
        // Qt's pixmap cache keeps renderings of styled controls up to a fixed limit (10 MB),
        // and every palette change (the red of a shown answer) adds entries until it is
        // reached. It is bounded by Qt, so here it is kept small to leave our own memory in view.
        QPixmapCache::setCacheLimit(512);
        setProgramRandom(&draws);
        for (const QString &name : screens::registeredNames()) {
            Screen *s = screens::open(name);
            QVERIFY2(s, qPrintable(name));
            if (qobject_cast<ExerciseScreen *>(s)) exerciseScreens.append(name);
            s->close();
            settle();
        }
        QVERIFY(!exerciseScreens.isEmpty());
    }
    void cleanupTestCase() {
        guitest::closeAll();
        setProgramRandom(nullptr);
    }

    void openAndCloseEveryScreen() {
        const QStringList names = screens::registeredNames();
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
        flatMemory(2000, [&](int) {
            for (const QString &name : names) {
                Screen *s = screens::open(name);
                QVERIFY2(s && s->isVisible(), qPrintable(name));
                s->close();
                settle();
            }
        });
        // Every closed screen was deleted, not just hidden.
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
        QVERIFY(screens::openScreens().isEmpty());
    }

    void playManyExercises() {
        const int cycles = 20000;
        const int rounds = 200;
        const int perScreen = cycles / rounds / int(exerciseScreens.size()) + 1;
        int played = 0;
        flatMemory(rounds, [&](int round) {
            // A new screen every round, so each is built and torn down with its exercises.
            // The window changes size and goes full screen along the way.
            MainWindow *window = MainWindow::instance();
            if (round % 10 == 9) window->toggleFullScreen();
            window->resize(MainWindow::designSize() * (1.0 + 0.5 * (round % 3)));
            auto *e = qobject_cast<ExerciseScreen *>(
                screens::open(exerciseScreens[round % exerciseScreens.size()]));
            QVERIFY(e);
            e->clickMain();
            for (int i = 0; i < perScreen * int(exerciseScreens.size()); ++i) {
                switch (i % 3) {
                case 0: // right answers: "Esatto!", then the next exercise
                    for (int b = 0; b < e->boxCount(); ++b)
                        if (e->boxAt(b)->text().isEmpty())
                            e->boxAt(b)->setText(displayText(e->expectedAt(b)));
                    e->clickMain();
                    QCOMPARE(e->state(), ExerciseScreen::State::Prossimo);
                    break;
                case 1: // a wrong check, then the answers shown
                    for (int b = 0; b < e->boxCount(); ++b)
                        if (e->boxAt(b)->text().isEmpty()) e->boxAt(b)->setText("1e999");
                    e->clickMain();
                    e->reveal();
                    break;
                default: // shown at once
                    e->reveal();
                }
                e->clickMain();
                QCOMPARE(e->state(), ExerciseScreen::State::Controlla);
                ++played;
                if (i % 16 == 0) QCoreApplication::processEvents(); // let it paint now and then
            }
            e->close();
            settle();
        });
        QVERIFY(played >= cycles);
        qInfo("%d exercises played", played);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
