// Keys after the program's questions: every question a page asks (the name window, the
// questions asked inside the window) is opened the way a teacher opens it, answered, and
// then keys are pressed into the window as the window system delivers them. The page on show
// must hold the keyboard again, and no key may bring the program down.
#include "guitest.h"
#include "history/store.h"
#include "ui/mainwindow.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <random>

using guitest::child;

namespace {

QWidget *popup() {
    return QApplication::activePopupWidget();
}

// Runs `act` once `find` finds what it looks for, polling from the event loop that is
// running then (a menu's, a dialog's or a question's own).
void when(std::function<QWidget *()> find, std::function<void(QWidget *)> act, int tries = 500) {
    QTimer::singleShot(tries == 500 ? 0 : 10, [=] {
        if (QWidget *w = find())
            act(w);
        else if (tries > 0)
            when(find, act, tries - 1);
        else if (QWidget *menu = popup())
            menu->close(); // an entry that was not on offer: the test fails on what it missed
    });
}

QWidget *nameWindow() {
    QWidget *w = QApplication::activeModalWidget();
    return w && w->objectName() == QLatin1String("dlgnome") ? w : nullptr;
}
QWidget *questionBox() {
    auto *box = MainWindow::instance()->findChild<QWidget *>(QStringLiteral("domandariquadro"));
    return box && box->isVisible() ? box : nullptr;
}

// How a question is answered: by Esc, by Enter on what has the keyboard, or by a name typed
// and Enter (the name window).
enum class Answer { Escape, Enter, Name };

void answer(QWidget *asking, Answer how, const QString &name) {
    // What holds the keyboard in the question's own window (the name window, or the program's
    // window that the question covers).
    QWidget *keys = asking->window()->focusWidget() ? asking->window()->focusWidget() : asking;
    switch (how) {
    case Answer::Escape:
        QTest::keyClick(keys, Qt::Key_Escape);
        break;
    case Answer::Enter:
        QTest::keyClick(keys, Qt::Key_Return);
        break;
    case Answer::Name:
        if (auto *box = asking->findChild<QLineEdit *>(QStringLiteral("txtnome"))) {
            box->setText(name);
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            QTest::keyClick(keys, Qt::Key_Return);
        }
        break;
    }
    // A name empty or taken leaves the name window open: it goes with Esc.
    if (QWidget *still = nameWindow()) QTest::keyClick(still, Qt::Key_Escape);
}

struct Question {
    const char *name;
    const char *page;
    // Opens the question; it is answered from inside its own event loop.
    std::function<void(Screen *)> open;
};

// "Alunni" pressed with the mouse, then the menu's entry by its letter.
std::function<void(Screen *)> pupilsMenu(Qt::Key letter) {
    return [letter](Screen *page) {
        when(popup, [letter](QWidget *menu) { QTest::keyClick(menu, letter); });
        QTest::mouseClick(child<QPushButton>(page, "cmdalunni"), Qt::LeftButton);
    };
}

std::function<void(Screen *)> press(const char *button) {
    return [button](Screen *page) {
        QTest::mouseClick(child<QPushButton>(page, button), Qt::LeftButton);
    };
}

const QList<Question> &questions() {
    static const QList<Question> list = {
        {"add a pupil", "frmprogressi", pupilsMenu(Qt::Key_A)},
        {"rename", "frmprogressi", pupilsMenu(Qt::Key_R)},
        {"delete a pupil", "frmprogressi", pupilsMenu(Qt::Key_E)},
        {"clear the history", "frmprogressi", press("cmdcancella")},
        {"who are you: add", "frmchisei", press("cmdaggiungi")},
    };
    return list;
}

QWidget *asking(const char *name) {
    return QByteArray(name).startsWith("add") || QByteArray(name).startsWith("rename") ||
                   QByteArray(name).startsWith("who")
               ? nameWindow()
               : questionBox();
}

} // namespace

class TestQuestions : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    std::unique_ptr<history::Store> store_;
    int folders_ = 0;

    // Two pupils, so that "Chi sei?" and every tool of the pupils are on offer.
    Screen *openWithTwoPupils(const char *page) {
        guitest::closeAll();
        store_.reset();
        store_ = std::make_unique<history::Store>(
            QDir(tmp_.path()).filePath(QString::number(++folders_)));
        history::setActive(store_.get());
        QString error;
        store_->setCurrentPupil(store_->addPupil(QStringLiteral("Bruno"), &error));
        MainWindow *window = MainWindow::instance();
        Screen *s = screens::open(QString::fromLatin1(page));
        window->show();
        window->activateWindow();
        QCoreApplication::processEvents();
        return s;
    }

    // The page on show in the window, or nullptr when the program has ended.
    static Screen *pageOnShow() {
        for (Screen *s : screens::openScreens())
            if (s->isPage() && s->isVisible()) return s;
        return nullptr;
    }

    // A key as the window system delivers it: to the window, which hands it to the control
    // that holds the keyboard.
    static void pressIntoWindow(Qt::Key key) {
        QTest::keyClick(MainWindow::instance()->windowHandle(), key);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() {
        guitest::closeAll();
        history::setActive(nullptr);
        store_.reset();
    }

    void keysAfterEveryQuestion_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("how");
        for (int q = 0; q < questions().size(); ++q)
            for (const auto &[how, word] :
                 {std::pair{Answer::Escape, "Esc"}, std::pair{Answer::Enter, "Enter"},
                  std::pair{Answer::Name, "name"}})
                QTest::addRow("%s, %s", questions()[q].name, word) << q << int(how);
    }
    // The page holds the keyboard after the question has gone, and a letter pressed then
    // reaches it without harm.
    void keysAfterEveryQuestion() {
        QFETCH(int, question);
        QFETCH(int, how);
        const Question &q = questions()[question];
        Screen *page = openWithTwoPupils(q.page);
        bool answered = false;
        when([&q] { return asking(q.name); },
             [&answered, how](QWidget *w) {
                 answered = true;
                 answer(w, Answer(how), QStringLiteral("Carla"));
             });
        q.open(page);
        QVERIFY(answered);
        QVERIFY(!nameWindow() && !questionBox());
        page = pageOnShow();
        QVERIFY(page);
        QWidget *focused = MainWindow::instance()->focusWidget();
        QVERIFY2(focused && page->isAncestorOf(focused) && focused->isVisible(),
                 qPrintable(focused ? focused->objectName() : QStringLiteral("nothing")));
        // Keys that press nothing: a button pressed would ask again, with nobody to answer.
        for (Qt::Key key : {Qt::Key_X, Qt::Key_Tab, Qt::Key_Down, Qt::Key_X})
            pressIntoWindow(key);
        QVERIFY(pageOnShow());
    }

    // The same with the keyboard taken away: whatever key reaches the window with nothing
    // focused goes to the page once and stops.
    void keyWithNothingFocused() {
        Screen *page = openWithTwoPupils("frmprogressi");
        if (QWidget *f = QApplication::focusWidget()) f->clearFocus();
        MainWindow::instance()->setFocus();
        pressIntoWindow(Qt::Key_X);
        QCOMPARE(pageOnShow(), page);
    }

    // Random questions answered at random, each followed by random keys, with a fixed seed:
    // the program stands, and a page always holds the keyboard once a question has gone.
    void randomKeysAfterRandomQuestions() {
        std::mt19937 random(20261214);
        // Keys that press nothing (see above).
        const QList<Qt::Key> keys = {Qt::Key_X,       Qt::Key_A,  Qt::Key_Tab,
                                     Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down,
                                     Qt::Key_Right,   Qt::Key_1,  Qt::Key_Comma};
        for (int round = 0; round < 60; ++round) {
            const Question &q = questions()[int(random() % questions().size())];
            Screen *page = openWithTwoPupils(q.page);
            const Answer how = Answer(random() % 3);
            const QString name = QStringLiteral("Alunno %1").arg(random() % 4);
            when([&q] { return asking(q.name); },
                 [how, name](QWidget *w) { answer(w, how, name); });
            q.open(page);
            QTest::qWait(0);
            for (int k = int(random() % 8); k > 0; --k) {
                pressIntoWindow(keys[int(random() % keys.size())]);
                QVERIFY2(pageOnShow(), q.name);
                QWidget *focused = MainWindow::instance()->focusWidget();
                QVERIFY2(focused && pageOnShow()->isAncestorOf(focused), q.name);
            }
        }
    }
};

QTEST_MAIN(TestQuestions)
#include "test_questions.moc"
