#include "sheetwriter.h"

#include "sheetpainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace worksheet {

namespace {
// The texts of this file, in the translation context of "worksheet".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(worksheet)
};
} // namespace

QString writePdf(const Sheet &sheet, const QString &path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir()) return Text::tr("%1 è una cartella, non un file.").arg(shown);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Text::tr("non posso scrivere %1: la cartella non accetta il file (%2).")
            .arg(shown, file.errorString());
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(int(1200));
        pdf.setCreator(QStringLiteral("Formivia"));
        pdf.setTitle(Text::tr("Scheda di geometria, seme %1").arg(sheet.options.seed));
        pdf.setPageLayout(QPageLayout(QPageSize(sheet.options.paper), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
        if (!paintSheet(sheet, pdf)) {
            file.cancelWriting();
            return Text::tr("non posso scrivere %1: la pagina non si apre.").arg(shown);
        }
    }
    // A full disk or a lost connection shows here; the old file, if any, is still whole.
    if (!file.commit())
        return Text::tr("non posso scrivere %1: la scrittura non è riuscita (%2).")
            .arg(shown, file.errorString());
    return QString();
}

} // namespace worksheet
