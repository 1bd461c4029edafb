#pragma once

#include <QLocale>
#include <QString>

// Reading a page aloud ("Leggi"): the desktop's voices through Qt TextToSpeech (speech
// dispatcher on Linux, the system's voices on Windows). Without a voice for the program's
// language the button does not show, and nothing else changes.
namespace speech {

// What speaks; tests put in one that keeps what it was given.
class Engine {
public:
    virtual ~Engine() = default;
    virtual bool hasVoice(const QLocale &locale) = 0;
    // `rate` from -1 (slowest) to 1; 0 is the voice's normal pace.
    virtual void say(const QString &text, const QLocale &locale, double rate) = 0;
    virtual void stop() = 0;
};

// The engine in use: the desktop's, made at first use, unless a test set its own.
Engine *engine();
// Replaces the engine (not owned); nullptr goes back to the desktop's.
void setEngine(Engine *engine);

// Starts asking the desktop for its voices, beside the window (the program does as a screen
// opens for a pupil who reads aloud); a screen built before the answer comes has no voice.
void prepare();

// The locale of the program's language.
QLocale locale();
// Whether a voice reads the program's language.
bool available();
// Reads `text` in the program's language, slower with `slow`; a reading under way stops first.
void read(const QString &text, bool slow);
void stop();

} // namespace speech
