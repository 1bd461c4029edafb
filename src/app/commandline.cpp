#include "commandline.h"

#include "core/language.h"
#include "history/server.h"
#include "history/store.h"
#include "worksheet/sheet.h"
#include "worksheet/sheetwriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// Where the sheet goes. Only a regular file is written beside its place and renamed over
// it; a pipe or a device (standard output, /dev/null) takes the PDF as it is made, since
// renaming over one would replace it with a file. Anything else is refused.
struct Target {
    enum Kind { File, Stream, Refused } kind = Refused;
    QString path; // for a file: where it is written (a link's target); for a stream: opened
    QString why;  // when refused
};

#ifndef Q_OS_WIN
using StatBuf = struct stat;

// Whether `st` is the program's own standard output (/dev/stdout, /proc/self/fd/1):
// that is written through the descriptor the program has, which a user may not be
// allowed to open again.
bool isStdout(const StatBuf &st) {
    StatBuf out{};
    return ::fstat(STDOUT_FILENO, &out) == 0 && out.st_dev == st.st_dev &&
           out.st_ino == st.st_ino && out.st_rdev == st.st_rdev;
}
#endif

Target targetOf(const QString &path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (path == QStringLiteral("-")) return {Target::Stream, path, {}};
#ifndef Q_OS_WIN
    const QByteArray name = QFile::encodeName(path);
    StatBuf link{}, st{};
    if (::lstat(name.constData(), &link) == 0) {
        if (::stat(name.constData(), &st) != 0)
            return {Target::Refused, path,
                    Text::tr("%1 è un collegamento a un file che non c'è.").arg(shown)};
        if (S_ISREG(st.st_mode)) {
            // Through a link the file it points to is replaced, and the link stays.
            const QString real = QFileInfo(path).canonicalFilePath();
            if (const QString why = unwritable(real); !why.isEmpty())
                return {Target::Refused, path, why};
            return {Target::File, real, {}};
        }
        if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || isStdout(st))
            return {Target::Stream, path, {}};
        if (S_ISDIR(st.st_mode))
            return {Target::Refused, path, Text::tr("%1 è una cartella, non un file.").arg(shown)};
        return {Target::Refused, path,
                Text::tr("%1 non è un file: la scheda va in un file, in una pipe o in - (lo "
                         "standard output).")
                    .arg(shown)};
    }
#endif
    if (const QString why = unwritable(path); !why.isEmpty()) return {Target::Refused, path, why};
    return {Target::File, path, {}};
}

// Opens a stream target for writing, never creating or replacing anything; `toStdout`
// tells whether it is the standard output, where the one line then must not go.
QString openStream(const QString &path, QFile *file, bool *toStdout) {
    const QString shown = QDir::toNativeSeparators(path);
    const auto failed = [&](const QString &why) {
        return Text::tr("non posso scrivere %1: %2").arg(shown, why);
    };
#ifndef Q_OS_WIN
    StatBuf named{};
    if (path == QStringLiteral("-") ||
        (::stat(QFile::encodeName(path).constData(), &named) == 0 && isStdout(named))) {
        *toStdout = true;
        return file->open(STDOUT_FILENO, QIODevice::WriteOnly) ? QString()
                                                               : failed(file->errorString());
    }
    // No O_CREAT: a pipe or a device that went away meanwhile is not made a file here.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(QString::fromLocal8Bit(std::strerror(errno)));
    StatBuf st{};
    if (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        ::close(fd);
        return Text::tr("%1 non è un file: la scheda va in un file, in una pipe o in - (lo "
                        "standard output).")
            .arg(shown);
    }
    *toStdout = isStdout(st);
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(file->errorString());
    }
    return QString();
#else
    // Only "-" streams here.
    *toStdout = true;
    _setmode(_fileno(stdout), _O_BINARY); // a PDF, not text
    return file->open(stdout, QIODevice::WriteOnly) ? QString() : failed(file->errorString());
#endif
}

} // namespace

namespace {

// --server, --set-up and --send-local: one line on what was done, or the one sentence why
// not, and then nothing has changed.
int runServer(const std::optional<QString> &given, bool setUp, bool sendLocal) {
    if (setUp && sendLocal) return bad(Text::tr("--set-up e --send-local vanno lanciati a parte"));
    const QString text = given.value_or(history::server::saved());
    if (text.trimmed().isEmpty()) {
        if (setUp || sendLocal) return bad(Text::tr("manca --server, il server della classe"));
        history::server::save(QString());
        say(stdout, Text::tr("Da ora Formivia usa la storia di questo computer."));
        return Done;
    }
    QString problem;
    const std::optional<history::server::Address> address = history::server::parse(text, &problem);
    if (!address) {
        say(stderr, Text::tr("formivia: %1").arg(problem));
        return BadUsage;
    }
    if (setUp) {
        QString done;
        if (const QString why = history::server::setUp(*address, &done); !why.isEmpty()) {
            say(stderr, Text::tr("formivia: %1").arg(why));
            return WriteFailed;
        }
        say(stdout, done);
        return Done;
    }
    if (sendLocal) {
        history::Store store(history::Store::defaultFolder());
        store.useServer(*address);
        int added = 0, already = 0, pupils = 0;
        QString error;
        if (!store.sendLocal(&added, &already, &pupils, &error)) {
            say(stderr, Text::tr("formivia: %1").arg(error));
            return WriteFailed;
        }
        say(stdout, Text::tr("Storia di questo computer mandata a %1: %n controlli nuovi, %2 "
                             "c'erano già, %3 alunni.",
                             nullptr, added)
                        .arg(address->shown)
                        .arg(already)
                        .arg(pupils));
        return Done;
    }
    history::server::Link link(*address);
    if (!link.ready()) {
        say(stderr, Text::tr("formivia: %1").arg(link.problem()));
        return WriteFailed;
    }
    history::server::save(address->shown);
    say(stdout, address->plain
                    ? Text::tr("Da ora Formivia usa la storia della classe sul server %1 "
                               "(connessione non cifrata: sslmode=disable).")
                          .arg(address->shown)
                    : Text::tr("Da ora Formivia usa la storia della classe sul server %1.")
                          .arg(address->shown));
    return Done;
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
    // A sheet needs fonts, not a screen. Windows' own platform needs none either, and it is
    // the only one the Windows build carries.
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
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
    const QCommandLineOption rows(
        QStringLiteral("file"),
        Text::tr("Quante file: 1, o 2 per la fila A e la fila B, con gli stessi tipi di "
                 "esercizi e numeri diversi, una dopo l'altra nello stesso PDF, ognuna con le "
                 "sue soluzioni (1, se manca)."),
        Text::tr("numero"));
    const QCommandLineOption facilitated(
        QStringLiteral("facilitata"),
        Text::tr("La scheda facilitata: testo più grande, meno esercizi per pagina e le "
                 "formule sotto ogni esercizio; gli esercizi sono quelli della scheda "
                 "con lo stesso seme."));
    const QCommandLineOption output(
        QStringLiteral("output"),
        Text::tr("Il file PDF da scrivere (se c'è già, viene sostituito); - per lo "
                 "standard output."),
        Text::tr("file"));
    // Read and put in place before the application started (language::fromArguments).
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        Text::tr("La lingua del programma e della scheda: it o en (quella del desktop, se "
                 "manca)."),
        Text::tr("lingua"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     Text::tr("Mostra la versione del programma."));
    const QCommandLineOption server(
        QStringLiteral("server"),
        Text::tr("Il server PostgreSQL della classe: il nome di un servizio (pg_service.conf) o "
                 "un indirizzo postgresql:// senza password. Da solo, lo prova e lo ricorda: da "
                 "allora la storia è quella della classe sul server; \"\" torna alla storia di "
                 "questo computer."),
        Text::tr("servizio"));
    const QCommandLineOption setUp(
        QStringLiteral("set-up"),
        Text::tr("Con --server: prepara il server (le tabelle e i ruoli formivia_alunni e "
                 "formivia_insegnante); da lanciare come amministratore del database."));
    const QCommandLineOption sendLocal(
        QStringLiteral("send-local"),
        Text::tr("Manda al server della classe la storia di questo computer, una volta sola: "
                 "gli alunni si ritrovano per nome."));
    parser.addOption(help);
    parser.addOptions({figures, count, seed, paper, rows, facilitated, output, lang, version,
                       server, setUp, sendLocal});

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) return bad(parser.errorText());
        const QString &name = unknown.first();
        return bad(Text::tr("opzione sconosciuta '%1%2'")
                       .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    // Given twice, an option has no one value the teacher surely meant.
    for (const QCommandLineOption &o : {figures, count, seed, paper, rows, output, lang, server})
        if (parser.values(o).size() > 1)
            return bad(Text::tr("l'opzione '--%1' è ripetuta").arg(o.names().constFirst()));
    if (parser.isSet(help)) {
        say(stdout, parser.helpText().trimmed());
        return Done;
    }
    if (parser.isSet(version)) {
        say(stdout, QStringLiteral("Formivia " FORMIVIA_VERSION));
        return Done;
    }
    if (!parser.positionalArguments().isEmpty())
        return bad(Text::tr("argomento inatteso '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(server) || parser.isSet(setUp) || parser.isSet(sendLocal)) {
        for (const QCommandLineOption &o : {figures, count, seed, paper, output})
            if (parser.isSet(o))
                return bad(Text::tr("'--%1' non va insieme alle opzioni del server")
                               .arg(o.names().constFirst()));
        return runServer(parser.isSet(server) ? std::optional(parser.value(server)) : std::nullopt,
                         parser.isSet(setUp), parser.isSet(sendLocal));
    }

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
    if (parser.isSet(rows)) {
        const auto n = wholeNumber(parser.value(rows), 1, 2);
        // "--file scheda.pdf" is a likely slip: the file to write has an option of its own.
        if (!n)
            return bad(Text::tr("--file vuole 1 o 2 (le file della scheda), non '%1'; il file "
                                "PDF si sceglie con --output.")
                           .arg(parser.value(rows)));
        options.twoRows = *n == 2;
    }
    options.facilitated = parser.isSet(facilitated);
    if (!parser.isSet(output) || parser.value(output).trimmed().isEmpty())
        return bad(Text::tr("manca --output, il file PDF da scrivere."));
    const QString path = parser.value(output);

    // A place that cannot take the file is told before any exercise is built.
    const Target target = targetOf(path);
    if (target.kind == Target::Refused) {
        say(stderr, Text::tr("formivia: %1").arg(target.why));
        return WriteFailed;
    }
    const QList<worksheet::Sheet> sheets = worksheet::buildAll(options);
    const worksheet::Sheet &sheet = sheets.constFirst();
    bool toStdout = false;
    if (target.kind == Target::File) {
        if (const QString why = worksheet::writePdf(sheets, target.path); !why.isEmpty()) {
            say(stderr, Text::tr("formivia: %1").arg(why));
            return WriteFailed;
        }
    } else {
#ifndef Q_OS_WIN
        // A reader that goes away is a failed write, told as one, not a silent end.
        std::signal(SIGPIPE, SIG_IGN);
#endif
        QFile stream;
        QString why = openStream(target.path, &stream, &toStdout);
        if (why.isEmpty())
            why = worksheet::streamPdf(sheets, stream, QDir::toNativeSeparators(path));
        if (!why.isEmpty()) {
            say(stderr, Text::tr("formivia: %1").arg(why));
            return WriteFailed;
        }
    }
    const QString figureList = worksheet::figureList(sheet.figures);
    const QString seedText = QString::number(options.seed);
    const int exercises = int(sheet.exercises.size());
    // With the PDF on the standard output, the line goes where it cannot spoil it.
    if (options.twoRows && toStdout)
        say(stderr, Text::tr("Fila A e fila B scritte sullo standard output: %n esercizi "
                             "ciascuna (%1), seme %2.",
                             nullptr, exercises)
                        .arg(figureList, seedText));
    else if (options.twoRows)
        say(stdout, Text::tr("Fila A e fila B scritte in %1: %n esercizi ciascuna (%2), seme %3.",
                             nullptr, exercises)
                        .arg(QDir::toNativeSeparators(path), figureList, seedText));
    else if (toStdout)
        say(stderr, Text::tr("Scheda scritta sullo standard output: %n esercizi (%1), seme %2.",
                             nullptr, exercises)
                        .arg(figureList, seedText));
    else
        say(stdout, Text::tr("Scheda scritta in %1: %n esercizi (%2), seme %3.", nullptr, exercises)
                        .arg(QDir::toNativeSeparators(path), figureList, seedText));
    return Done;
}

} // namespace commandline
