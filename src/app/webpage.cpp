#include "webpage.h"

#include "history/store.h"
#include "ui/design.h"
#include "ui/mainwindow.h"
#include "ui/question.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <emscripten.h>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(webpage)
};

enum Storage { Kept = 0, Refused = 1, ElsewhereOpen = 2, Full = 3 };
int storage = Kept;
bool told = false;

// Mounts the browser's storage on `folder` and reads the history back from it. The page
// holds a lock named for the history as long as it is open: a second tab of the site finds
// it taken (for two seconds) and keeps its history in memory, so the two never write over each
// other's file (each tab copies the whole folder to the storage, the last copy would win). After
// each write of the history (Module.formiviaWritten, called from its commits) the folder is copied
// to the storage once the commit has ended; a failure is reported once.
// clang-format off
EM_ASYNC_JS(int, mountHistory, (const char *folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    if (typeof navigator !== "undefined" && navigator.locks) {
        // A page being reloaded lets go of the lock as it goes: a moment's wait for it.
        const owner = await new Promise(resolve => {
            const wait = typeof AbortSignal.timeout === "function" ? AbortSignal.timeout(2000)
                                                                    : undefined;
            navigator.locks.request("formivia-history", { signal: wait }, lock => {
                resolve(true);
                return new Promise(() => {}); // held until the page goes
            }).catch(e => resolve(!(e && (e.name === "AbortError" || e.name === "TimeoutError"))));
        });
        if (!owner) return 2;
    }
    FS.mount(IDBFS, {}, path);
    const failed = await new Promise(done => {
        try {
            FS.syncfs(true, err => done(err));
        } catch (e) {
            done(e);
        }
    });
    if (failed) return 1;
    let busy = false, again = false, dead = false;
    const sync = () => {
        busy = true;
        again = false;
        FS.syncfs(false, err => {
            busy = false;
            if (err) {
                dead = true;
                const error = err.target && err.target.error ? err.target.error : err;
                const name = String((error && error.name) || "");
                Module._formivia_storage_failed(name.indexOf("Quota") >= 0 ? 3 : 1);
            } else if (again) {
                setTimeout(sync, 0);
            }
        });
    };
    Module.formiviaWritten = () => {
        if (dead) return;
        if (busy) {
            again = true;
            return;
        }
        if (!again) {
            again = true;
            setTimeout(sync, 0);
        }
    };
    return 0;
});
// clang-format on

QString message(int what) {
    switch (what) {
    case Refused:
        return Text::tr("Questo browser non lascia salvare la storia dei tuoi esercizi: puoi "
                        "giocare lo stesso, ma la prossima volta non la ritroverai.");
    case Full:
        return Text::tr("Lo spazio del browser è pieno: la storia dei tuoi esercizi non si salva "
                        "più. Puoi continuare a giocare.");
    case ElsewhereOpen:
        return Text::tr("Formivia è aperto anche in un'altra scheda, che salva la storia. Qui "
                        "puoi giocare, ma i controlli di questa scheda non restano nella storia.");
    default:
        return {};
    }
}

void tell(int what) {
    if (what == Kept || told) return;
    told = true;
    // Asked from the event loop, never from inside the browser's callback.
    QTimer::singleShot(0, qApp, [what] {
        if (MainWindow *w = MainWindow::existing())
            question::ask(w, Text::tr("La storia"), message(what), {Text::tr("OK")}, 0, 0);
    });
}

// Over the whole window while it is taller than wide on a phone's width: the screens are
// drawn for a landscape page and would be too small to touch.
class TurnNotice : public QLabel {
public:
    explicit TurnNotice(QWidget *window) : QLabel(window) {
        setObjectName(QStringLiteral("giraschermo"));
        setText(Text::tr("Gira il telefono in orizzontale: Formivia si usa con lo schermo "
                         "largo."));
        setAccessibleName(text());
        setWordWrap(true);
        setAlignment(Qt::AlignCenter);
        setMargin(24);
        setAutoFillBackground(true);
        QPalette pal = window->palette();
        pal.setColor(QPalette::Window, design::background());
        pal.setColor(QPalette::WindowText, Qt::black);
        setPalette(pal);
        setFont(design::sans(16, true));
        hide();
        window->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) follow();
        return false;
    }

private:
    void follow() {
        QWidget *window = parentWidget();
        const bool upright = window->height() > window->width() && window->width() < 600;
        setGeometry(window->rect());
        setVisible(upright);
        if (upright) raise();
    }
};

// Notes in the page when the window's paints end: the first one (formiviaPainted) and the
// latest with their count, read by the page's benchmark (bench/run.sh, through
// scripts/web-test.sh --bench) and its tests. One note per pass, however many widgets paint.
class PaintNotes : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                // clang-format off
                EM_ASM({
                    const now = performance.now();
                    if (globalThis.formiviaPainted === undefined) globalThis.formiviaPainted = now;
                    globalThis.formiviaPaintedAt = now;
                    globalThis.formiviaPaintCount = (globalThis.formiviaPaintCount || 0) + 1;
                });
                // clang-format on
            });
        }
        return false;
    }

private:
    bool pending_ = false;
};

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void formivia_storage_failed(int what) {
    storage = what;
    tell(what);
}

namespace webpage {

QString historyFolder() {
    const QString folder = history::Store::defaultFolder();
    storage = mountHistory(folder.toUtf8().constData());
    // Another tab keeps the real one: this one's history lives in memory only.
    if (storage == ElsewhereOpen) return QStringLiteral("/tmp/formivia-history");
    return folder;
}

void start() {
    MainWindow *w = MainWindow::instance();
    // The page is the window: no frame to drag, the whole page filled.
    w->setWindowFlag(Qt::FramelessWindowHint);
    w->showFullScreen();
    new TurnNotice(w);
    qApp->installEventFilter(new PaintNotes(qApp));
    tell(storage);
}

} // namespace webpage
