#pragma once

#include "check.h"

#include <QList>
#include <QString>
#include <optional>

// How well a pupil knows one kind of figure, from the last events of that kind. A pure rule,
// so it is tested as a table of histories and the store only feeds it.
namespace history {

// The four levels, lowest first.
enum class Level { DaIniziare, InCorso, Bravo, Esperto };

// One event that counts for the level: a right first check is a success, a wrong check or a
// reveal a miss, a hint half a miss. A right check after a wrong one does not count: its
// exercise's wrong check already did.
enum class Outcome { RightFirst, Miss, Hint };

// What an event counts as: none for a right check after a wrong one.
std::optional<Outcome> outcomeOf(Verdict verdict, int eventNo);

// The rule looks at this many events of the kind, the newest ones.
inline constexpr int masteryWindow = 10;

// The level after `recent`, newest first; only the first masteryWindow are read.
//   "Da iniziare": fewer than 3 events;
//   "Esperto":     masteryWindow events with at most 1 miss;
//   "Bravo":       at least 5 right first checks and at most 3 misses;
//   "In corso":    anything else.
Level levelOf(const QList<Outcome> &recent);

// The level's name as the pupil reads it, in the language on show; and as written.
QString levelName(Level level);
const char *levelSource(Level level);

} // namespace history
