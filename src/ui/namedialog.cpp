/*
 * Builds and runs a modal dialog that asks for a name, with a label, a line edit, a hidden error
 * label and OK and Annulla buttons, coloured with the design's background and yellow buttons. OK
 * passes the typed text to the caller's `problem` check. An empty answer accepts the dialog; any
 * other answer is shown in red under the box and set as the box's accessible description, and the
 * text is selected again. Once the dialog ends, the keyboard goes back to the parent window's
 * page.
 */
#include "namedialog.h"

#include "controls.h"
#include "design.h"
#include "designscale.h"
#include "screens.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace namedialog {

namespace {
// Gives tr() the "namedialog" translation context for the button labels.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(namedialog)
};
} // namespace

QString ask(QWidget *parent, const QString &title, const QString &question, const QString &initial,
            const std::function<QString(const QString &)> &problem) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgnome"));
    dialog.setWindowTitle(title);
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, design::background());
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Button, controls::yellow);
    pal.setColor(QPalette::ButtonText, Qt::black);
    dialog.setPalette(pal);
    dialog.setFont(design::sans(9.75));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(question, &dialog);
    auto *box = new QLineEdit(initial, &dialog);
    box->setObjectName(QStringLiteral("txtnome"));
    label->setBuddy(box);
    box->setAccessibleName(question);
    auto *error = new QLabel(&dialog);
    error->setObjectName(QStringLiteral("lblerrore"));
    error->setWordWrap(true);
    QPalette red = error->palette();
    red.setColor(QPalette::WindowText, controls::problemRed);
    error->setPalette(red);
    error->hide();
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(Text::tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(Text::tr("Annulla"), QDialogButtonBox::RejectRole);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addWidget(error);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The dialog stays open until `problem` returns an empty string, and `problem` sees the
    // untrimmed text.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const QString p = problem(box->text());
        if (p.isEmpty()) {
            dialog.accept();
            return;
        }
        error->setText(p);
        error->show();
        // A screen reader hears the problem through the box it is about.
        box->setAccessibleDescription(p);
        box->setFocus();
        box->selectAll();
    });
    // With the initial name selected, the first keystroke replaces it.
    box->selectAll();
    dialog.setMinimumWidth(design::px(320));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (parent) screens::keepKeyboardOnPage(parent->window());
    // A rejected dialog returns a default-constructed QString, and an accepted one returns the
    // text with outer spaces trimmed.
    return accepted ? box->text().trimmed() : QString();
}

} // namespace namedialog
