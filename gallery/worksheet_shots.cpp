/*
 * Takes three shots of the worksheet screen: two with the seed field fixed at 7, one of them with
 * two options ticked, and one with every checkbox on the screen cleared.
 */
#include "gallery.h"

#include "ui/screen.h"

#include <QCheckBox>
#include <QLineEdit>

void gallery::worksheetShots() {
    shot("scheda", "frmscheda", [](Screen *s) {
        // findChild finds the widget by its object name; a fixed seed keeps the pictured sheet the
        // same from run to run.
        s->findChild<QLineEdit *>(QStringLiteral("txtseme"))->setText(QStringLiteral("7"));
    });
    shot("scheda-file-facilitata", "frmscheda", [](Screen *s) {
        s->findChild<QLineEdit *>(QStringLiteral("txtseme"))->setText(QStringLiteral("7"));
        s->findChild<QCheckBox *>(QStringLiteral("chkfile"))->setChecked(true);
        s->findChild<QCheckBox *>(QStringLiteral("chkfacilitata"))->setChecked(true);
    });
    shot("scheda-nessuna-figura", "frmscheda", [](Screen *s) {
        // Clears every checkbox that findChildren returns, not only those for figures.
        for (QCheckBox *box : s->findChildren<QCheckBox *>())
            box->setChecked(false);
    });
}
