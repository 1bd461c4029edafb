#pragma once

#include "language.h"

#include <QString>

// Numbers and units as words, for reading a page aloud: a voice reads "32,5 cmq" as
// "trentadue virgola cinque centimetri quadrati", never as letters.
namespace spoken {

// A number as the program writes or reads it ("32,5", "1.207", "-4", "1e3" is not one) in
// words of `l`; the text as it was when it is no number.
QString number(const QString &text, language::Language l);
// "32,5" with its unit ("cm", as drawUnit gives it), square for an area, in words.
QString measure(const QString &text, const QString &unit, bool square, language::Language l);

} // namespace spoken
