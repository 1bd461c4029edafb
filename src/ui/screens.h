#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Screen;
class QPushButton;
class QWidget;

// The screen operations every screen uses: open, close, go to another screen, end.
namespace screens {

// The names of the screens that others open (each screen's objectName); a figure's screen is
// named by its model (figures/table reads them), a rules page by the rules table.
namespace name {
inline constexpr char start[] = "frminizio";
inline constexpr char whoAreYou[] = "frmchisei";
inline constexpr char menu[] = "frmscelta";
inline constexpr char info[] = "frminfo";
inline constexpr char rules[] = "frmregole";
inline constexpr char progress[] = "frmprogressi";
inline constexpr char worksheet[] = "frmscheda";
} // namespace name

using Factory = std::function<Screen *()>;

// Makes a screen openable by its name (its objectName, e.g. name::menu).
void registerScreen(const QString &name, Factory factory);

// Every name registered so far, sorted.
QStringList registeredNames();

// Open: an open screen is only raised and activated; a closed one is built
// from its design, runs its load step, is shown and activated, then runs its activate step.
Screen *open(const QString &name);

// Go to: open the target first, then close `from`, so the target shows before `from` goes.
Screen *goTo(QWidget *from, const QString &name);

// The "Torna indietro" picture button at the bottom right of a page: back to the menu.
QPushButton *backToMenuButton(Screen *page, const QString &name = QStringLiteral("cmdesci"));

// Gives the keyboard back to the page on show in `window` when nothing of that page holds
// it (its focused control went away or out of reach while a question was asked): its first
// control in tab order, as when the page opened.
void keepKeyboardOnPage(QWidget *window);

// End: every window closes at once, without any step of any screen, and the run ends.
void endProgram();

// The open instance of a screen, or nullptr.
Screen *find(const QString &name);
QList<Screen *> openScreens();
// Every screen that exists, shown or not.
QList<Screen *> allScreens();

// Deletes whatever screens still exist; main calls it once the event loop has ended.
void destroyAll();

// What ending the program does after the windows are gone (quit the event loop by
// default); tests replace it to stay alive.
void setEndAction(std::function<void()> action);

// Called by every Screen when it is built.
void track(Screen *screen);

// The program's window, where the pages are shown: made at first use, unless `make` is false
// (then nullptr until it exists).
QWidget *window(bool make = true);

// The common window icon, made once.
QIcon windowIcon();

} // namespace screens
