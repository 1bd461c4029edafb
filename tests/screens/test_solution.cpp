// "Come si fa?" through the real exercise screens: the button after a reveal, the list of
// steps beside the exercise, the steps on the red boxes and the link to the rules page.
#include "core/language.h"
#include "exercise/exercisescreen.h"
#include "exercise/frmsoluzione.h"
#include "guitest.h"
#include "ui/designscale.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

using guitest::child;

namespace {

const QColor red(255, 0, 0);

QPushButton *comeButton(ExerciseScreen *s) {
    return child<QPushButton>(s, "cmdcome");
}

QStringList solutionWindows() {
    QStringList open;
    for (const QString &name : guitest::openNames())
        if (name == QLatin1String("frmsoluzione")) open.append(name);
    return open;
}

// Opens a screen and plays exercises, revealing each, until its figure has the name wanted
// (any figure for an empty name); leaves that one revealed.
ExerciseScreen *revealed(const QString &screenName, const QString &figure = {}) {
    auto *s = guitest::openScripted<ExerciseScreen>(screenName, {});
    s->clickMain();
    for (int i = 0; i < 2000; ++i) {
        s->reveal();
        if (figure.isEmpty() || child<QLabel>(s, "lbltipo")->text() == figure) return s;
        s->clickMain();
    }
    qFatal("no %s on %s", qPrintable(figure), qPrintable(screenName));
}

// The answer boxes of an exercise, where they stand on the display.
QList<QRect> boxesOnDisplay(ExerciseScreen *s) {
    QList<QRect> boxes;
    for (int i = 0; i < s->boxCount(); ++i)
        if (QLineEdit *b = s->boxAt(i); b->isVisible())
            boxes.append(QRect(b->mapToGlobal(QPoint()), b->size()));
    return boxes;
}

bool coversNone(const QRect &r, const QList<QRect> &boxes) {
    return std::none_of(boxes.begin(), boxes.end(),
                        [&](const QRect &b) { return r.intersects(b); });
}

// Whether a window of that size can stand anywhere on the display covering no box (every
// place, a few pixels apart).
bool roomForIt(const QRect &room, const QSize &outer, const QList<QRect> &boxes) {
    for (int y = room.top(); y + outer.height() <= room.bottom() + 1; y += 4)
        for (int x = room.left(); x + outer.width() <= room.right() + 1; x += 4)
            if (coversNone(QRect(QPoint(x, y), outer), boxes)) return true;
    return false;
}

} // namespace

class TestSolution : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() { guitest::closeAll(); }

    void screens_data() {
        QTest::addColumn<QString>("screen");
        for (const char *name : {"frmcerchio", "frmpoligoni", "frmtriangoli", "frmquadrilateri"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Hidden until a reveal; not after a start or a wrong check; gone at the next exercise.
    void screens() {
        QFETCH(QString, screen);
        auto *s = guitest::openScripted<ExerciseScreen>(screen, {});
        QPushButton *come = comeButton(s);
        QVERIFY(come->isHidden());
        s->clickMain();
        QVERIFY(come->isHidden());
        s->clickMain(); // every blank box is empty: a wrong check
        QCOMPARE(s->state(), ExerciseScreen::State::Controlla);
        QVERIFY(come->isHidden());

        s->reveal();
        QVERIFY(come->isVisible());
        QCOMPARE(come->text(), QString("Come si &fa?"));

        // Every blank box turned red and carries the step that finds its value.
        const QList<steps::Step> chain = s->solution();
        const steps::Exercise e = s->exerciseOnShow();
        QVERIFY(!e.blank.isEmpty());
        for (int box : e.blank) {
            QLineEdit *b = s->boxAt(box);
            QCOMPARE(b->palette().color(QPalette::Text), red);
            const auto step = std::find_if(chain.cbegin(), chain.cend(),
                                           [&](const steps::Step &st) { return st.id == box; });
            QVERIFY2(step != chain.cend(), qPrintable(b->objectName()));
            QCOMPARE(b->toolTip(), step->text());
            QCOMPARE(b->accessibleDescription(), step->text());
            QVERIFY(step->text().endsWith(b->text() + u' ' + e.unit) ||
                    step->text().endsWith(b->text() + u' ' + e.unit + u'q'));
        }
        for (int box : e.given)
            QVERIFY(s->boxAt(box)->toolTip().isEmpty());

        // The window lists the steps, each under what it finds; one instance at a time.
        come->click();
        FrmSoluzione *w = s->solutionWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Come si fa?"));
        QCOMPARE(child<QLabel>(w, "lbltipo")->text(), child<QLabel>(s, "lbltipo")->text());
        for (int i = 0; i < chain.size(); ++i)
            QCOMPARE(child<QLabel>(w, QStringLiteral("lblpasso(%1)").arg(i + 1))->text(),
                     chain.at(i).text());
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("lblpasso(%1)").arg(chain.size() + 1)));
        // It stands on the display, beside the exercise's window where there is room.
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
        QVERIFY(w->isWindow() && !s->isAncestorOf(w));
        come->click();
        QCOMPARE(s->solutionWindow(), w);
        QCOMPARE(solutionWindows().size(), 1);

        // The next exercise takes the window, the button and the steps on the boxes away.
        s->clickMain();
        guitest::settle();
        QVERIFY(solutionWindows().isEmpty());
        QVERIFY(!s->solutionWindow());
        QVERIFY(come->isHidden());
        for (int i = 0; i < s->boxCount(); ++i) {
            QVERIFY(s->boxAt(i)->toolTip().isEmpty());
            // Only the box's unit is left to describe it.
            QVERIFY(!s->boxAt(i)->accessibleDescription().contains(u'='));
        }
    }

    // Each step of the list stands under what it finds: its box's caption without the colon,
    // or, for the trapezoid's sum of the bases that no box shows, the sum's own name.
    void stepsUnderWhatTheyFind_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("sum");
        QTest::newRow("italiano") << false << "Somma delle basi:";
        QTest::newRow("english") << true << "Sum of the bases:";
    }
    void stepsUnderWhatTheyFind() {
        QFETCH(bool, english);
        QFETCH(QString, sum);
        const auto italian = qScopeGuard([] { language::install(language::Language::Italian); });
        if (english) language::install(language::Language::English);
        auto *s = guitest::openScripted<ExerciseScreen>("frmquadrilateri", {});
        const auto findsTheSum = [&] {
            const QList<steps::Step> chain = s->solution();
            return std::any_of(chain.cbegin(), chain.cend(),
                               [&](const steps::Step &st) { return !steps::isBox(st.id); });
        };
        s->clickMain();
        for (int i = 0; i < 2000 && !findsTheSum(); ++i) {
            s->reveal();
            s->clickMain();
        }
        QVERIFY(findsTheSum());
        s->reveal();
        comeButton(s)->click();
        FrmSoluzione *w = s->solutionWindow();
        QVERIFY(w);
        const QList<steps::Step> chain = s->solution();
        int sums = 0;
        for (int i = 0; i < chain.size(); ++i) {
            QString what = sum;
            if (steps::isBox(chain.at(i).id)) {
                QLineEdit *b = s->boxAt(chain.at(i).id);
                const QList<QLabel *> labels = s->findChildren<QLabel *>();
                const auto caption = std::find_if(labels.cbegin(), labels.cend(),
                                                  [&](QLabel *l) { return l->buddy() == b; });
                QVERIFY(caption != labels.cend());
                what = (*caption)->text();
                while (what.endsWith(u':') || what.endsWith(u' '))
                    what.chop(1);
                what += u':';
            } else {
                ++sums;
            }
            QCOMPARE(child<QLabel>(w, QStringLiteral("lblcosa(%1)").arg(i + 1))->text(), what);
        }
        QCOMPARE(sums, 1);
    }

    // Over many exercises every step fits on its line of the window.
    // The real window on this display: beside the exercise when there is room, otherwise
    // over it where it covers no answer box; when the exercise's window grows, it grows with
    // it and finds its place again.
    void placedCoveringNoBox_data() {
        QTest::addColumn<double>("size"); // of the window, times the design's; 0: the display
        QTest::newRow("design size") << 1.0;
        QTest::newRow("1.3 times") << 1.3;
        QTest::newRow("the whole display") << 0.0;
    }
    void placedCoveringNoBox() {
        QFETCH(double, size);
        MainWindow *window = MainWindow::instance();
        const QRect room = window->screen()->availableGeometry();
        const auto resize = [&](QSize wanted) {
            window->resize(wanted);
            window->move(room.topLeft() +
                         QPoint(room.width() - wanted.width(), room.height() - wanted.height()) /
                             2);
            guitest::settle();
        };
        resize(MainWindow::designSize());
        auto *s = revealed("frmquadrilateri");
        comeButton(s)->click();
        FrmSoluzione *w = s->solutionWindow();
        QVERIFY(w && w->isVisible());
        const QSize atDesign = w->size();
        resize(size > 0 ? MainWindow::designSize() * size : room.size());
        const QRect at = w->frameGeometry();
        QVERIFY(qAbs(w->width() - atDesign.width() * design::scale()) <= 2);
        QVERIFY(qAbs(w->height() - atDesign.height() * design::scale()) <= 2);
        QVERIFY2(room.contains(at), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
        if (roomForIt(room, at.size(), boxesOnDisplay(s)))
            QVERIFY(coversNone(at, boxesOnDisplay(s)));
        const QRect exercise = window->frameGeometry();
        const auto text = [](QRect r) {
            return QString("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
        };
        // Beside it, when one side of the display has room (the window stays where it is).
        if (room.right() - exercise.right() >= at.width() ||
            exercise.left() - room.left() >= at.width())
            QVERIFY2(!at.intersects(exercise),
                     qPrintable(text(at) + " over the exercise's " + text(exercise)));
        resize(MainWindow::designSize());
    }

    // Where it stands on the displays pupils have, at the scale the window has there.
    void placementOnDisplays_data() {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<double>("scale"); // of the exercise's window; 0: full screen
        QTest::newRow("1920x1080, design size") << QSize(1920, 1080) << 1.0;
        QTest::newRow("1920x1080, twice") << QSize(1920, 1080) << 2.0;
        QTest::newRow("1920x1080, full screen") << QSize(1920, 1080) << 0.0;
        QTest::newRow("3840x2160, twice") << QSize(3840, 2160) << 2.0;
        QTest::newRow("3840x2160, full screen") << QSize(3840, 2160) << 0.0;
        QTest::newRow("1024x768 at 200 %, design size") << QSize(512, 384) << 1.0;
        QTest::newRow("1024x768, full screen") << QSize(1024, 768) << 0.0;
        QTest::newRow("1024x768, 1.5 times") << QSize(1024, 768) << 1.5;
        QTest::newRow("800x600, design size") << QSize(800, 600) << 1.0;
    }
    void placementOnDisplays() {
        QFETCH(QSize, display);
        QFETCH(double, scale);
        // The boxes and the steps' size at design size, from the real screens.
        auto *s = revealed("frmquadrilateri");
        comeButton(s)->click();
        const QSize steps = s->solutionWindow()->frameGeometry().size();
        const QPoint origin = s->mapToGlobal(QPoint());
        QList<QRect> boxesAtOne;
        for (const QRect &b : boxesOnDisplay(s))
            boxesAtOne.append(b.translated(-origin));
        const QSize design = MainWindow::designSize();
        if (scale == 0)
            scale = std::min(double(display.width()) / design.width(),
                             double(display.height()) / design.height());
        const QRect room(QPoint(0, 0), display);
        const QSize windowSize = (QSizeF(design) * scale).toSize();
        QRect window(QPoint((display.width() - windowSize.width()) / 2,
                            (display.height() - windowSize.height()) / 2),
                     windowSize);
        QList<QRect> boxes;
        for (const QRect &b : boxesAtOne)
            boxes.append(QRect((QPointF(b.topLeft()) * scale).toPoint() + window.topLeft(),
                               (QSizeF(b.size()) * scale).toSize()));
        const QSize outer = (QSizeF(steps) * scale).toSize();
        const QRect at(FrmSoluzione::place(room, window, outer, boxes), outer);
        // Clear of every box wherever the display has such a place.
        const bool clearPlaceExists = roomForIt(room, outer, boxes);
        QString where;
        QDebug(&where) << at << window << boxes;
        QVERIFY2(room.contains(at), qPrintable(where));
        QCOMPARE(coversNone(at, boxes), clearPlaceExists);
        if (display.width() - window.width() >= outer.width()) QVERIFY(!at.intersects(window));
    }

    void stepsFit() {
        for (const char *name : {"frmcerchio", "frmpoligoni", "frmtriangoli", "frmquadrilateri"}) {
            ExerciseScreen *s = revealed(QString::fromLatin1(name));
            for (int i = 0; i < 400; ++i) {
                s->showSolution();
                FrmSoluzione *w = s->solutionWindow();
                for (QLabel *l : w->findChildren<QLabel *>()) {
                    const int needed = l->fontMetrics().horizontalAdvance(l->text());
                    QVERIFY2(needed <= l->contentsRect().width(), qPrintable(l->text()));
                }
                s->clickMain();
                s->reveal();
            }
            guitest::closeAll();
        }
    }

    // A right answer is no reveal: the button stays hidden.
    void notAfterARightCheck() {
        auto *s = guitest::openScripted<ExerciseScreen>("frmcerchio", {});
        s->clickMain();
        for (int i = 0; i < s->boxCount(); ++i)
            s->boxAt(i)->setText(displayText(s->expectedAt(i)));
        s->clickMain();
        QCOMPARE(s->state(), ExerciseScreen::State::Prossimo);
        QVERIFY(comeButton(s)->isHidden());
    }

    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("OK") << "OK";
        QTest::newRow("close box") << "close";
        QTest::newRow("the screen goes") << "back";
    }
    void closes() {
        QFETCH(QString, how);
        ExerciseScreen *s = revealed("frmtriangoli");
        comeButton(s)->click();
        FrmSoluzione *w = s->solutionWindow();
        QVERIFY(w);
        if (how == "Esc")
            QTest::keyClick(w, Qt::Key_Escape);
        else if (how == "OK")
            child<QPushButton>(w, "cmdok")->click();
        else if (how == "close")
            w->close();
        else
            child<QPushButton>(s, "cmdesci")->click();
        guitest::settle();
        QVERIFY(solutionWindows().isEmpty());
        QCOMPARE(guitest::openNames(), QStringList{how == "back" ? "frmscelta" : "frmtriangoli"});
        // Once closed it opens again on request.
        if (how != "back") {
            comeButton(s)->click();
            QVERIFY(s->solutionWindow() && s->solutionWindow()->isVisible());
        }
    }

    void link_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("caption");
        QTest::newRow("circle") << "frmcerchio"
                                << ""
                                << "frmregcer"
                                << "&Regole: Cerchi";
        QTest::newRow("polygon") << "frmpoligoni"
                                 << ""
                                 << "frmregpol"
                                 << "&Regole: Poligoni regolari";
        const struct {
            const char *figure, *page, *title;
        } triangles[] = {{"Triangolo equilatero", "frmregequilatero", "Triangolo equilatero"},
                         {"Triangolo isoscele", "frmregisoscele", "Triangolo isoscele"},
                         {"Triangolo rettangolo", "frmregangoli", "In base agli angoli"},
                         {"Triangolo scaleno", "frmregscaleno", "Triangolo scaleno"}},
          quads[] = {{"Quadrato", "frmregquadrati", "Quadrati"},
                     {"Rettangolo", "frmregrettangoli", "Rettangoli"},
                     {"Parallelogramma", "frmregparallelogrammi", "Parallelogrammi"},
                     {"Rombo", "frmregrombi", "Rombi"},
                     {"Trapezio isoscele", "frmregtrapezi", "Trapezi"},
                     {"Trapezio rettangolo", "frmregtrapezi", "Trapezi"},
                     {"Trapezio scaleno", "frmregtrapezi", "Trapezi"}};
        for (const auto &t : triangles)
            QTest::newRow(t.figure) << "frmtriangoli" << t.figure << t.page
                                    << QString("&Regole: ") + QString::fromUtf8(t.title);
        for (const auto &q : quads)
            QTest::newRow(q.figure) << "frmquadrilateri" << q.figure << q.page
                                    << QString("&Regole: ") + QString::fromUtf8(q.title);
    }
    // The link opens the figure's rules page in place of the exercise.
    void link() {
        QFETCH(QString, screen);
        QFETCH(QString, figure);
        QFETCH(QString, page);
        QFETCH(QString, caption);
        ExerciseScreen *s = revealed(screen, figure);
        comeButton(s)->click();
        auto *rules = child<QPushButton>(s->solutionWindow(), "cmdregole");
        QCOMPARE(rules->text(), caption);
        rules->click();
        guitest::settle();
        QCOMPARE(guitest::openNames(), QStringList{page});
    }
};

QTEST_MAIN(TestSolution)
#include "test_solution.moc"
