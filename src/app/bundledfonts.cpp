#include "bundledfonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

void loadBundledFonts() {
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    // The stand-ins are compiled in as resources only in the Windows and browser builds; on Linux
    // the Debian font packages provide them.
    const QStringList installed = QFontDatabase::families();
    const struct {
        const char *face;
        const char *files;
    } standIns[] = {{"MS Sans Serif", "LiberationSans-*"},
                    {"Comic Sans MS", "ComicNeue-*"},
                    {"OpenDyslexic", "OpenDyslexic-*"}};
    for (const auto &s : standIns) {
        if (installed.contains(QLatin1String(s.face), Qt::CaseInsensitive)) continue;
        const QDir dir(QStringLiteral(":/fonts"), QLatin1String(s.files));
        for (const QString &file : dir.entryList())
            if (QFontDatabase::addApplicationFont(dir.filePath(file)) < 0)
                qWarning("Formivia: the font %s could not be loaded", qPrintable(file));
    }
#endif
}
