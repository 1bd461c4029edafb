// One PC of a class, without a window: records checks for one pupil through the history the
// program uses, on the class server given, and waits until the server has them.
//   formivia-class-client SERVER FOLDER PUPIL CHECKS [PAUSE_MS] [WAIT_S]
// SERVER "-" is the PC's own history. PUPIL is added when the class has no such name. Each check is
// recorded as the exercise screen records it; PAUSE_MS between checks lets the event loop run (the
// sending retries). At the end it waits at most WAIT_S seconds (default 60) for every check to be
// sent. Prints "recorded N waiting W"; exit 0 when nothing waits, 1 otherwise, 2 on bad input.
#include "history/server.h"
#include "history/store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: %s SERVER FOLDER PUPIL CHECKS [PAUSE_MS] [WAIT_S]\n", argv[0]);
        return 2;
    }
    // "-": the PC's own history, as a PC keeps it without a server.
    QString problem;
    const bool local = args[1] == QLatin1String("-");
    const auto address = local ? std::nullopt : history::server::parse(args[1], &problem);
    if (!local && !address) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 2;
    }
    const int checks = args[4].toInt();
    const int pauseMs = args.size() > 5 ? args[5].toInt() : 0;
    const int waitS = args.size() > 6 ? args[6].toInt() : 60;
    history::Store store(args[2]);
    if (address) store.useServer(*address);
    qint64 pupil = 0;
    for (const history::Pupil &p : store.pupils())
        if (p.name == args[3]) pupil = p.id;
    if (pupil == 0) {
        QString error;
        pupil = store.addPupil(args[3], &error);
        // Another client may have added the same name a moment before.
        for (const history::Pupil &p : store.pupils())
            if (p.name == args[3]) pupil = p.id;
        if (pupil == 0) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    }
    store.setCurrentPupil(pupil);
    const qint64 exerciseBase = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < checks; ++i) {
        history::Check c;
        c.at = QDateTime::currentDateTime();
        c.screen = QStringLiteral("frmcerchio");
        c.kind = QStringLiteral("Cerchio");
        c.pattern = i % 4;
        c.unit = QStringLiteral("cm");
        c.exercise = exerciseBase + i;
        c.eventNo = 1;
        c.verdict = i % 3 == 0 ? history::Verdict::Wrong : history::Verdict::Right;
        c.seconds = 4.5;
        c.boxes = {{QStringLiteral("txtr"), QStringLiteral("Raggio"), true, QStringLiteral("3"),
                    QStringLiteral("3"), true},
                   {QStringLiteral("txtp"), QStringLiteral("Perimetro"), false,
                    QStringLiteral("18.84"), QString::number(i), i % 3 != 0}};
        if (store.record(c) < 0) {
            std::fprintf(stderr, "check %d lost\n", i);
            return 1;
        }
        if (pauseMs > 0) {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < pauseMs) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                QThread::msleep(5);
            }
        }
    }
    QElapsedTimer waited;
    waited.start();
    while (store.waiting() > 0 && waited.elapsed() < waitS * 1000LL) {
        store.flush();
        QThread::msleep(100);
    }
    const int left = store.waiting();
    std::printf("recorded %d waiting %d\n", checks, left);
    return left == 0 ? 0 : 1;
}
