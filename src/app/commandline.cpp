#include "commandline.h"

#include "core/language.h"
#include "worksheet/sheet.h"
#include "worksheet/sheetwriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTranslator>
#include <cstdio>

namespace commandline {

namespace {

// The texts of this file, in the translation context of "commandline".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(commandline)
};

// The parser's own words (usage line, headings, its error messages) in Italian.
class ParserWords : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override {
        if (qstrcmp(context, "QCommandLineParser") != 0) return QString();
        static const QHash<QString, QString> words{
            {QStringLiteral("Usage: %1"), QStringLiteral("Uso: %1")},
            {QStringLiteral("Options:"), QStringLiteral("Opzioni:")},
            {QStringLiteral("Arguments:"), QStringLiteral("Argomenti:")},
            {QStringLiteral("[options]"), QStringLiteral("[opzioni]")},
            {QStringLiteral("Unknown option '%1'."), QStringLiteral("opzione sconosciuta '%1'.")},
            {QStringLiteral("Unknown options: %1."), QStringLiteral("opzioni sconosciute: %1.")},
            {QStringLiteral("Missing value after '%1'."),
             QStringLiteral("manca il valore dopo '%1'.")},
            {QStringLiteral("Unexpected value after '%1'."),
             QStringLiteral("valore inatteso dopo '%1'.")},
        };
        return words.value(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

void say(FILE *stream, const QString &line) {
    std::fputs(qPrintable(line + u'\n'), stream);
    std::fflush(stream);
}

int bad(QString why) {
    if (why.endsWith(u'.')) why.chop(1);
    say(stderr, Text::tr("formivia: %1 (formivia --help elenca le opzioni)").arg(why));
    return BadUsage;
}

// Qt's own notes (a missing runtime folder of the offscreen platform, ...) are no business
// of a teacher writing a sheet: the command line answers in one line of its own.
void quietQt(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) say(stderr, message);
}

QString figureWords() {
    QStringList words;
    for (int i = 0; i < worksheet::figureCount; ++i)
        words.append(worksheet::figureWord(worksheet::Figure(i)));
    return words.join(QStringLiteral(", "));
}

// A whole number in [low, high] written with digits only, or nothing.
std::optional<quint64> wholeNumber(const QString &text, quint64 low, quint64 high) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 12) return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    const quint64 v = t.toULongLong();
    if (v < low || v > high) return std::nullopt;
    return v;
}

// Why a file cannot be written there, in the teacher's words, before any work is done.
QString unwritable(const QString &path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString shown = QDir::toNativeSeparators(path);
    if (file.fileName().isEmpty() || file.isDir())
        return Text::tr("%1 è una cartella, non un file.").arg(shown);
    if (!folder.exists())
        return Text::tr("non posso scrivere %1: la cartella %2 non esiste.")
            .arg(shown, QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return Text::tr("non posso scrivere %1: %2 non è una cartella.")
            .arg(shown, QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return Text::tr("non posso scrivere %1: la cartella non si può modificare.").arg(shown);
    if (file.exists() && !file.isWritable())
        return Text::tr("non posso scrivere %1: il file è protetto dalla scrittura.").arg(shown);
    return QString();
}

} // namespace

bool wanted(int argc, const char *const *argv) {
    // Qt's own options, which the application takes for itself: with a value, then without.
    static const QSet<QByteArray> withValue{"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "geometry",
                                            "qwindowicon",
                                            "icon",
                                            "qwindowtitle",
                                            "title",
                                            "style",
                                            "stylesheet",
                                            "session",
                                            "display",
                                            "name",
                                            "qmljsdebugger",
                                            "fontengine",
                                            "visual",
                                            "ncols",
                                            "cmap",
                                            "im",
                                            "inputstyle",
                                            "dialogs"};
    static const QSet<QByteArray> flags{"reverse", "widgetcount", "nograb",
                                        "dograb",  "sync",        "testability"};
    for (int i = 1; i < argc; ++i) {
        QByteArray a(argv[i]);
        if (!a.startsWith('-')) return true; // a bare word
        const bool doubleDash = a.startsWith("--");
        a = a.mid(doubleDash ? 2 : 1);
        const qsizetype equals = a.indexOf('=');
        const QByteArray name = equals < 0 ? a : a.left(equals);
        // The program's language opens the window too; only --lang is ours.
        if (name == "lang" && doubleDash) {
            if (equals < 0) ++i; // its value is the next argument
            continue;
        }
        if (withValue.contains(name)) {
            if (equals < 0) ++i; // its value is the next argument
        } else if (!flags.contains(name)) {
            return true; // ours, or unknown: the command line answers either way
        }
    }
    return false;
}

void prepare() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQt);
}

int run(const QStringList &arguments) {
    // Qt's own parser words in Italian, unless the program speaks English.
    static ParserWords words;
    if (language::current() == language::Language::Italian)
        QCoreApplication::installTranslator(&words);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("Formivia! esercizi di geometria piana. Con le opzioni qui sotto scrive una "
                 "scheda di esercizi con le soluzioni in un file PDF, senza aprire finestre."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Text::tr("Mostra questo aiuto."));
    const QCommandLineOption figures(
        QStringLiteral("scheda"),
        Text::tr("Le figure degli esercizi, separate da virgole: %1 (tutte, se manca).")
            .arg(figureWords()),
        Text::tr("figure"));
    const QCommandLineOption count(QStringLiteral("esercizi"),
                                   Text::tr("Quanti esercizi, da %1 a %2 (10, se manca).")
                                       .arg(worksheet::minExercises)
                                       .arg(worksheet::maxExercises),
                                   Text::tr("numero"));
    const QCommandLineOption seed(
        QStringLiteral("seme"),
        Text::tr("Il seme, da 0 a %1: con le stesse figure e lo stesso numero "
                 "di esercizi rifà la stessa scheda (a caso, se manca).")
            .arg(worksheet::maxSeed),
        Text::tr("numero"));
    const QCommandLineOption paper(QStringLiteral("formato"),
                                   Text::tr("Il formato della carta: A4 o Letter (A4, se manca)."),
                                   Text::tr("carta"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        Text::tr("Il file PDF da scrivere (se c'è già, viene sostituito)."), Text::tr("file"));
    // Read and put in place before the application started (language::fromArguments).
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        Text::tr("La lingua del programma e della scheda: it o en (quella del desktop, se "
                 "manca)."),
        Text::tr("lingua"));
    parser.addOption(help);
    parser.addOptions({figures, count, seed, paper, output, lang});

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) return bad(parser.errorText());
        const QString &name = unknown.first();
        return bad(Text::tr("opzione sconosciuta '%1%2'")
                       .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    if (parser.isSet(help)) {
        say(stdout, parser.helpText().trimmed());
        return Done;
    }
    if (!parser.positionalArguments().isEmpty())
        return bad(Text::tr("argomento inatteso '%1'.").arg(parser.positionalArguments().first()));

    worksheet::Options options;
    if (parser.isSet(figures)) {
        for (const QString &word : parser.value(figures).split(u',')) {
            const auto figure = worksheet::figureFromWord(word);
            if (!figure)
                return bad(Text::tr("figura sconosciuta '%1': scegli fra %2.")
                               .arg(word.trimmed(), figureWords()));
            options.figures.append(*figure);
        }
    } else {
        for (int i = 0; i < worksheet::figureCount; ++i)
            options.figures.append(worksheet::Figure(i));
    }
    if (parser.isSet(count)) {
        const auto n =
            wholeNumber(parser.value(count), worksheet::minExercises, worksheet::maxExercises);
        if (!n)
            return bad(Text::tr("--esercizi vuole un numero intero da %1 a %2, non '%3'.")
                           .arg(worksheet::minExercises)
                           .arg(worksheet::maxExercises)
                           .arg(parser.value(count)));
        options.count = int(*n);
    }
    if (parser.isSet(seed)) {
        const auto s = wholeNumber(parser.value(seed), 0, worksheet::maxSeed);
        if (!s)
            return bad(Text::tr("--seme vuole un numero intero da 0 a %1, non '%2'.")
                           .arg(worksheet::maxSeed)
                           .arg(parser.value(seed)));
        options.seed = *s;
    } else {
        options.seed = worksheet::newSeed();
    }
    if (parser.isSet(paper)) {
        const QString p = parser.value(paper).trimmed();
        if (p.compare(QStringLiteral("A4"), Qt::CaseInsensitive) == 0)
            options.paper = QPageSize::A4;
        else if (p.compare(QStringLiteral("Letter"), Qt::CaseInsensitive) == 0)
            options.paper = QPageSize::Letter;
        else
            return bad(Text::tr("--formato vuole A4 o Letter, non '%1'.").arg(p));
    }
    if (!parser.isSet(output) || parser.value(output).trimmed().isEmpty())
        return bad(Text::tr("manca --output, il file PDF da scrivere."));
    const QString path = parser.value(output);

    // A path that cannot take the file is told before any exercise is built.
    if (const QString why = unwritable(path); !why.isEmpty()) {
        say(stderr, Text::tr("formivia: %1").arg(why));
        return WriteFailed;
    }
    const worksheet::Sheet sheet = worksheet::build(options);
    if (const QString why = worksheet::writePdf(sheet, path); !why.isEmpty()) {
        say(stderr, Text::tr("formivia: %1").arg(why));
        return WriteFailed;
    }
    say(stdout, Text::tr("Scheda scritta in %1: %2 esercizi (%3), seme %4.")
                    .arg(QDir::toNativeSeparators(path))
                    .arg(sheet.exercises.size())
                    .arg(worksheet::figureList(sheet.figures))
                    .arg(options.seed));
    return Done;
}

} // namespace commandline
