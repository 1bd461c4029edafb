#pragma once

#include "ui/screen.h"

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTableWidget;
class QWidget;

namespace progress {
class ProgressChart;
}

// "I miei progressi": what the history holds, per figure and kind, the last 30 days as a
// chart and as a table, the kinds to practise again, the export and the clearing.
class FrmProgressi : public Screen {
    Q_OBJECT
public:
    FrmProgressi();
    // An export under way is let finish: its file is written whole or not at all.
    ~FrmProgressi() override;

    // Fills the page from the history; runs when it opens and after a clearing.
    void refresh();

    // Where the export asks for a file name, and how clearing asks first; tests replace them
    // (an empty Confirm asks the pupil again).
    using ChooseFile = std::function<QString(QWidget *parent, const QString &suggested)>;
    using Confirm = std::function<bool(QWidget *parent)>;
    static void setChooseFile(ChooseFile choose);
    static void setConfirmClear(Confirm confirm);

private:
    void exportCsv();
    void clearHistory();
    void showChartAsTable(bool table);
    void say(const QString &text, bool problem);

    QLabel *lblstato_;
    QTableWidget *tabfigure_;
    QLabel *lblvuoto_;
    progress::ProgressChart *chart_;
    QTableWidget *tabgiorni_;
    QPushButton *cmdtabella_;
    QLabel *lblleggenda_;
    QList<QPushButton *> ripassa_;
    QLabel *lblniente_;
    QProgressBar *exportBar_;
    QThread *exporting_ = nullptr;
};
