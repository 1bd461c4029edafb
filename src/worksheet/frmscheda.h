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

// The worksheet page: the figures, the number of exercises, the seed, the paper, fila A and
// fila B, the facilitated version, then a preview, the printer or a PDF file.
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
    // The sheets for the current choices (one, or fila A and fila B), built once for as long
    // as they stay.
    const QList<worksheet::Sheet> &sheets();
    // The PDF's suggested name: its seed, and whether it holds two rows or the facilitated sheet.
    static QString fileName(const worksheet::Options &options);
    void say(const QString &text, bool trouble = false);
#ifdef Q_OS_WASM
    void download(); // the sheet's PDF, to the browser
#endif

    QList<QCheckBox *> figures_;
    QSpinBox *count_;
    QLineEdit *seed_;
    QComboBox *paper_;
    QCheckBox *twoRows_, *facilitated_;
    QPushButton *preview_, *print_, *save_;
    QLabel *message_;
    std::optional<QList<worksheet::Sheet>> sheets_;
};
