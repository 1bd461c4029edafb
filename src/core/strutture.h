#pragma once

#include <QtGlobal>

// The two program-wide score counters. They live for the whole run and are
// never stored. They are 16 bits wide: a counter at its top value stays there
// rather than wrapping round to a negative number.
namespace strutture {

inline qint16 esatte = 0; // checks judged right
inline qint16 errate = 0; // checks judged wrong

inline void addOne(qint16 &counter) {
    if (counter < 32767) ++counter;
}

inline void reset() {
    esatte = 0;
    errate = 0;
}

} // namespace strutture
