// Keys after the program's questions: every question a page asks (the name window, the
// questions asked inside the window) is opened the way a teacher opens it, answered, and
// then keys are pressed into the window as the window system delivers them. The page on show
// must hold the keyboard again, and no key may bring the program down.
#include "guitest.h"
#include "history/store.h"
#include "progress/frmprogressi.h"
#include "ui/mainwindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <random>
#include <utility>

using guitest::child;

namespace {

// A window of the program's own that asks (the name window, the choice of the pupil to merge
// with), or the question asked inside the program's window.
QWidget *asking() {
    QWidget *w = QApplication::activeModalWidget();
    if (w &&
        (w->objectName() == QLatin1String("dlgnome") || w->objectName() == QLatin1String("unisci")))
        return w;
    auto *box = MainWindow::instance()->findChild<QWidget *>(QStringLiteral("domandariquadro"));
    return box && box->isVisible() ? box : nullptr;
}

// How a question is answered: by Esc, by Enter on what has the keyboard, or by a name typed
// and Enter (the name window; Enter elsewhere).
enum class Answer { Escape, Enter, Name };

void answer(QWidget *question, Answer how, const QString &name) {
    // What holds the keyboard in the question's own window (its own, or the program's window
    // that the question covers).
    QWidget *window = question->window();
    QWidget *keys = window->focusWidget() ? window->focusWidget() : question;
    auto *box = question->findChild<QLineEdit *>(QStringLiteral("txtnome"));
    if (how == Answer::Name && box) {
        box->setText(name);
        keys = box;
    }
    QTest::keyClick(keys, how == Answer::Escape ? Qt::Key_Escape : Qt::Key_Return);
}

// Runs `open` while answering whatever it asks, from the event loop running then (a menu's,
// a dialog's or a question's own): the first question as `how` says, any that follows it
// (a name taken, the question after a choice) by Esc; a menu gets `letter`. Returns how many
// questions were answered.
int answering(const std::function<void()> &open, Answer how, const QString &name,
              Qt::Key letter = Qt::Key_unknown) {
    int answered = 0;
    bool pending = false;
    QTimer ticks;
    ticks.setInterval(10);
    // Each answer runs from a timer of its own: a question opened by an answer waits in a
    // loop of its own, where a timer still inside its own timeout would never fire again.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        if (pending) return;
        pending = true;
        QTimer::singleShot(0, [&] {
            pending = false;
            if (QWidget *menu = QApplication::activePopupWidget()) {
                // An entry that is not on offer closes the menu: the test fails on what it
                // missed.
                if (letter == Qt::Key_unknown)
                    menu->close();
                else
                    QTest::keyClick(menu, std::exchange(letter, Qt::Key_unknown));
            } else if (QWidget *question = asking()) {
                answer(question, answered++ == 0 ? how : Answer::Escape, name);
            }
        });
    });
    ticks.start();
    open();
    // An import reads its files beside the window and reports when it is done.
    for (int waited = 0; answered == 0 && waited < 10000; waited += 10)
        QTest::qWait(10);
    ticks.stop();
    while (pending) // its answer refers to this frame
        QCoreApplication::processEvents();
    return answered;
}

struct Question {
    const char *name;
    const char *page;
    Qt::Key letter; // of the entry in the menu "Alunni"; none: `button` asks
    const char *button;
};

const QList<Question> &questions() {
    static const QList<Question> list = {
        {"add a pupil", "frmprogressi", Qt::Key_A, "cmdalunni"},
        {"rename", "frmprogressi", Qt::Key_R, "cmdalunni"},
        {"delete a pupil", "frmprogressi", Qt::Key_E, "cmdalunni"},
        {"merge", "frmprogressi", Qt::Key_U, "cmdalunni"},
        {"import report", "frmprogressi", Qt::Key_I, "cmdalunni"},
        {"clear the history", "frmprogressi", Qt::Key_unknown, "cmdcancella"},
        {"who are you: add", "frmchisei", Qt::Key_unknown, "cmdaggiungi"},
    };
    return list;
}

// Opens the question the way a teacher does, with the mouse, and answers it.
int ask(Screen *page, const Question &q, Answer how, const QString &name) {
    return answering([&] { QTest::mouseClick(child<QPushButton>(page, q.button), Qt::LeftButton); },
                     how, name, q.letter);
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
    void initTestCase() {
        guitest::setUp();
        // What the teacher picks to import: a file that is no history, reported as such.
        const QString file = QDir(tmp_.path()).filePath(QStringLiteral("rotto.csv"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nome;data\r\nAnna;ieri\r\n");
        f.close();
        FrmProgressi::setChooseImport([file](QWidget *) { return QStringList{file}; });
    }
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
        QVERIFY(ask(page, q, Answer(how), QStringLiteral("Carla")) >= 1);
        QVERIFY(!asking());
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
            QVERIFY2(ask(page, q, how, name) >= 1, q.name);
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
