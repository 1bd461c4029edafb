#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace language {

namespace {

Language installed = Language::Italian;

// Both live as long as the application that holds them.
QPointer<QTranslator> &ownTexts() {
    static QPointer<QTranslator> t;
    return t;
}
QPointer<QTranslator> &qtTexts() {
    static QPointer<QTranslator> t;
    return t;
}

QTranslator *fresh(QPointer<QTranslator> &slot) {
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    slot = new QTranslator(QCoreApplication::instance());
    return slot;
}

} // namespace

QString code(Language l) {
    return l == Language::English ? QStringLiteral("en") : QStringLiteral("it");
}

std::optional<Language> fromCode(const QString &text) {
    const QString c = text.trimmed().toLower();
    if (c == QLatin1String("it")) return Language::Italian;
    if (c == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

Language fromDesktop(const QStringList &uiLanguages) {
    for (const QString &tag : uiLanguages) {
        // "en-GB", "it_IT", "de": the language is the part before the region.
        const QString lang = tag.section(u'-', 0, 0).section(u'_', 0, 0);
        if (const auto l = fromCode(lang)) return *l;
    }
    return Language::Italian;
}

Request fromArguments(int argc, const char *const *argv) {
    // The one line when the value is wrong stays in the program's own language: the
    // language asked for is exactly what cannot be trusted here.
    const QString help = QStringLiteral(" (formivia --help elenca le opzioni)");
    Request r;
    bool seen = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        QString value;
        if ((a == "--lang" || a.startsWith("--lang=")) && seen) {
            // Two languages asked for: neither can be trusted to be the one meant.
            r.language.reset();
            r.problem = QStringLiteral("formivia: l'opzione '--lang' è ripetuta") + help;
            return r;
        }
        if (a == "--lang") {
            if (i + 1 >= argc) {
                r.problem = QStringLiteral("formivia: manca il valore dopo '--lang'") + help;
                return r;
            }
            value = QString::fromLocal8Bit(argv[++i]);
        } else if (a.startsWith("--lang=")) {
            value = QString::fromLocal8Bit(a.mid(7));
        } else {
            continue;
        }
        seen = true;
        r.language = fromCode(value);
        if (!r.language) {
            r.problem =
                QStringLiteral("formivia: --lang vuole it o en, non '%1'").arg(value) + help;
            return r;
        }
    }
    return r;
}

void install(Language l) {
    const QString c = code(l);
    // Qt's own first: a translator installed later is asked first, so the program's
    // words win where both have one. The Windows build carries Qt's texts inside.
    QTranslator *qt = fresh(qtTexts());
    const QString qtFile = QStringLiteral("qtbase_") + c;
    if (qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(qtFile, QStringLiteral(":/qt-translations")))
        QCoreApplication::installTranslator(qt);
    // Italian needs only the plural forms of the texts that count something.
    QTranslator *own = fresh(ownTexts());
    if (own->load(QStringLiteral(":/i18n/formivia_") + c))
        QCoreApplication::installTranslator(own);
    else
        qWarning("Formivia: the %s texts are missing from the program", qPrintable(c));
    installed = l;
}

Language current() {
    return installed;
}

QLocale wordsLocale() {
    return installed == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                          : QLocale(QLocale::Italian, QLocale::Italy);
}

QStringList translated(const char *context, std::span<const char *const> sources) {
    QStringList texts;
    for (const char *source : sources)
        texts.append(QCoreApplication::translate(context, source));
    return texts;
}

} // namespace language
