// Smoke test of the Windows build, run under Wine: the real screens on the Windows
// platform, driven by the keyboard as a pupil would, with a screenshot of each step
// taken from the screen itself. Pictures go to $FORMIVIA_SMOKE_SHOTS (default ".").
#include "core/numbers.h"
#include "guitest.h"
#include "history/store.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>
#include <cstdio>
#include <memory>

using guitest::child;

class SmokeWindows : public QObject {
    Q_OBJECT
    QDir shots;
    // The history where the program keeps it: the Windows user's AppData.
    std::unique_ptr<history::Store> store;

    // The key goes where the window system would send it: the focused control.
    static void key(Qt::Key k) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "no control has the keyboard focus");
        QTest::keyClick(target, k);
    }

    static Screen *waitActive(const QString &name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screen *s = screens::find(name);
        if (!s) return nullptr;
        if (!QTest::qWaitForWindowExposed(s)) return nullptr;
        s->activateWindow();
        if (!QTest::qWaitForWindowActive(s)) return nullptr;
        return s;
    }

    // What the program's window shows, grabbed from the display, saved and checked
    // not blank.
    void shot(QWidget *page, const QString &file) {
        QTest::qWait(300);
        QWidget *window = page->window();
        const QImage image = window->screen()->grabWindow(window->winId()).toImage();
        QVERIFY2(!image.isNull(), qPrintable(file));
        QVERIFY(image.save(shots.filePath(file)));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() > 3, qPrintable(file + " is blank"));
    }

private slots:
    void initTestCase() {
        guitest::setUp();
        shots.setPath(qEnvironmentVariable("FORMIVIA_SMOKE_SHOTS", QStringLiteral(".")));
        QVERIFY(shots.mkpath(QStringLiteral(".")));
        // The folder is this test program's own (named after it, not the program's): each
        // run starts from an empty history, so it finds exactly its own check.
        const QString folder = history::Store::defaultFolder();
        QVERIFY2(QFileInfo(folder).fileName() == QLatin1String("smoke-windows"),
                 qPrintable(folder));
        QVERIFY(QDir(folder).removeRecursively());
        store = std::make_unique<history::Store>(folder);
        history::setActive(store.get());
    }

    void cleanupTestCase() {
        history::setActive(nullptr);
        store.reset();
    }

    void circleExerciseByKeyboard() {
        screens::open(QStringLiteral("frminizio"));
        Screen *start = waitActive(QStringLiteral("frminizio"));
        QVERIFY(start);
        QCOMPARE(child<QLabel>(start, "lbltitolo")->text(), QString("Formivia!"));
        shot(start, QStringLiteral("1-start.png"));

        key(Qt::Key_Return);
        Screen *menu = waitActive(QStringLiteral("frmscelta"));
        QVERIFY(menu);
        QCOMPARE(child<QLabel>(menu, "lbles")->text(), QString("0"));
        QCOMPARE(child<QLabel>(menu, "lbler")->text(), QString("0"));
        for (int i = 0; i < 20 && QApplication::focusWidget()->objectName() != "cmdcerchio"; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdcerchio"));
        shot(menu, QStringLiteral("2-menu.png"));
        key(Qt::Key_Space);

        Screen *circle = waitActive(QStringLiteral("frmcerchio"));
        QVERIFY(circle);
        key(Qt::Key_Return); // "Inizia!"
        shot(circle, QStringLiteral("3-circle.png"));

        // The blanks, worked out from what is shown, with pi = 3.14.
        const QStringList names{"txtr", "txtd", "txta", "txtc"};
        QStringList given;
        for (const QString &n : names)
            if (!child<QLineEdit>(circle, n)->text().isEmpty()) given.append(n);
        QVERIFY(!given.isEmpty() && given.size() < names.size());
        auto shown = [&](const char *n) { return readAnswer(child<QLineEdit>(circle, n)->text()); };
        double radius = 0;
        if (given.contains("txtr"))
            radius = shown("txtr");
        else if (given.contains("txtd"))
            radius = shown("txtd") / 2;
        else if (given.contains("txtc"))
            radius = shown("txtc") / 3.14 / 2;
        else
            radius = std::sqrt(shown("txta") / 3.14);
        radius = std::round(radius * 1e9) / 1e9;
        QLocale it(QLocale::Italian, QLocale::Italy);
        it.setNumberOptions(QLocale::OmitGroupSeparator);
        const double values[] = {radius, 2 * radius, 3.14 * radius * radius, 3.14 * 2 * radius};
        QLineEdit *last = nullptr;
        for (int i = 0; i < names.size(); ++i) {
            if (given.contains(names[i])) continue;
            last = child<QLineEdit>(circle, names[i]);
            last->setFocus();
            QTest::keyClicks(last, it.toString(values[i], 'f', 2));
        }
        QVERIFY(last);
        key(Qt::Key_Return);
        QCOMPARE(child<QLabel>(circle, "lblmess")->text(), QString("Esatto!"));
        shot(circle, QStringLiteral("4-esatto.png"));

        key(Qt::Key_Escape);
        menu = waitActive(QStringLiteral("frmscelta"));
        QVERIFY(menu);
        QCOMPARE(child<QLabel>(menu, "lbles")->text(), QString("1"));
        QCOMPARE(child<QLabel>(menu, "lbler")->text(), QString("0"));
        shot(menu, QStringLiteral("5-menu-1-0.png"));
        screens::destroyAll();

        // The check is in the history file, and a second reader finds it there.
        QVERIFY(store->flush());
#ifdef Q_OS_WIN
        const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
        QVERIFY2(!appData.isEmpty() && store->path().startsWith(appData, Qt::CaseInsensitive),
                 qPrintable(store->path() + " is not under " + appData));
#endif
        QVERIFY2(QFileInfo::exists(store->path()), qPrintable(store->path()));
        history::Store reader(history::Store::defaultFolder());
        QVERIFY(reader.open());
        const QList<history::KindTotals> kinds = reader.kinds();
        QCOMPARE(kinds.size(), 1);
        QCOMPARE(kinds[0].screen, QString("frmcerchio"));
        QCOMPARE(kinds[0].checks, 1);
        QCOMPARE(kinds[0].right, 1);
        std::printf("history: %s holds the check, read back by a second reader\n",
                    qPrintable(QDir::toNativeSeparators(store->path())));
    }
};

QTEST_MAIN(SmokeWindows)
#include "smoke.moc"
