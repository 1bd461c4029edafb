#include "speech.h"

#include "core/language.h"

#ifdef FORMIVIA_SPEECH
#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>
#endif

namespace speech {

namespace {

// The slow pace: clearly slower, still a voice and not single syllables.
constexpr double slowRate = -0.4;

#ifdef FORMIVIA_SPEECH
class DesktopEngine : public Engine {
public:
    bool hasVoice(const QLocale &locale) override {
        if (!ready()) return false;
        const QList<QLocale> locales = tts_->availableLocales();
        for (const QLocale &l : locales)
            if (l.language() == locale.language()) return true;
        return false;
    }
    void say(const QString &text, const QLocale &locale, double rate) override {
        if (!ready()) return;
        tts_->stop();
        if (tts_->locale().language() != locale.language()) tts_->setLocale(locale);
        tts_->setRate(rate);
        tts_->say(text);
    }
    void stop() override {
        if (tts_) tts_->stop();
    }

private:
    bool ready() {
        // The application's child: it goes with the application, never after it.
        if (!tts_) tts_ = new QTextToSpeech(QCoreApplication::instance());
        return tts_->state() != QTextToSpeech::Error;
    }
    QPointer<QTextToSpeech> tts_;
};
#else
// A build without Qt TextToSpeech: no voice, no button.
class DesktopEngine : public Engine {
public:
    bool hasVoice(const QLocale &) override { return false; }
    void say(const QString &, const QLocale &, double) override {}
    void stop() override {}
};
#endif

Engine *chosen = nullptr;

} // namespace

Engine *engine() {
    if (chosen) return chosen;
    static DesktopEngine desktop;
    return &desktop;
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
