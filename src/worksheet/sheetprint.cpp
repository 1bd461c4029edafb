#include "sheetprint.h"

#include "sheetpainter.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <memory>

namespace worksheet {

namespace {

// The dialog owns its printer and its copy of the sheet (which shares the drawings).
template <typename Dialog> Dialog *dialogWithPrinter(const Sheet &sheet, QWidget *parent) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    setUpPrinter(*printer, sheet);
    auto *dialog = new Dialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The connection holds the printer and lets it go with the dialog, after the dialog's
    // own destructor is done with it.
    QObject::connect(dialog, &QObject::destroyed, [printer] {});
    return dialog;
}

} // namespace

void setUpPrinter(QPrinter &printer, const Sheet &sheet) {
    printer.setPageSize(QPageSize(sheet.options.paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(QCoreApplication::translate("worksheet", "Scheda di geometria, seme %1")
                           .arg(sheet.options.seed));
}

void preview(const Sheet &sheet, QWidget *parent) {
    auto *dialog = dialogWithPrinter<QPrintPreviewDialog>(sheet, parent);
    dialog->setObjectName(QStringLiteral("anteprima"));
    dialog->setWindowTitle(QCoreApplication::translate("worksheet", "Anteprima della scheda"));
    // Large enough to read a page: most of the screen the program stands on.
    if (const QScreen *screen = parent ? parent->screen() : nullptr)
        dialog->resize(screen->availableSize() * 0.8);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [sheet](QPrinter *p) { paintSheet(sheet, *p); });
    dialog->open();
}

void print(const Sheet &sheet, QWidget *parent, std::function<void(bool)> done) {
    auto *dialog = dialogWithPrinter<QPrintDialog>(sheet, parent);
    dialog->setObjectName(QStringLiteral("stampa"));
    dialog->setWindowTitle(QCoreApplication::translate("worksheet", "Stampa la scheda"));
    QObject::connect(dialog, &QDialog::accepted, dialog, [sheet, dialog, done] {
        const bool started = paintSheet(sheet, *dialog->printer());
        if (done) done(started);
    });
    dialog->open();
}

} // namespace worksheet
