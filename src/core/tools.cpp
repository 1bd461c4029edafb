/*
 * Writes a set of tool switches as a comma-separated word code and reads such a code back, and
 * hands out the current switches from a provider that setSource replaces.
 */
#include "tools.h"

#include <QStringList>

namespace tools {

namespace {

std::function<Tools()> &source() {
    // Empty until setSource is called; until then current gives a default Tools.
    static std::function<Tools()> s;
    return s;
}

// Longer than any code this program writes: a field of a file is never trusted to be short.
constexpr qsizetype longestCode = 200;

} // namespace

QString toCode(const Tools &t) {
    QStringList words;
    if (t.readAloud) words << QStringLiteral("read");
    // Slow is written only alongside read, matching fromCode, which drops slow when read is
    // absent.
    if (t.readAloud && t.slow) words << QStringLiteral("slow");
    if (t.calculator) words << QStringLiteral("calculator");
    if (t.formulas) words << QStringLiteral("formulas");
    if (t.face == Face::Plain) words << QStringLiteral("face:plain");
    if (t.face == Face::Dyslexic) words << QStringLiteral("face:dyslexic");
    if (t.large) words << QStringLiteral("large");
    return words.join(u',');
}

// An empty code gives the defaults. An overlong code, any character other than a-z and ':', or an
// empty word as in "read,,large" rejects the whole code, while well-formed unknown words are
// ignored.
std::optional<Tools> fromCode(QStringView code) {
    Tools t;
    if (code.isEmpty()) return t;
    if (code.size() > longestCode) return std::nullopt;
    for (QStringView word : code.split(u',')) {
        for (QChar c : word)
            if (!((c >= u'a' && c <= u'z') || c == u':')) return std::nullopt;
        if (word == u"read")
            t.readAloud = true;
        else if (word == u"slow")
            t.slow = true;
        else if (word == u"calculator")
            t.calculator = true;
        else if (word == u"formulas")
            t.formulas = true;
        else if (word == u"face:plain")
            t.face = Face::Plain;
        else if (word == u"face:dyslexic")
            t.face = Face::Dyslexic;
        else if (word == u"large")
            t.large = true;
        else if (word.isEmpty())
            return std::nullopt;
    }
    if (!t.readAloud) t.slow = false;
    return t;
}

Tools current() {
    return source() ? source()() : Tools{};
}

void setSource(std::function<Tools()> s) {
    source() = std::move(s);
}

} // namespace tools
