// Thousands of random events through the real screens, with a fixed seed. After every
// event the program must still stand: counters moved by at most one, every exercise's
// main button reads one of its three captions, and exactly the expected screens are open.
// Which screen a button leads to is learned the first time it is pressed and must then
// hold every time after; the shape of every change must be one the screens allow. The list
// of steps ("Come si fa?") belongs to its exercise: its presses count as the exercise's, and
// its own rule is checked apart.
#include "exercise/exercisescreen.h"
#include "guitest.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <optional>
#include <random>

namespace {

using Names = QSet<QString>;

const QString stepsList = QStringLiteral("frmsoluzione");

// The open screens, without the list of steps that an exercise may have beside it.
QList<Screen *> openScreens() {
    QList<Screen *> list = screens::openScreens();
    list.removeIf([](Screen *s) { return s->objectName() == stepsList; });
    return list;
}

Names openNames() {
    Names names;
    for (Screen *s : openScreens())
        names.insert(s->objectName());
    return names;
}

QString show(const Names &names) {
    QStringList list(names.begin(), names.end());
    list.sort();
    return u'{' + list.join(u',') + u'}';
}

// What pressing one button (or key) of one screen does to the set of open screens.
struct Effect {
    enum Kind { Nothing, GoTo, Beside, CloseSelf, End } kind = Nothing;
    QString target;
    bool operator==(const Effect &) const = default;

    Names apply(const Names &before, const QString &self) const {
        Names after = before;
        switch (kind) {
        case Nothing:
            break;
        case GoTo:
            after.remove(self);
            after.insert(target);
            break;
        case Beside:
            after.insert(target);
            break;
        case CloseSelf:
            after.remove(self);
            break;
        case End:
            after.clear();
            break;
        }
        return after;
    }
};

// Names the change from `before` to `after` made by a press on `self`, or fails.
std::optional<Effect> classify(const Names &before, const Names &after, const QString &self,
                               bool ended) {
    if (ended) return after.isEmpty() ? std::optional(Effect{Effect::End, {}}) : std::nullopt;
    if (after == before) return Effect{};
    const Names added = after - before, removed = before - after;
    if (added.size() == 1 && removed == Names{self}) return Effect{Effect::GoTo, *added.begin()};
    if (added.size() == 1 && removed.isEmpty()) return Effect{Effect::Beside, *added.begin()};
    if (added.isEmpty() && removed == Names{self}) return Effect{Effect::CloseSelf, {}};
    return std::nullopt;
}

const QStringList mainCaptions{"&Inizia!", "&Controlla", "&Prossimo"};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

    std::mt19937 dice{20260401};
    SeededRandom draws{4242};
    QHash<QString, Effect> learned;    // "screen/trigger" -> what it does
    QHash<QString, QList<Names>> idle; // presses not yet seen to do anything, and over what
    Names expected;
    QStringList texts;
    int clicks = 0, navigations = 0, checks = 0, listPresses = 0;

    int roll(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(dice)); }
    template <typename T> T pick(const QList<T> &list) { return list.at(roll(int(list.size()))); }

    void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    void startProgram() {
        guitest::ended() = false;
        strutture::reset();
        QVERIFY(screens::open("frminizio"));
        expected = {"frminizio"};
    }

    // One press on `self` through `trigger`; checks the change against what was learned.
    void press(Screen *self, const QString &trigger, const std::function<void()> &act) {
        QString name = self->objectName();
        QString key = name + u'/' + trigger;
        if (auto *list = qobject_cast<FrmSoluzione *>(self)) {
            // Its link leads to the rules page of the figure on show.
            name = list->exercise()->objectName();
            key = name + u'/' + stepsList + u'/' + trigger + u'>' + list->rulesPage();
            ++listPresses;
        }
        const Names before = openNames();
        const auto esatte = strutture::esatte, errate = strutture::errate;
        QHash<QString, QString> mainBefore;
        for (Screen *s : screens::openScreens())
            if (auto *e = qobject_cast<ExerciseScreen *>(s))
                mainBefore.insert(e->objectName(),
                                  e->findChild<QAbstractButton *>("cmdcontrolla")->text());

        act();
        settle();
        ++clicks;

        const Names after = openNames();
        const auto change = classify(before, after, name, guitest::ended());
        QVERIFY2(change, qPrintable(QStringLiteral("%1 %2 turned %3 into %4")
                                        .arg(name, trigger, show(before), show(after))));
        if (change->kind != Effect::Nothing && !learned.contains(key)) {
            if (change->kind == Effect::GoTo || change->kind == Effect::Beside)
                QVERIFY2(screens::registeredNames().contains(change->target), qPrintable(key));
            learned.insert(key, *change);
            // Earlier presses that changed nothing must agree: only a target already open
            // can make a press of this kind change nothing.
            for (const Names &then : idle.take(key))
                QVERIFY2(change->apply(then, name) == then,
                         qPrintable(key + " did nothing over " + show(then)));
        }
        if (!learned.contains(key)) {
            idle[key].append(before);
        } else {
            const Names predicted = learned.value(key).apply(before, name);
            QVERIFY2(predicted == after &&
                         (learned.value(key).kind == Effect::End) == guitest::ended(),
                     qPrintable(QStringLiteral("%1 turned %2 into %3, not %4")
                                    .arg(key, show(before), show(after), show(predicted))));
            expected = learned.value(key).apply(expected, name);
        }
        if (change->kind != Effect::Nothing) ++navigations;

        // Scores: a press adds at most one check, right or wrong; the eraser sets both to 0.
        const bool reset = strutture::esatte == 0 && strutture::errate == 0;
        const int grew = (strutture::esatte - esatte) + (strutture::errate - errate);
        QVERIFY2(reset || (strutture::esatte >= esatte && strutture::errate >= errate && grew <= 1),
                 qPrintable(key));
        checks += grew > 0;
        // A main button that was pressed never goes back to its first caption, and a screen
        // that was not open before starts with it.
        for (Screen *s : screens::openScreens()) {
            auto *e = qobject_cast<ExerciseScreen *>(s);
            if (!e) continue;
            const QString caption = e->findChild<QAbstractButton *>("cmdcontrolla")->text();
            if (!mainBefore.contains(e->objectName()))
                QCOMPARE(caption, QString("&Inizia!"));
            else if (mainBefore.value(e->objectName()) != "&Inizia!")
                QVERIFY2(caption != "&Inizia!", qPrintable(key));
        }
    }

    void checkInvariants() {
        const Names actual = openNames();
        QVERIFY2(actual == expected,
                 qPrintable(show(actual) + " open, " + show(expected) + " expected"));
        // One instance of each screen, and never no window while the program runs.
        QCOMPARE(qsizetype(openScreens().size()), qsizetype(actual.size()));
        // At most one list of steps, beside its revealed exercise.
        qsizetype lists = 0;
        for (Screen *s : screens::openScreens()) {
            auto *list = qobject_cast<FrmSoluzione *>(s);
            if (!list) continue;
            ++lists;
            auto *e = qobject_cast<ExerciseScreen *>(list->exercise());
            QVERIFY(e && e->isVisible() && e->solutionWindow() == list);
            QCOMPARE(e->state(), ExerciseScreen::State::Prossimo);
            QVERIFY(e->findChild<QAbstractButton *>("cmdcome")->isVisible());
        }
        QVERIFY(lists <= 1);
        QVERIFY(!actual.isEmpty() || guitest::ended());
        for (Screen *s : screens::openScreens()) {
            if (auto *e = qobject_cast<ExerciseScreen *>(s)) {
                const QString caption = e->findChild<QAbstractButton *>("cmdcontrolla")->text();
                QVERIFY2(mainCaptions.contains(caption), qPrintable(caption));
            }
            // The score board, wherever it shows, shows the counters.
            if (auto *lbles = s->findChild<QLabel *>("lbles"))
                QCOMPARE(lbles->text(), QString::number(strutture::esatte));
            if (auto *lbler = s->findChild<QLabel *>("lbler"))
                QCOMPARE(lbler->text(), QString::number(strutture::errate));
        }
    }

    QList<QAbstractButton *> enabledButtons(Screen *s) {
        QList<QAbstractButton *> list;
        // The screen's own buttons: a dialog it opened (a file or print dialog) is Qt's.
        for (auto *b : s->findChildren<QAbstractButton *>())
            if (b->isEnabled() && b->isVisible() && !qobject_cast<QDialog *>(b->window()))
                list.append(b);
        return list;
    }
    QList<QLineEdit *> enabledBoxes(Screen *s) {
        QList<QLineEdit *> list;
        for (auto *b : s->findChildren<QLineEdit *>())
            if (b->isEnabled() && b->isVisible() && !b->isReadOnly() &&
                !qobject_cast<QDialog *>(b->window()))
                list.append(b);
        return list;
    }

    void typeInto(QLineEdit *box, const QString &text) {
        box->setFocus();
        if (roll(2) == 0) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.size() > 64) {
            // Pasted, as a pupil would bring in a long text.
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(box, QKeySequence::Paste);
        } else {
            typeKeys(box, text);
        }
    }

    // Key by key, as a keyboard would send it: control characters as their keys, the rest
    // (non-Latin letters, symbols, surrogate pairs) as text of an unnamed key.
    static void typeKeys(QWidget *w, const QString &text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString chunk(text[i]);
            if (text[i].isHighSurrogate() && i + 1 < text.size()) chunk += text[++i];
            Qt::Key key = Qt::Key_unknown;
            switch (chunk[0].unicode()) {
            case u'\r':
                key = Qt::Key_Return;
                break;
            case 0x1b:
                key = Qt::Key_Escape;
                break;
            case u'\t':
                key = Qt::Key_Tab;
                break;
            case 0x08:
                key = Qt::Key_Backspace;
                break;
            default:
                if (chunk[0].unicode() < 0x80 && chunk[0].isPrint())
                    key = Qt::Key(chunk[0].toUpper().unicode());
            }
            QTest::sendKeyEvent(QTest::Press, w, key, chunk, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, key, chunk, Qt::NoModifier);
        }
    }

    // Types the expected answers into the empty boxes, so checks can come out right.
    void typeRight(ExerciseScreen *e) {
        for (int i = 0; i < e->boxCount(); ++i) {
            QLineEdit *b = e->boxAt(i);
            if (b->isEnabled() && b->text().isEmpty()) b->setText(displayText(e->expectedAt(i)));
        }
    }

private slots:
    void initTestCase() {
        // The offscreen platform cannot raise a window; saying so at every reopen is noise.
        static const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                // Nor size hints, which the dialogs of the worksheet page pass on.
                if (!message.startsWith(QLatin1String("This plugin does not support raise()")) &&
                    !message.startsWith(
                        QLatin1String("This plugin does not support propagateSizeHints()")))
                    previous(type, context, message);
            });
        guitest::setUp();
        setProgramRandom(&draws);
        texts = {QString(),
                 QStringLiteral("12,5"),
                 QStringLiteral("1e999"),
                 QStringLiteral("-1D400"),
                 QStringLiteral("&HFFFFFFFFFFFFFFFFFFFFFFFF"),
                 QStringLiteral("三角形の面積"),
                 QStringLiteral("π·r² ≈ 3,14"),
                 QStringLiteral("١٢٣٤"),
                 QStringLiteral("😀🔺"),
                 QString::fromUtf16(u"\u0001\t\u007f\u200b\r"),
                 QString::fromUtf16(u"3,\u001b5"),
                 QStringLiteral("0,00000000000000000000001"),
                 QString(4000, u'9'),
                 QString(100000, u'7') + QStringLiteral(",5 cm ") + QString(20000, u'x')};
    }
    void cleanupTestCase() {
        guitest::closeAll();
        setProgramRandom(nullptr);
    }

    void randomEvents() {
        startProgram();
        const int events = 4000;
        for (int i = 0; i < events; ++i) {
            if (guitest::ended()) startProgram();
            const QList<Screen *> open = screens::openScreens();
            Screen *s = pick(open);
            auto *exercise = qobject_cast<ExerciseScreen *>(s);
            const int what = roll(100);
            if (what < 55) {
                const auto buttons = enabledButtons(s);
                if (buttons.isEmpty()) continue;
                QAbstractButton *b = pick(buttons);
                press(s, b->objectName(), [b] { QTest::mouseClick(b, Qt::LeftButton); });
            } else if (what < 65) {
                QWidget *focus = s->focusWidget() ? s->focusWidget() : s;
                const QString on =
                    qobject_cast<QAbstractButton *>(focus) ? focus->objectName() : "-";
                press(s, "Enter:" + on, [focus] { QTest::keyClick(focus, Qt::Key_Return); });
            } else if (what < 72) {
                QWidget *focus = s->focusWidget() ? s->focusWidget() : s;
                press(s, "Esc", [focus] { QTest::keyClick(focus, Qt::Key_Escape); });
            } else if (what < 89) {
                const auto boxes = enabledBoxes(s);
                if (boxes.isEmpty()) continue;
                QLineEdit *box = pick(boxes);
                const int t = roll(int(texts.size()));
                // Texts with Enter or Esc in them press buttons too, so each has its own record.
                press(s, "typing#" + QString::number(t), [&] { typeInto(box, texts.at(t)); });
            } else if (what < 94) {
                // The window resized, maximised or full screen never changes what is open.
                MainWindow *window = MainWindow::instance();
                // A full-screen window cannot be dragged to another size, only left.
                const int how = window->isFullScreen() ? 0 : roll(4);
                press(s, "window", [&] {
                    if (how == 0)
                        window->toggleFullScreen();
                    else
                        window->resize(MainWindow::designSize() * (0.6 + 0.5 * how));
                });

            } else if (exercise) {
                press(s, "right answers", [&] { typeRight(exercise); });
            }
            if (QTest::currentTestFailed()) {
                qWarning("after event %d", i);
                return;
            }
            checkInvariants();
            if (QTest::currentTestFailed()) {
                qWarning("after event %d", i);
                return;
            }
        }
        // The run reached the parts that matter, not only the start screen.
        QVERIFY2(navigations > events / 20, qPrintable(QString::number(navigations)));
        QVERIFY2(checks > 20, qPrintable(QString::number(checks)));
        QVERIFY2(listPresses > 5, qPrintable(QString::number(listPresses)));
        Names reached;
        for (auto it = learned.cbegin(); it != learned.cend(); ++it)
            if (!it->target.isEmpty()) reached.insert(it->target);
        qInfo("%d presses (%d in a list of steps), %d changed the open screens, %d checks; "
              "reached %s",
              clicks, listPresses, navigations, checks, qPrintable(show(reached)));
    }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
