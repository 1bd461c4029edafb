#pragma once

#include "sheet.h"
#include "ui/screen.h"

#include <QList>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The worksheet page: the figures, the number of exercises, the seed and the paper, then
// a preview, the printer or a PDF file.
class FrmScheda : public Screen {
    Q_OBJECT
public:
    FrmScheda();

    // What the page's controls ask for now; nothing while they cannot make a sheet.
    std::optional<worksheet::Options> options() const;

    void anteprima();
    void stampa();
    void salvaPdf();
    void nuovoSeme();

private:
    // Buttons enabled only for a sheet that can be made, and the reason when not.
    void refresh();
    // The sheet for the current choices, built once for as long as they stay.
    const worksheet::Sheet &sheet();
    void say(const QString &text, bool trouble = false);
#ifdef Q_OS_WASM
    void download(); // the sheet's PDF, to the browser
#endif

    QList<QCheckBox *> figures_;
    QSpinBox *count_;
    QLineEdit *seed_;
    QComboBox *paper_;
    QPushButton *preview_, *print_, *save_;
    QLabel *message_;
    std::optional<worksheet::Sheet> sheet_;
};
