#pragma once

#include <QStringList>

class QWidget;

// The program's own questions, asked inside its window rather than in a window of their
// own: a box drawn over the page, centred on the window, that holds the keyboard until it
// is answered. Every desktop shows it over the window (a compositor may place a separate
// dialog anywhere), and the page beneath cannot be reached while it waits.
namespace question {

// Asks `text` under `title` inside the top-level window of `within`, with one button per
// entry of `buttons` (mnemonics allowed). Returns the index of the button chosen; Enter
// chooses the focused button (`defaultButton` at first), Esc chooses `escapeButton`, as
// does the window closing meanwhile.
int ask(QWidget *within, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton, int escapeButton);

} // namespace question
