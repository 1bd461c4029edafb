// The screens of a pupil with tools: every tool's button, each readable face and the larger
// text, the calculator and the formulas beside the exercise, the progress page telling the
// checks made with the calculator apart.
#include "gallery.h"

#include "core/numbers.h"
#include "exercise/exercisescreen.h"
#include "history/store.h"
#include "progress/toolsdialog.h"
#include "ui/screen.h"
#include "ui/screens.h"
#include "ui/speech.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <memory>

namespace {

// A voice that says nothing: "Leggi" shows as it does where the desktop has one.
class SilentVoice : public speech::Engine {
public:
    bool hasVoice(const QLocale &) override { return true; }
    void say(const QString &, const QLocale &, double) override {}
    void stop() override {}
};

using Stores =
    std::map<QString, std::pair<std::unique_ptr<QTemporaryDir>, std::unique_ptr<history::Store>>>;
Stores &stores() {
    static Stores all;
    return all;
}

// A PC whose one pupil has the tools of `code` (core/tools.h), made once per code.
history::Store *pupilWith(const QString &code) {
    if (stores().empty())
        qAddPostRoutine([] {
            stores().clear();
            speech::setEngine(nullptr);
        });
    static SilentVoice voice;
    speech::setEngine(&voice);
    auto &entry = stores()[code];
    if (!entry.second) {
        entry.first = std::make_unique<QTemporaryDir>();
        entry.second = std::make_unique<history::Store>(entry.first->path());
        QString error;
        entry.second->setTools(entry.second->currentPupil(),
                               tools::fromCode(code).value_or(tools::Tools{}), &error);
    }
    return entry.second.get();
}

// `screen` reopened for that pupil, as the program builds it once the pupil is chosen.
gallery::Pick reopen(const QString &code, const char *screen,
                     std::function<QWidget *(Screen *)> then = {}) {
    return [=](Screen *first) -> QWidget * {
        history::setActive(pupilWith(code));
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screen *s = screens::open(QString::fromLatin1(screen));
        return then ? then(s) : s;
    };
}

// An exercise on show after a wrong check.
QWidget *afterWrongCheck(Screen *s) {
    auto *e = static_cast<ExerciseScreen *>(s);
    e->clickMain();
    for (int i = 0; i < e->boxCount(); ++i)
        if (e->boxAt(i)->isVisible() && e->boxAt(i)->text().isEmpty()) {
            e->boxAt(i)->setText(QStringLiteral("12,5"));
            break;
        }
    e->clickMain();
    return e;
}

const QString all = QStringLiteral("read,calculator,formulas");

} // namespace

void gallery::toolsShots() {
    const struct {
        const char *name, *code;
    } faces[] = {{"", ""},
                 {"-spaziato", ",face:plain"},
                 {"-opendyslexic", ",face:dyslexic"},
                 {"-grande", ",large"},
                 {"-opendyslexic-grande", ",face:dyslexic,large"}};
    for (const auto &f : faces) {
        const QString code = all + QString::fromLatin1(f.code);
        const QString suffix = QString::fromLatin1(f.name);
        windowShot("strumenti-cerchio" + suffix, "frminizio",
                   reopen(code, "frmcerchio", afterWrongCheck));
        windowShot("strumenti-triangoli" + suffix, "frminizio",
                   reopen(code, "frmtriangoli", afterWrongCheck));
        windowShot("strumenti-quadrilateri" + suffix, "frminizio",
                   reopen(code, "frmquadrilateri", afterWrongCheck));
        windowShot("strumenti-poligoni" + suffix, "frminizio",
                   reopen(code, "frmpoligoni", afterWrongCheck));
        windowShot("strumenti-regole" + suffix, "frminizio", reopen(code, "frmregtrapezi"));
        windowShot("strumenti-menu" + suffix, "frminizio", reopen(code, "frmscelta"));
    }
    windowShot("strumenti-calcolatrice", "frminizio",
               reopen(all, "frmcerchio", [](Screen *s) -> QWidget * {
                   auto *e = static_cast<ExerciseScreen *>(s);
                   e->clickMain();
                   e->toggleCalculator();
                   for (const char *key : {"3", "2", ",", "5", "*", "2"})
                       e->calculator()->press(QString::fromLatin1(key));
                   return e->calculator();
               }));
    windowShot("strumenti-formule", "frminizio",
               reopen(all, "frmtriangoli", [](Screen *s) -> QWidget * {
                   auto *e = static_cast<ExerciseScreen *>(s);
                   e->clickMain();
                   e->showFormulas();
                   return e->formulasWindow();
               }));
    // "Strumenti" as the teacher opens it for a pupil with some tools: the window, taken as it
    // shows over the progress page, then closed.
    windowShot("strumenti-finestra", "frmprogressi", [](Screen *page) -> QWidget * {
        auto *shot = new QLabel(page);
        shot->setObjectName(QStringLiteral("finestra"));
        QTimer::singleShot(0, [shot] {
            if (QWidget *d = QApplication::activeModalWidget()) {
                shot->setPixmap(d->grab());
                shot->resize(d->size());
                d->close();
            }
        });
        toolsdialog::ask(page, QStringLiteral("Giulia"),
                         tools::fromCode(QStringLiteral("read,slow,calculator,face:dyslexic"))
                             .value_or(tools::Tools{}));
        return shot;
    });
    // The progress page of a pupil who had the calculator for some checks.
    windowShot("strumenti-progressi", "frminizio",
               reopen(all + ",slow", "frmcerchio", [](Screen *s) {
                   // A history of this shot alone, the same in every variant.
                   stores().erase(all + QStringLiteral(",slow"));
                   history::setActive(pupilWith(all + QStringLiteral(",slow")));
                   s->close();
                   QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                   s = screens::open(QStringLiteral("frmcerchio"));
                   auto *e = static_cast<ExerciseScreen *>(s);
                   e->clickMain();
                   e->toggleCalculator();
                   for (int i = 0; i < e->boxCount(); ++i)
                       if (e->boxAt(i)->isVisible() && e->boxAt(i)->text().isEmpty())
                           e->boxAt(i)->setText(displayText(e->expectedAt(i)));
                   e->clickMain();
                   e->close();
                   QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                   return static_cast<QWidget *>(screens::open(QStringLiteral("frmprogressi")));
               }));
}
