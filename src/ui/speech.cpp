#include "speech.h"

#include "core/language.h"

#ifdef FORMIVIA_SPEECH
#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QTextToSpeech>
#include <QThread>
#endif

namespace speech {

namespace {

// The slow pace: clearly slower, still a voice and not single syllables.
constexpr double slowRate = -0.4;

#ifdef FORMIVIA_SPEECH
// Speech dispatcher can stop answering, and its library then waits for it for ever: the voice
// lives in a thread of its own, so the window never waits for it. What the voice can read is
// asked once, in that thread; until it answers, there is no voice.
class DesktopEngine : public Engine {
public:
    bool hasVoice(const QLocale &locale) override {
        start();
        const QMutexLocker lock(&mutex_);
        return languages_.contains(locale.language());
    }
    void say(const QString &text, const QLocale &locale, double rate) override {
        start();
        QMetaObject::invokeMethod(
            worker_,
            [this, text, locale, rate] {
                if (!tts_ || tts_->state() == QTextToSpeech::Error) return;
                tts_->stop();
                if (tts_->locale().language() != locale.language()) tts_->setLocale(locale);
                tts_->setRate(rate);
                tts_->say(text);
            },
            Qt::QueuedConnection);
    }
    void stop() override {
        if (!worker_) return;
        QMetaObject::invokeMethod(
            worker_,
            [this] {
                if (tts_) tts_->stop();
            },
            Qt::QueuedConnection);
    }

    // Asks the desktop for its voices, in the voice's thread.
    void start() {
        if (thread_ || !QCoreApplication::instance()) return;
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("formivia-speech"));
        worker_ = new QObject;
        worker_->moveToThread(thread_);
        thread_->start();
        QMetaObject::invokeMethod(
            worker_,
            [this] {
                tts_ = new QTextToSpeech(worker_);
                if (tts_->state() == QTextToSpeech::Error) return;
                QSet<QLocale::Language> found;
                for (const QLocale &l : tts_->availableLocales())
                    found.insert(l.language());
                const QMutexLocker lock(&mutex_);
                languages_ = found;
            },
            Qt::QueuedConnection);
        // At the program's end the thread stops if it can; one stuck in the dispatcher's
        // library is left to the end of the process rather than waited for.
        qAddPostRoutine([] { static_cast<DesktopEngine *>(desktop())->finish(); });
    }

    static Engine *desktop();

private:
    void finish() {
        if (!thread_) return;
        QMetaObject::invokeMethod(
            worker_, [this] { delete worker_; }, Qt::QueuedConnection);
        thread_->quit();
        if (thread_->wait(2000)) delete thread_;
        thread_ = nullptr;
    }

    QThread *thread_ = nullptr;
    QObject *worker_ = nullptr;
    QTextToSpeech *tts_ = nullptr; // in the voice's thread
    QMutex mutex_;
    QSet<QLocale::Language> languages_;
};

Engine *DesktopEngine::desktop() {
    static DesktopEngine engine;
    return &engine;
}
#else
// A build without Qt TextToSpeech: no voice, no button.
class DesktopEngine : public Engine {
public:
    bool hasVoice(const QLocale &) override { return false; }
    void say(const QString &, const QLocale &, double) override {}
    void stop() override {}
    void start() {}
    static Engine *desktop() {
        static DesktopEngine engine;
        return &engine;
    }
};
#endif

Engine *chosen = nullptr;

} // namespace

Engine *engine() {
    return chosen ? chosen : DesktopEngine::desktop();
}

void prepare() {
    if (!chosen) static_cast<DesktopEngine *>(DesktopEngine::desktop())->start();
}

void setEngine(Engine *e) {
    chosen = e;
}

QLocale locale() {
    return language::current() == language::Language::English
               ? QLocale(QLocale::English, QLocale::UnitedKingdom)
               : QLocale(QLocale::Italian, QLocale::Italy);
}

bool available() {
    return engine()->hasVoice(locale());
}

void read(const QString &text, bool slow) {
    engine()->say(text, locale(), slow ? slowRate : 0.0);
}

void stop() {
    engine()->stop();
}

} // namespace speech
