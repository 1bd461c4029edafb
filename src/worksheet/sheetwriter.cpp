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

// Paints the sheets into `device`; false when the page cannot be opened.
bool paintPdf(const QList<Sheet> &sheets, QIODevice *device) {
    if (sheets.isEmpty()) return false;
    const Sheet &sheet = sheets.constFirst();
    QPdfWriter pdf(device);
    pdf.setResolution(int(1200));
    pdf.setCreator(QStringLiteral("Formivia"));
    pdf.setTitle(Text::tr("Scheda di geometria, seme %1").arg(sheet.options.seed));
    pdf.setPageLayout(
        QPageLayout(QPageSize(sheet.options.paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return paintSheets(sheets, pdf);
}

} // namespace

QString writePdf(const QList<Sheet> &sheets, const QString &path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir()) return Text::tr("%1 è una cartella, non un file.").arg(shown);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Text::tr("non posso scrivere %1: la cartella non accetta il file (%2).")
            .arg(shown, file.errorString());
    if (!paintPdf(sheets, &file)) {
        file.cancelWriting();
        return Text::tr("non posso scrivere %1: la pagina non si apre.").arg(shown);
    }
    // A full disk or a lost connection shows here; the old file, if any, is still whole.
    if (!file.commit())
        return Text::tr("non posso scrivere %1: la scrittura non è riuscita (%2).")
            .arg(shown, file.errorString());
    return QString();
}

QString streamPdf(const QList<Sheet> &sheets, QFileDevice &device, const QString &shown) {
    if (!paintPdf(sheets, &device))
        return Text::tr("non posso scrivere %1: la pagina non si apre.").arg(shown);
    // A write that failed on the way (a full device, a pipe closed by its reader) is kept
    // by the device; the last buffered bytes fail here.
    if (!device.flush() || device.error() != QFileDevice::NoError)
        return Text::tr("non posso scrivere %1: la scrittura non è riuscita (%2).")
            .arg(shown, device.errorString());
    return QString();
}

} // namespace worksheet
