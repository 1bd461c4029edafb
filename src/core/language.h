#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The program's languages: Italian, its own, in which every text is written, and English.
// Numbers keep the exercise's own rules whatever the language.
namespace language {

enum class Language { Italian, English };

// "it" or "en", as --lang takes them and the translation files are named.
QString code(Language l);
std::optional<Language> fromCode(const QString &code);

// The language the desktop asks for: the first of the user's languages (most wanted first,
// as QLocale::uiLanguages() lists them) that the program has; Italian when it has none.
Language fromDesktop(const QStringList &uiLanguages);

// What --lang asks for in the raw arguments, read before the application exists.
struct Request {
    std::optional<Language> language; // none: the desktop decides
    QString problem;                  // a bad or missing value, as one line for the terminal
};
Request fromArguments(int argc, const char *const *argv);

// Puts the program's texts and Qt's own (dialog buttons, print preview, file dialog) into
// `l`, replacing the language installed before. Screens opened afterwards show it.
void install(Language l);
Language current();

// The locale for the words in dates (names of days), in the program's language.
QLocale wordsLocale();

// Texts marked for translation in one context, translated in the language of the moment.
QStringList translated(const char *context, std::span<const char *const> sources);

} // namespace language
