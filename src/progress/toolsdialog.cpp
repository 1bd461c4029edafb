/*
 * Shows a modal dialog that lets the teacher set one pupil's tools. It starts from `now` and gives
 * back a new Tools value only when OK is pressed. All widgets are children of the dialog on the
 * stack, so their states are read after exec() and before the dialog is destroyed. The
 * slower-reading box sits indented under read aloud and is enabled only while read aloud is
 * ticked. After the dialog closes, whether accepted or cancelled, the keyboard is handed back to
 * the parent's page.
 */
#include "toolsdialog.h"

#include "frmprogressi.h"
#include "ui/screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace toolsdialog {

std::optional<tools::Tools> ask(QWidget *parent, const QString &pupil, const tools::Tools &now) {
    QDialog d(parent);
    d.setObjectName(QStringLiteral("strumenti"));
    d.setWindowTitle(FrmProgressi::tr("Strumenti di %1").arg(pupil));
    d.setWindowModality(Qt::WindowModal);
    auto *column = new QVBoxLayout(&d);
    auto *intro = new QLabel(FrmProgressi::tr("Gli strumenti valgono solo per %1.").arg(pupil), &d);
    intro->setWordWrap(true);
    column->addWidget(intro);
    // Each box is a child of the dialog and gets an object name for lookup. It takes its starting
    // state from `now` and is appended to the column in call order, so the boxes appear in the
    // order the calls are made.
    auto check = [&](const char *name, const QString &text, bool on) {
        auto *box = new QCheckBox(text, &d);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(on);
        column->addWidget(box);
        return box;
    };
    QCheckBox *read = check("chkleggi", FrmProgressi::tr("&Leggi ad alta voce"), now.readAloud);
    QCheckBox *slow = check("chklento", FrmProgressi::tr("Leggi più &piano"), now.slow);
    // This sets the first enabled state only; the toggled connection below keeps it in step from
    // then on.
    slow->setEnabled(now.readAloud);
    // Indented under the choice it belongs to.
    auto *indent = new QHBoxLayout;
    // Indicator width plus label spacing puts the slow box's indicator under the text of the read
    // box rather than under its indicator.
    indent->addSpacing(read->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                       read->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    // check() already added the slow box to the column, so it is taken out before going into the
    // indented row; otherwise one widget would sit in two layouts.
    column->removeWidget(slow);
    indent->addWidget(slow);
    column->addLayout(indent);
    QObject::connect(read, &QCheckBox::toggled, slow, &QCheckBox::setEnabled);
    QCheckBox *calculator =
        check("chkcalcolatrice", FrmProgressi::tr("&Calcolatrice"), now.calculator);
    QCheckBox *formulas =
        check("chkformule", FrmProgressi::tr("&Formule a portata di mano"), now.formulas);
    auto *faces = new QComboBox(&d);
    faces->setObjectName(QStringLiteral("cmbcarattere"));
    faces->addItem(FrmProgressi::tr("Come nel disegno"), int(tools::Face::Design));
    faces->addItem(FrmProgressi::tr("Semplice e spaziato"), int(tools::Face::Plain));
    faces->addItem(QStringLiteral("OpenDyslexic"), int(tools::Face::Dyslexic));
    // findData gives -1 when now.face matches none of the three items, which leaves the combo with
    // no current item.
    faces->setCurrentIndex(faces->findData(int(now.face)));
    auto *faceRow = new QFormLayout;
    auto *faceLabel = new QLabel(FrmProgressi::tr("&Testo:"), &d);
    // The buddy makes the label's &T mnemonic move focus to the combo.
    faceLabel->setBuddy(faces);
    faceRow->addRow(faceLabel, faces);
    column->addLayout(faceRow);
    QCheckBox *large = check("chkgrande", FrmProgressi::tr("Testo più &grande"), now.large);
    auto *buttons = new QDialogButtonBox(&d);
    // As the default button, OK is what Enter presses when the focused widget does not take the
    // key.
    buttons->addButton(FrmProgressi::tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(FrmProgressi::tr("Annulla"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    column->addWidget(buttons);
    read->setFocus();
    const bool chosen = d.exec() == QDialog::Accepted;
    // This runs for both outcomes, so focus is restored even when the teacher cancels.
    screens::keepKeyboardOnPage(parent->window());
    if (!chosen) return std::nullopt;
    tools::Tools t;
    t.readAloud = read->isChecked();
    // A ticked but disabled slow box still reports checked, so slow is kept only together with
    // read aloud.
    t.slow = t.readAloud && slow->isChecked();
    t.calculator = calculator->isChecked();
    t.formulas = formulas->isChecked();
    t.face = tools::Face(faces->currentData().toInt());
    t.large = large->isChecked();
    return t;
}

} // namespace toolsdialog
