#pragma once

#include <QString>

// The columns of an export, shared by writing and reading it. The header is the same in
// every language: a file written in English imports into an Italian program and back. The
// first columns are for the teacher, in her language; the last ones, codes, are what an
// import reads, so translating the first ones never breaks a file.
namespace history::csv {

inline const char *const columns[] = {
    // For people: translated words, Italian numbers.
    "pupil", "date", "time", "figure", "kind", "pattern", "unit", "exercise", "attempt", "verdict",
    "seconds", "given", "expected", "typed", "wrong",
    // For the program: the pupil's identity, the figure's screen, the kind and the verdict as
    // the history keeps them, and the boxes (see boxesCode in csv.cpp); then whether the check
    // was made with the calculator on (1 or 0) and the pupil's tools (core/tools.h, empty for
    // none). Files written before the last two were added hold the columns before them.
    "pupil_id", "figure_code", "kind_code", "verdict_code", "boxes_code", "calculator_code",
    "tools_code"};

enum Column {
    cPupil,
    cDate,
    cTime,
    cFigure,
    cKind,
    cPattern,
    cUnit,
    cExercise,
    cAttempt,
    cVerdict,
    cSeconds,
    cGiven,
    cExpected,
    cTyped,
    cWrong,
    cPupilId,
    cFigureCode,
    cKindCode,
    cVerdictCode,
    cBoxesCode,
    cCalculatorCode,
    cToolsCode,
    columnCount
};
// The columns of the files written before the pupils' tools.
constexpr int columnCountBeforeTools = cCalculatorCode;

// A spreadsheet runs a cell that begins with one of these as a formula (a pupil named
// "=1+1"); such a cell is written after an apostrophe, which makes it text there. A cell
// that begins with an apostrophe gets one too, so reading can always take exactly one away.
inline bool needsApostrophe(const QString &cell) {
    if (cell.isEmpty()) return false;
    const QChar c = cell.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r' ||
           c == u'\'';
}
inline QString asText(const QString &cell) {
    return needsApostrophe(cell) ? u'\'' + cell : cell;
}
inline QString fromText(const QString &cell) {
    return cell.startsWith(u'\'') && needsApostrophe(cell.mid(1)) ? cell.mid(1) : cell;
}

} // namespace history::csv
