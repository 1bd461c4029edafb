#pragma once

#include "history/store.h"
#include "ui/screen.h"

#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTableView;
class QTableWidget;
class QWidget;

namespace progress {
class ProgressChart;
}
namespace history {
struct ImportReport;
}

// "I miei progressi": what the history holds, per figure and kind, the last 30 days as a
// chart and as a table, the kinds to practise again, the export and the clearing.
class FrmProgressi : public Screen {
    Q_OBJECT
public:
    FrmProgressi();
    // An export under way is let finish: its file is written whole or not at all. An import
    // under way is cancelled: the history stays as it was.
    ~FrmProgressi() override;

    // Fills the page from the history; runs when it opens and after a clearing.
    void refresh();

    // Where the export asks for a file name, and how clearing asks first; tests replace them
    // (an empty Confirm asks the pupil again).
    using ChooseFile = std::function<QString(QWidget *parent, const QString &suggested)>;
    using Confirm = std::function<bool(QWidget *parent)>;
    static void setChooseFile(ChooseFile choose);
    static void setConfirmClear(Confirm confirm);
    // Where "Importa" asks for the files to merge; tests replace it.
    using ChooseFiles = std::function<QStringList(QWidget *parent)>;
    static void setChooseImport(ChooseFiles choose);

private:
    // Fills the page with one pupil's progress, or (0) the whole class's; -1 is the pupil
    // playing.
    void showProgressOf(qint64 who);
    // The pupils' part of the page (progresspupils.cpp): whose progress is shown, the class
    // view, adding, renaming and deleting pupils, importing other PCs' exports.
    void setUpPupils();
    void fillPupils();
    void addPupil();
    void renamePupil();
    void removePupil();
    void mergePupils();
    // "Strumenti": the tools of the pupil on show.
    void choosePupilTools();
    void importCsv();
    // On a class server: this PC's own history to the server, once (the teacher's tool).
    void sendLocal();
    void importChosen(const QStringList &files);
    void importEnded(const QStringList &files, bool ok, const QString &error,
                     const QList<history::ImportReport> &reports);
    // While an import runs, the tools that change the history or leave the page wait.
    void setImporting(bool importing);

    void exportCsv();
    void clearHistory();
    void showChartAsTable(bool table);
    // The days table and the class table are made when first shown: most visits show
    // neither, and each would be built and refitted at every change of scale for nothing.
    QTableWidget *daysTable();
    QTableView *classTable();
    void say(const QString &text, bool problem);

    QLabel *lblstato_;
    QTableWidget *tabfigure_;
    QLabel *lblvuoto_;
    progress::ProgressChart *chart_;
    QTableWidget *tabgiorni_ = nullptr;
    QPushButton *cmdtabella_;
    QLabel *lblleggenda_;
    QList<QPushButton *> ripassa_;
    QList<history::ReviewItem> review_; // what the buttons of ripassa_ open, in their order
    QLabel *lblniente_;
    QComboBox *cmbalunno_ = nullptr;
    QStringList listed_; // the pupils in cmbalunno_, as id, name and picture
    QPushButton *cmdalunni_ = nullptr;
    QTableView *tabclasse_ = nullptr;
    qint64 shown_ = -1; // the pupil shown; 0 for the whole class, -1 for the current pupil
    QProgressBar *exportBar_;
    QThread *exporting_ = nullptr;
    QThread *importing_ = nullptr;
    std::shared_ptr<std::atomic_bool> cancelImport_;
    QPushButton *cmdannulla_ = nullptr;
    QPushButton *back_ = nullptr;
};
