/*
 * Turns a pupil's recorded verdicts into the level shown for a kind. outcomeOf maps a verdict and
 * its event number to an Outcome or to none, levelOf scores a newest-first list of outcomes, and
 * levelSource and levelName give the level's text, as written and translated.
 */
#include "mastery.h"

#include <QCoreApplication>

namespace history {

std::optional<Outcome> outcomeOf(Verdict verdict, int eventNo) {
    switch (verdict) {
    case Verdict::Right:
        if (eventNo != 1) return std::nullopt;
        return Outcome::RightFirst;
    case Verdict::Hint:
        return Outcome::Hint;
    case Verdict::Wrong:
    case Verdict::Reveal:
        break;
    }
    return Outcome::Miss;
}

Level levelOf(const QList<Outcome> &recent) {
    const qsizetype events = std::min<qsizetype>(recent.size(), masteryWindow);
    int successes = 0;
    double misses = 0;
    for (qsizetype i = 0; i < events; ++i) {
        switch (recent[i]) {
        case Outcome::RightFirst:
            ++successes;
            break;
        case Outcome::Miss:
            misses += 1;
            break;
        case Outcome::Hint:
            misses += 0.5;
            break;
        }
    }
    if (events < 3) return Level::DaIniziare;
    // Esperto is tested before Bravo. Example: eight right first checks, one miss and one hint
    // give 1.5 misses, too many for Esperto, so the eight successes make it Bravo.
    if (events == masteryWindow && misses <= 1) return Level::Esperto;
    if (successes >= 5 && misses <= 3) return Level::Bravo;
    return Level::InCorso;
}

const char *levelSource(Level level) {
    switch (level) {
    case Level::DaIniziare:
        return QT_TRANSLATE_NOOP("history", "Da iniziare");
    case Level::InCorso:
        return QT_TRANSLATE_NOOP("history", "In corso");
    case Level::Bravo:
        return QT_TRANSLATE_NOOP("history", "Bravo");
    case Level::Esperto:
        break;
    }
    // Esperto is returned after the switch so that every path returns a string.
    return QT_TRANSLATE_NOOP("history", "Esperto");
}

QString levelName(Level level) {
    return QCoreApplication::translate("history", levelSource(level));
}

} // namespace history
