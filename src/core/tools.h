#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// A pupil's compensatory tools, chosen by the teacher for that pupil: the page read aloud,
// a calculator and the formulas beside the exercise, a more readable text. All off is the
// program as it always was.
namespace tools {

enum class Face {
    Design,   // the design's own faces
    Plain,    // a plain sans with wider spacing
    Dyslexic, // OpenDyslexic
};

struct Tools {
    bool readAloud = false;
    bool slow = false; // read aloud slower than normal
    bool calculator = false;
    bool formulas = false;
    Face face = Face::Design;
    bool large = false; // a larger text size

    bool operator==(const Tools &) const = default;
    bool isDefault() const { return *this == Tools{}; }
};

// The tools as the history and the exports keep them: words of their own, the same in every
// language, empty for the defaults ("read,slow,calculator,formulas,face:plain,large").
QString toCode(const Tools &tools);
// The tools a code names; none when it is not one this program wrote. A word it does not
// know is left aside, so a later program's file still gives what this one knows.
std::optional<Tools> fromCode(QStringView code);

// The tools of whoever plays now: the program says where they come from (the history of
// the pupil chosen), the screens read them as they open. Without a source, the defaults.
Tools current();
void setSource(std::function<Tools()> source);

} // namespace tools
