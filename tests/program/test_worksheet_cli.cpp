// The worksheet from the command line, run as a teacher runs it, with no display: good
// runs write a sheet; every bad option or value, and every place that cannot take the
// file, is told in one line with its exit code and leaves no file behind.
#include "worksheettest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using worksheettest::run;

namespace {

// Outcome of one run; `code` keeps -1 when the run did not finish within its time or ended by a
// crash, so any check of the exit code then fails.
struct Result {
    int code = -1;
    QString out, err;
    QByteArray bytes; // standard output as written
};

// The program with no display to open: whatever it does must not need one.
// `desktop` sets the user's languages as a desktop session does (NAME=value pairs).
// `asUser` runs it as an ordinary user (nobody) rather than as the one running the tests.
Result formivia(const QStringList &args, const QString &shellPrefix = QString(),
                const QStringList &desktop = {}, bool asUser = false) {
    // The run is awaited synchronously; the process object owns the child and its two output
    // streams.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The display variables are dropped so no run can reach a screen; LANGUAGE is dropped too so
    // the runner's own language list cannot leak in, and only `desktop` can set it again.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    // Each pair is split at its first '=': "LC_ALL=" sets LC_ALL to an empty value rather than
    // removing it, and "LANGUAGE=de:en:it" gives LANGUAGE the value "de:en:it".
    for (const QString &pair : desktop)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    p.setProcessEnvironment(env);
    // `asUser` wins over `shellPrefix`: a run as nobody gets no shell limit.
    if (asUser) {
        // setpriv switches real and effective user and group to 65534 and drops supplementary
        // groups before starting the program, so it has none of the runner's rights.
        p.start(QStringLiteral("setpriv"), QStringList{"--reuid=65534", "--regid=65534",
                                                       "--clear-groups", "--", FORMIVIA_BIN} +
                                               args);
    } else if (shellPrefix.isEmpty()) {
        p.start(QStringLiteral(FORMIVIA_BIN), args);
    } else {
        // A limit set by the shell for this one run, e.g. the largest file it may write.
        QStringList quoted;
        // Each argument is put in single quotes so bash passes spaces, '$' and '*' through
        // unchanged instead of splitting or expanding them.
        for (const QString &a : args)
            quoted.append(u'\'' + a + u'\'');
        // `exec` makes the program take bash's place, so the limit set by the prefix applies to
        // the program itself and the exit code seen is the program's, not the shell's.
        p.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), shellPrefix + QStringLiteral(" exec '") +
                                           QStringLiteral(FORMIVIA_BIN) + QStringLiteral("' ") +
                                           quoted.join(u' ')});
    }
    // One minute at most; a run still going then returns the default Result, whose code -1 matches
    // no expected code.
    if (!p.waitForFinished(60000)) return {};
    // Standard output can be read only once, so it is kept in `out` and used both as text and as
    // raw bytes.
    const QByteArray out = p.readAllStandardOutput();
    // A crash or kill reports -1 instead of whatever exit code the process object holds.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(out),
            QString::fromUtf8(p.readAllStandardError()), out};
}

// The kind of a path itself (a link is a link), 0 when nothing is there.
mode_t kindOf(const QString &path) {
    struct stat st = {};
    // lstat does not follow a symbolic link, so a link reports itself; only the file-type bits are
    // kept, and no file type has the value 0, so 0 safely means absent.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

bool isPdf(const QByteArray &bytes) {
    // Checks the PDF header and trailer; trimming lets a final newline after the trailer pass.
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

QString pdfText(const QString &path) {
    // pdftotext writes the text to standard output when given "-"; a missing file or failed run
    // yields an empty string, so any expected piece is then not found.
    return QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).value_or(QByteArray()));
}

QStringList files(const QString &folder) {
    // Sorted by name and including hidden and system entries, so leftovers such as dot-named
    // temporaries, fifos, sockets, devices or broken links all show in a comparison.
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

} // namespace

class TestWorksheetCli : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test row: each row starts with an empty folder, so a file left by one row
    // cannot pass the next.
    void init() {
        QVERIFY(folder.isValid());
        for (const QString &f : files(folder.path()))
            QFile::remove(folder.filePath(f));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");        // a piece of the one line on stdout or stderr
        QTest::addColumn<QStringList>("inSheet"); // texts the written sheet holds

        // '@' stands for the test folder and is replaced in `commandLine` before the run.
        const QString out = QStringLiteral("@/scheda.pdf");
        // Returns the new row so the columns can be streamed onto it in declaration order.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("two figures") << QStringList{"--scheda",   "triangoli,cerchio",
                                          "--esercizi", "12",
                                          "--seme",     "7",
                                          "--output",   out}
                           << 0 << "seme 7"
                           << QStringList{"Scheda di geometria", "Figure: Triangoli, Cerchio",
                                          "Esercizi: 12",        "12. Circonferenza",
                                          "Soluzioni",           "pagina 1 di"};
        // With no --scheda every figure is used, and both options here use the --name=value form.
        row("every figure by default, = forms")
            << QStringList{"--seme=3", "--output=" + out} << 0 << "10 esercizi"
            << QStringList{"Triangoli, Quadrilateri, Poligoni regolari, Cerchio", "10. "};
        // Figure names match regardless of case; 40 is the largest count accepted.
        row("Letter paper, words in capitals")
            << QStringList{"--scheda",   "POLIGONI", "--formato", "letter",
                           "--esercizi", "40",       "--output",  out}
            << 0 << "40 esercizi" << QStringList{"40. "};
        // One exercise takes the singular wording in the success line.
        row("one exercise") << QStringList{"--esercizi", "1", "--output", out} << 0
                            << ": 1 esercizio (" << QStringList{"Esercizi: 1", "1. "};
        row("one exercise, in English")
            << QStringList{"--lang", "en", "--esercizi", "1", "--output", out} << 0
            << ": 1 exercise (" << QStringList{"Exercises: 1"};
        // Fila A then fila B in the one file, each with its key and its own page numbers.
        row("fila A and fila B") << QStringList{"--scheda", "cerchio", "--esercizi", "3",
                                                "--seme",   "5",       "--file",     "2",
                                                "--output", out}
                                 << 0 << "Fila A e fila B scritte in"
                                 << QStringList{"Fila A", "Fila B", "Soluzioni della fila A",
                                                "Soluzioni della fila B",
                                                "fila B · seme 5 · pagina 1 di"};
        row("one row asked for") << QStringList{"--file", "1", "--esercizi", "2", "--output", out}
                                 << 0 << "Scheda scritta in" << QStringList{"Soluzioni", "2. "};
        row("facilitated") << QStringList{"--facilitata", "--scheda", "poligoni", "--output", out}
                           << 0 << "Scheda scritta in"
                           << QStringList{"Perimetro: P = l x n.l.", "(n.l.=numero lati)"};
        row("facilitated fila A and B, in English")
            << QStringList{"--lang",     "en", "--facilitata", "--file=2", "--scheda", "cerchio",
                           "--esercizi", "2",  "--output",     out}
            << 0 << "Versions A and B written to"
            << QStringList{"Version A", "Version B", "Circumference: C = r × 2 × 3,14"};
        // An empty `inSheet` means no sheet may be written; that holds for version and help as
        // well as for every failure.
        row("version") << QStringList{"--version"} << 0 << "Formivia 1." << QStringList();
        row("help") << QStringList{"--help"} << 0 << "--esercizi <numero>" << QStringList();
        row("help, short") << QStringList{"-h"} << 0 << "--scheda <figure>" << QStringList();

        // Exit code 2 is for a bad command line, before any file is touched.
        row("unknown option") << QStringList{"--colore", "rosso", "--output", out} << 2
                              << "opzione sconosciuta '--colore'" << QStringList();
        row("unknown short option") << QStringList{"-x", "--output", out} << 2
                                    << "opzione sconosciuta '-x'" << QStringList();
        row("a bare word") << QStringList{"scheda.pdf"} << 2 << "argomento inatteso"
                           << QStringList();
        row("no output") << QStringList{"--esercizi", "3"} << 2 << "manca --output"
                         << QStringList();
        row("a value missing") << QStringList{"--output", out, "--esercizi"} << 2
                               << "manca il valore dopo" << QStringList();
        // Zero and 41 fall just outside 1 to 40; the others are not whole numbers at all, the
        // empty string included.
        for (const char *count : {"0", "41", "dieci", "-3", "12.5", ""})
            QTest::addRow("count '%s'", count)
                << QStringList{"--esercizi", count, "--output", out} << 2
                << "--esercizi vuole un numero intero da 1 a 40" << QStringList();
        // 1000000000 is refused as well, so the accepted seeds stop below it.
        for (const char *seed : {"-1", "sette", "1000000000", "1e3"})
            QTest::addRow("seed '%s'", seed) << QStringList{"--seme", seed, "--output", out} << 2
                                             << "--seme vuole un numero intero" << QStringList();
        // A repeated option is refused even when both uses give the same value or mix the two
        // forms.
        row("an option twice") << QStringList{"--esercizi", "5", "--esercizi", "6", "--output", out}
                               << 2 << "l'opzione '--esercizi' è ripetuta" << QStringList();
        row("the file twice") << QStringList{"--output", out, "--output=" + out} << 2
                              << "l'opzione '--output' è ripetuta" << QStringList();
        row("the language twice") << QStringList{"--lang", "en", "--lang=en", "--output", out} << 2
                                  << "l'opzione '--lang' è ripetuta" << QStringList();
        row("unknown figure") << QStringList{"--scheda", "triangoli,rombi", "--output", out} << 2
                              << "figura sconosciuta 'rombi'" << QStringList();
        row("no figure") << QStringList{"--scheda", "", "--output", out} << 2
                         << "figura sconosciuta ''" << QStringList();
        row("unknown paper") << QStringList{"--formato", "A3", "--output", out} << 2
                             << "--formato vuole A4 o Letter" << QStringList();
        for (const char *rows : {"3", "0", "A", "due", ""})
            QTest::addRow("rows '%s'", rows) << QStringList{"--file", rows, "--output", out} << 2
                                             << "--file vuole 1 o 2" << QStringList();
        row("a file name for the rows")
            << QStringList{"--file", "scheda.pdf"} << 2
            << "--file vuole 1 o 2 (le file della scheda), non 'scheda.pdf'; il file PDF si "
               "sceglie con --output"
            << QStringList();
        row("the rows twice") << QStringList{"--file", "2", "--file=1", "--output", out} << 2
                              << "l'opzione '--file' è ripetuta" << QStringList();
        row("a value for the facilitated sheet")
            << QStringList{"--facilitata=si", "--output", out} << 2
            << "valore inatteso dopo '--facilitata'" << QStringList();

        // Exit code 1 is for a place that cannot take the file, after the arguments were accepted.
        row("folder missing") << QStringList{"--output", "@/manca/scheda.pdf"} << 1 << "la cartella"
                              << QStringList();

        // In English: the sheet, the help, the complaints; a bad language is told in Italian.
        row("English sheet") << QStringList{"--lang",     "en", "--scheda", "triangoli,cerchio",
                                            "--esercizi", "12", "--seme",   "7",
                                            "--output",   out}
                             << 0 << "Worksheet written to"
                             << QStringList{"Geometry worksheet", "Figures: Triangles, Circle",
                                            "Exercises: 12",      "12. Circle",
                                            "Solutions",          "page 1 of"};
        row("English help") << QStringList{"--lang=en", "--help"} << 0 << "--esercizi <number>"
                            << QStringList();
        // "EN" in capitals is accepted, and the complaint about --esercizi comes in English
        // although --lang follows it, so every argument's language is settled before any complaint
        // is printed.
        row("English complaint") << QStringList{"--esercizi", "0", "--lang", "EN", "--output", out}
                                 << 2 << "--esercizi takes a whole number from 1 to 40"
                                 << QStringList();
        row("Italian asked for") << QStringList{"--lang", "it", "--help"} << 0 << "--lang <lingua>"
                                 << QStringList();
        // The bad language is told in Italian and prefixed with the program name.
        row("unknown language") << QStringList{"--lang", "fr", "--output", out} << 2
                                << "formivia: --lang vuole it o en, non 'fr'" << QStringList();
        row("language missing") << QStringList{"--output", out, "--lang"} << 2
                                << "manca il valore dopo '--lang'" << QStringList();
        // "file" is the empty regular file that `commandLine` makes before each run.
        row("a file where a folder should be") << QStringList{"--output", "@/file/scheda.pdf"} << 1
                                               << "non è una cartella" << QStringList();
        // '@' alone becomes the test folder itself.
        row("a folder, not a file")
            << QStringList{"--output", "@"} << 1 << "è una cartella, non un file" << QStringList();
        // A kernel-provided folder where no file can be created, not even by root.
        row("a folder nobody may write to") << QStringList{"--output", "/proc/scheda.pdf"} << 1
                                            << "non posso scrivere" << QStringList();
    }

    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, said);
        QFETCH(QStringList, inSheet);
        // The empty "file" serves the row that uses it as a folder, and its survival in every row
        // shows nothing beside the sheet was created or removed.
        QFile file(folder.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        for (QString &a : args)
            a.replace(u'@', folder.path());

        const Result r = formivia(args);
        QCOMPARE(r.code, code);
        // A good run reports on standard output, a failure on standard error.
        const QString &line = code == 0 ? r.out : r.err;
        QVERIFY2(line.contains(said), qPrintable(r.out + r.err));
        if (code != 0) {
            // One line, and nothing on the other stream.
            QCOMPARE(r.err.count(u'\n'), 1);
            QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        } else if (!args.contains(QStringLiteral("--help")) &&
                   !args.contains(QStringLiteral("-h"))) {
            QCOMPARE(r.out.count(u'\n'), 1);
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        }
        // Only a good run leaves a file, and never a temporary one beside it.
        const QStringList expected =
            inSheet.isEmpty() ? QStringList{"file"} : QStringList{"file", "scheda.pdf"};
        QCOMPARE(files(folder.path()), expected);
        // When no sheet was written the text is empty and the loop below has nothing to check.
        const QString text = pdfText(folder.filePath(QStringLiteral("scheda.pdf")));
        for (const QString &piece : inSheet)
            QVERIFY2(text.contains(piece), qPrintable(piece));
        // Matches only an argument that is exactly "letter".
        if (args.contains(QStringLiteral("letter"))) {
            const QString info = QString::fromUtf8(
                run(QStringLiteral("pdfinfo"), {folder.filePath(QStringLiteral("scheda.pdf"))})
                    .value_or(QByteArray()));
            // 612 by 792 points is 8.5 by 11 inches at 72 points per inch.
            QVERIFY2(info.contains(QStringLiteral("612 x 792 pts (letter)")), qPrintable(info));
        }
    }

    // Without --lang the desktop's languages decide: the first of them that the program has.
    void desktopLanguage_data() {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        const QString italian = QStringLiteral("vuole un numero intero");
        const QString english = QStringLiteral("takes a whole number");
        // With the C locale and no LANGUAGE, Italian is used.
        QTest::newRow("C locale") << QStringList{"LC_ALL=C"} << QStringList() << italian;
        // "LC_ALL=" empties any LC_ALL inherited from the runner, so LANG decides.
        QTest::newRow("Italian desktop")
            << QStringList{"LC_ALL=", "LANG=it_IT.UTF-8"} << QStringList() << italian;
        QTest::newRow("British desktop")
            << QStringList{"LC_ALL=", "LANG=en_GB.UTF-8"} << QStringList() << english;
        // German is not among the program's languages, so the next one in the list, English, is
        // taken.
        QTest::newRow("German first, then English")
            << QStringList{"LANGUAGE=de:en:it", "LANG=de_DE.UTF-8"} << QStringList() << english;
        QTest::newRow("German first, then Italian")
            << QStringList{"LANGUAGE=de:it:en", "LANG=de_DE.UTF-8"} << QStringList() << italian;
        // With no known language in the list the program falls back to Italian.
        QTest::newRow("French only")
            << QStringList{"LANGUAGE=fr", "LANG=fr_FR.UTF-8"} << QStringList() << italian;
        QTest::newRow("--lang over the desktop") << QStringList{"LANGUAGE=en", "LANG=en_US.UTF-8"}
                                                 << QStringList{"--lang", "it"} << italian;
    }

    // A count of 99 is always refused, so every row ends with exit code 2 and a complaint whose
    // wording shows the chosen language, without writing any sheet.
    void desktopLanguage() {
        QFETCH(QStringList, desktop);
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        // The row's arguments come first, so a --lang there is read along with the rest.
        const Result r = formivia(args + QStringList{"--esercizi", "99", "--output",
                                                     folder.filePath(QStringLiteral("s.pdf"))},
                                  QString(), desktop);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
    }

    void existingFileReplacedOnlyWhenComplete_data() {
        QTest::addColumn<QString>("limit"); // set by the shell before the run
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("a good run replaces it") << QString() << QStringList() << 0 << true;
        QTest::newRow("a bad value leaves it")
            << QString() << QStringList{"--esercizi", "41"} << 2 << false;
        // The file may not grow past 8 KB: the write fails half-way, as on a full disk.
        QTest::newRow("a write that fails half-way leaves it")
            << QStringLiteral("trap '' XFSZ; ulimit -f 8;") << QStringList() << 1 << false;
    }

    void existingFileReplacedOnlyWhenComplete() {
        QFETCH(QString, limit);
        QFETCH(QStringList, extra);
        QFETCH(int, code);
        QFETCH(bool, replaced);
        const QString path = folder.filePath(QStringLiteral("scheda.pdf"));
        // The old sheet has known contents, so any change to it, or its loss, shows.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the sheet of last week");
        old.close();

        const Result r = formivia(
            QStringList{"--esercizi", "40", "--seme", "5", "--output", path} + extra, limit);
        QCOMPARE(r.code, code);
        // Only the one file remains afterwards: nothing temporary was left beside it, and it was
        // not removed.
        QCOMPARE(files(folder.path()), QStringList{"scheda.pdf"});
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray now = old.readAll();
        old.close();
        if (replaced) {
            QVERIFY(now.startsWith("%PDF-"));
            QVERIFY(now.trimmed().endsWith("%%EOF"));
            QVERIFY(pdfText(path).contains(QStringLiteral("40. ")));
        } else {
            QCOMPARE(now, QByteArray("the sheet of last week"));
        }
    }

    // The sheet's units, in its exercises and its worked solutions, are written as readers
    // of its language write them.
    void unitsInTheLanguageOfTheSheet() {
        const QString path = folder.filePath(QStringLiteral("scheda.pdf"));
        // Italian writes a unit followed by 'q' with a capital Km, as in "cmq"; English uses a
        // superscript two and a lowercase km.
        const QRegularExpression italian(QStringLiteral("\\b(mm|cm|dm|dam|hm|Km|m)q\\b")),
            english(QStringLiteral("\\b(mm|cm|dm|dam|hm|km|m)²")), capital(QStringLiteral("\\bKm"));
        for (const char *lang : {"it", "en"}) {
            // The fixed seed makes both runs repeatable; the same path is overwritten by the
            // second run.
            const Result r =
                formivia({"--lang", lang, "--esercizi", "40", "--seme", "11", "--output", path});
            QCOMPARE(r.code, 0);
            const QString text = pdfText(path);
            const bool en = qstrcmp(lang, "en") == 0;
            QVERIFY2(text.contains(en ? english : italian), lang);
            QVERIFY2(!text.contains(en ? italian : english), lang);
            // English text must never contain a word beginning with "Km".
            if (en) QVERIFY(!text.contains(capital));
        }
    }

    // Besides a regular file the sheet goes to standard output, a pipe or a device, as it is
    // made; nothing that is not a regular file is ever replaced, and a device that cannot
    // take it is told. As root, who may replace anything, and as an ordinary user.
    void streamsAndSpecialFiles_data() {
        QTest::addColumn<QString>("target"); // what the test makes for --output
        QTest::addColumn<bool>("asUser");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        // Each row is made once as root and once as the ordinary user.
        for (const bool user : {false, true}) {
            const char *who = user ? ", as a user" : ", as root";
            QTest::addRow("- (standard output)%s", who) << "-" << user << 0 << "standard output";
            // The process object collects standard output through a pipe, so /dev/stdout is a pipe
            // here.
            QTest::addRow("/dev/stdout, a pipe%s", who)
                << "/dev/stdout" << user << 0 << "standard output";
            QTest::addRow("a named pipe%s", who) << "fifo" << user << 0 << "Scheda scritta in";
            // As root copies of the devices: were one replaced, the real one stays whole.
            QTest::addRow("an empty device%s", who)
                << (user ? "/dev/null" : "null") << user << 0 << "Scheda scritta in";
            // Writes to a full device always fail, so the run must end with exit code 1 and a
            // complaint.
            QTest::addRow("a full device%s", who)
                << (user ? "/dev/full" : "full") << user << 1 << "la scrittura non è riuscita";
            QTest::addRow("a link to a file%s", who) << "link" << user << 0 << "Scheda scritta in";
        }
        // The last two rows run only as root.
        QTest::newRow("a link to nothing") << "dangling" << false << 1 << "un collegamento";
        QTest::newRow("a socket") << "socket" << false << 1 << "non è un file";
    }

    void streamsAndSpecialFiles() {
        QFETCH(QString, target);
        QFETCH(bool, asUser);
        QFETCH(int, code);
        QFETCH(QString, said);
        // Gives everyone read, write and search on the folder, so the user 65534 can open what is
        // made inside it.
        QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
        const QString made = folder.filePath(QStringLiteral("posto"));
        const QString file = folder.filePath(QStringLiteral("vera.pdf"));
        // "-" and absolute paths are used as given; every other target is made at "posto" inside
        // the folder.
        const QString path = target == "-" || target.startsWith(u'/') ? target : made;
        const QByteArray name = QFile::encodeName(made);
        if (target == "fifo") {
            QVERIFY(::mkfifo(name.constData(), 0666) == 0);
            // Read and write for all, so the ordinary user can open the fifo too.
            QVERIFY(QFile::setPermissions(made, QFileDevice::Permissions(0x6666)));
        } else if (target == "full" || target == "null") {
            // Making a device needs privilege; where mknod fails the row is skipped rather than
            // failed.
            if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, target == "full" ? 7 : 3)) !=
                0)
                QSKIP("a device cannot be made here");
        } else if (target == "link" || target == "dangling") {
            if (target == "link") {
                QFile old(file);
                QVERIFY(old.open(QIODevice::WriteOnly));
                old.write("the sheet of last week");
                old.close();
                QFile::setPermissions(file, QFileDevice::Permissions(0x6666));
            }
            // The link's target is relative, so it resolves to vera.pdf beside it; for "dangling"
            // that file is never made.
            QVERIFY(QFile::link(QStringLiteral("vera.pdf"), made));
        } else if (target == "socket") {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
            // Binding creates the socket entry on disk, and closing the descriptor leaves that
            // entry in place.
            QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
            ::close(fd);
        }
        // The kind is taken before the run and compared afterwards, so a fifo, device or link that
        // got replaced by a regular file fails the row.
        const mode_t kind = kindOf(path);
        const QStringList before = files(folder.path());

        // A pipe gets its reader first, as a teacher's `cat` or printer would be.
        QProcess reader;
        // Opening a fifo for writing blocks until a reader has it open, so cat starts first and
        // collects the sheet.
        if (target == "fifo") reader.start(QStringLiteral("cat"), {path});
        const Result r =
            formivia({"--esercizi", "3", "--seme", "4", "--output", path}, {}, {}, asUser);
        QCOMPARE(r.code, code);
        // When the sheet goes to standard output, the status line moves to standard error.
        const bool onStdout = said == "standard output";
        const QString &line = code == 0 && !onStdout ? r.out : r.err;
        QVERIFY2(line.contains(said), qPrintable(r.out + r.err));
        // Whichever stream carries the status line holds exactly one line.
        QCOMPARE(line.count(u'\n'), 1);
        if (onStdout) {
            // The raw bytes are checked, since text decoding could alter binary PDF content.
            QVERIFY(isPdf(r.bytes));
        } else {
            // The stream without the status line must stay empty; for a standard-output target
            // that stream holds the PDF, so it is checked separately.
            QCOMPARE(code == 0 ? r.err : r.out, QString());
        }
        if (target == "fifo") {
            QVERIFY(reader.waitForFinished(60000));
            QVERIFY(isPdf(reader.readAllStandardOutput()));
        }
        // The place is what it was, and nothing was left beside it.
        QCOMPARE(kindOf(path), kind);
        QCOMPARE(files(folder.path()), before);
        // Writing through the link must fill the file it points to, with the link itself still a
        // link.
        if (target == "link") {
            QFile real(file);
            QVERIFY(real.open(QIODevice::ReadOnly));
            QVERIFY(isPdf(real.readAll()));
        }
        // Removes the made entry and the linked file so the next row can make its own at the same
        // names.
        QFile::remove(made);
        QFile::remove(file);
    }

private:
    // One temporary folder serves every row and is emptied by `init` before each.
    QTemporaryDir folder;
};

// Runs the tests with a non-graphical application object, so no display is needed by the tests
// either.
QTEST_GUILESS_MAIN(TestWorksheetCli)
#include "test_worksheet_cli.moc"
