#pragma once

#include "ui/controls.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Screen;

// The rules reference: the index and the reference pages, each described by one
// entry of a table that the one page class (RulePage) reads.
namespace rules {

// The row of light-yellow buttons that moves between the pages of one section.
enum class SubRow { None, Triangles, Quadrilaterals, Polygons };

// How a text of a page looks.
enum class Look {
    Body,    // the page's text: bold sans, black, transparent
    Intro,   // the index's text: dark blue Comic on white, bordered
    Heading, // a red Comic heading, centred (the triangle-by-angles columns)
    List,    // a bordered list, one entry per line, filled when the page opens
    Formula, // a note in the formula frame, set like a formula
};

// Every text of the tables is UTF-8 Italian, marked for translation in the context "rules"
// and translated when its page is built (text() below).
struct Text {
    const char *name;
    Look look;
    controls::Place place;
    const char *text; // empty for lists
};

// A letter or measure label drawn over a picture, centred on (x, y) twips of the picture.
enum class Mark { Vertex, Measure, Angle };
struct Letter {
    const char *text;
    int x, y;
    Mark mark = Mark::Vertex;
};

struct Picture {
    const char *name;
    const char *svg; // under src/assets/pictures, without ".svg"
    controls::Place place;
    bool border = false;
    std::vector<Letter> letters = {};
    const char *spoken = nullptr; // what a screen reader says the picture shows
};

// One line of a formula column: a formula, or the word that joins two of them, which
// stands in regular weight.
struct Formula {
    Formula(const char *text, bool joining = false) : text(text), joining(joining) {}
    const char *text;
    bool joining;
};

// One column of the formula frame: a red heading and one formula per line under it.
struct Column {
    int x;
    const char *heading;
    std::vector<Formula> formulas;
    int formulaX = -1; // where the formulas stand when not under the heading
};

// The formula frame "Formule". Positions inside it are relative to the frame.
struct Frame {
    int top;
    int divider; // x of the dotted line between the perimeter and the area columns
    std::vector<Column> columns;
    int headingY = 480;
    std::vector<int> lines = {840, 1200};            // y of the formulas of a column
    std::vector<int> threeLines = {840, 1080, 1320}; // ...of a column with three
    std::vector<Text> notes = {};                    // e.g. what n.l. means
};

struct Page {
    const char *name;  // the screen's name, e.g. "frmregole"
    const char *title; // the title bar
    SubRow row;
    std::vector<const char *> disabled = {}; // buttons greyed on this page
    std::vector<Text> texts = {};
    std::vector<Picture> pictures = {};
    std::optional<Frame> frame = std::nullopt;
    // The two lists filled in the load step, one entry per line.
    std::vector<const char *> left = {}, right = {};
    const char *trianglesButton = "cmdtri"; // the index names its section button differently
};

// A navigation button of the section row (y 5760) or of a sub-page row (y 5280).
struct NavButton {
    const char *name, *caption;
    int x, width;
    const char *target;
};
const std::vector<NavButton> &sectionButtons();
const std::vector<NavButton> &subRowButtons(SubRow row);

// Every page of the reference, the index first.
const std::vector<Page> &pages();
QStringList pageNames();

// A text of the tables in the program's language.
QString text(const char *source);

// A page's list entries as shown: joined by CR LF, with no break after the last.
QString listText(const std::vector<const char *> &entries);

// A page's formulas for paper, in the program's language: a line per column of its frame,
// the heading before the formulas, in the frame's order (perimeter, its inverse formulas,
// area, its inverse formulas), then the frame's notes. A page without a frame gives its
// text instead (the fixed numbers' page: what the number is). Empty for a name that is no
// page.
QStringList formulaLines(const QString &page);

// Makes every page openable by its name.
void registerRulePages();
// The page of that name as a window of its own, for beside an exercise; nullptr for no page.
::Screen *besidePage(const QString &name);

} // namespace rules
