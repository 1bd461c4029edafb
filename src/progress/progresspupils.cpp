// The progress page's pupils: whose progress is on show (a pupil or the whole class), and
// the teacher's tools: add, rename, merge and delete a pupil, import other PCs' exports.
#include "classview.h"
#include "frmprogressi.h"
#include "history/store.h"
#include "toolsdialog.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/namedialog.h"
#include "ui/pictures.h"
#include "ui/question.h"
#include "ui/screens.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

using controls::Place;

// A function-local static, so setChooseImport can replace the chooser for every later import
// outside the browser build. The default asks for several CSV files in the documents folder; an
// empty list means the teacher cancelled.
FrmProgressi::ChooseFiles &chooseImport() {
    static FrmProgressi::ChooseFiles choose = [](QWidget *parent) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getOpenFileNames(parent, FrmProgressi::tr("Importa le storie"), folder,
                                             FrmProgressi::tr("File CSV (*.csv)"));
    };
    return choose;
}

// Asked inside the window, like every question of the program; "No" is the default and Esc.
bool ask(QWidget *parent, const QString &title, const QString &text, const QString &yesText) {
    // question::ask returns the chosen button's index, so only the first button, yesText, counts
    // as yes.
    return question::ask(parent, title, text, {yesText, FrmProgressi::tr("&No")}, 1, 1) == 0;
}

// A small window asking which pupil `name` is the same child as; the chosen pupil's id,
// or 0 when the teacher gave up.
qint64 choosePupil(QWidget *parent, const QString &name, const QList<history::Pupil> &others) {
    // The dialog lives on the stack, and the label, combo and buttons are its children, so they go
    // with it.
    QDialog d(parent);
    d.setObjectName(QStringLiteral("unisci"));
    d.setWindowTitle(FrmProgressi::tr("Unisci"));
    d.setWindowModality(Qt::WindowModal);
    auto *column = new QVBoxLayout(&d);
    auto *label = new QLabel(FrmProgressi::tr("%1 è lo stesso bambino di:").arg(name), &d);
    auto *combo = new QComboBox(&d);
    combo->setObjectName(QStringLiteral("cmbunisci"));
    combo->setAccessibleName(label->text());
    label->setBuddy(combo);
    // Each item carries the pupil's id as data, which is what the function returns.
    for (const history::Pupil &p : others)
        combo->addItem(pictures::icon(QStringLiteral("alunno-") + p.picture, {}), p.name, p.id);
    auto *buttons = new QDialogButtonBox(&d);
    buttons->addButton(FrmProgressi::tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(FrmProgressi::tr("Annulla"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    column->addWidget(label);
    column->addWidget(combo);
    column->addWidget(buttons);
    combo->setFocus();
    const bool chosen = d.exec() == QDialog::Accepted;
    // Called once the dialog has closed, whatever the answer.
    screens::keepKeyboardOnPage(parent->window());
    // An empty combo or a cancelled dialog gives 0, which callers read as giving up.
    return chosen ? combo->currentData().toLongLong() : 0;
}

} // namespace

void FrmProgressi::setChooseImport(ChooseFiles choose) {
    // Moved into the static that importCsv calls.
    chooseImport() = std::move(choose);
}

void FrmProgressi::setUpPupils() {
    // The items carry pupil ids, with 0 for the whole class. Qt emits activated only for the
    // user's choices, so setCurrentIndex in fillPupils never calls showProgressOf.
    cmbalunno_ = new QComboBox(this);
    cmbalunno_->setObjectName(QStringLiteral("cmbalunno"));
    cmbalunno_->setAccessibleName(tr("Progressi di"));
    cmbalunno_->setToolTip(tr("Di chi vedere i progressi"));
    controls::place(cmbalunno_, Place{5415, 360, 1935, 375}, design::sans(8.25, true));
    // Choosing whose progress to see leaves the list of pupils as it is.
    connect(cmbalunno_, &QComboBox::activated, this,
            [this](int index) { showProgressOf(cmbalunno_->itemData(index).toLongLong()); });

    cmdalunni_ =
        controls::button(this, QStringLiteral("cmdalunni"), tr("A&lunni"),
                         Place{7470, 360, 945, 375}, controls::yellow, design::sans(8.25, true));
    cmdalunni_->setToolTip(tr("Aggiungi, rinomina o elimina un alunno; importa le storie di "
                              "altri computer"));
    // Each action gets an object name, and fillPupils finds the actions by these names; renaming
    // one here must be matched there.
    auto *menu = new QMenu(cmdalunni_);
    menu->setObjectName(QStringLiteral("menualunni"));
    menu->addAction(tr("&Aggiungi un alunno..."), this, &FrmProgressi::addPupil)
        ->setObjectName(QStringLiteral("aggiungi"));
    menu->addAction(tr("&Rinomina..."), this, &FrmProgressi::renamePupil)
        ->setObjectName(QStringLiteral("rinomina"));
    menu->addAction(tr("&Unisci a un altro alunno..."), this, &FrmProgressi::mergePupils)
        ->setObjectName(QStringLiteral("unisci"));
    menu->addAction(tr("&Elimina..."), this, &FrmProgressi::removePupil)
        ->setObjectName(QStringLiteral("elimina"));
    // Here with one pupil as with many: the page and its menu are the teacher's, and the
    // pupil's screens keep their design.
    menu->addAction(tr("&Strumenti..."), this, &FrmProgressi::choosePupilTools)
        ->setObjectName(QStringLiteral("strumenti"));
    menu->addSeparator();
    menu->addAction(tr("&Importa le storie di altri computer..."), this, &FrmProgressi::importCsv)
        ->setObjectName(QStringLiteral("importa"));
    menu->addAction(tr("&Manda al server la storia di questo computer"), this,
                    &FrmProgressi::sendLocal)
        ->setObjectName(QStringLiteral("mandalocale"));
    // The button then opens the menu when pressed.
    cmdalunni_->setMenu(menu);
}

QTableView *FrmProgressi::classTable() {
    // Made on the first call and reused after that; it starts hidden.
    if (tabclasse_) return tabclasse_;
    tabclasse_ = progress::makeClassTable(this);
    controls::place(tabclasse_, Place{240, 1320, 8175, 2175}, design::sans(8.25));
    tabclasse_->hide();
    // In the place of the table of kinds, which it replaces.
    setTabOrder(tabfigure_, tabclasse_);
    setTabOrder(tabclasse_, cmdtabella_);
    return tabclasse_;
}

// Brings the combo and the menu up to date with the active store. It runs again after each change
// through refresh.
void FrmProgressi::fillPupils() {
    history::Store *store = history::active();
    const QList<history::Pupil> pupils = store ? store->pupils() : QList<history::Pupil>();
    // shown_ below 0 means no choice yet, as after a pupil is deleted; the store's current pupil
    // is then shown.
    if (store && shown_ < 0) shown_ = store->currentPupil();
    // Id 0, the whole class, is valid only with more than one pupil, since only then does the
    // combo list it.
    bool known = shown_ == 0 && pupils.size() > 1;
    for (const history::Pupil &p : pupils)
        known = known || p.id == shown_;
    // An id no longer among the pupils falls back to the store's current pupil. With no store,
    // shown_ is left as it is.
    if (!known && store) shown_ = store->currentPupil();
    // The list is made again only when the pupils have changed, not at every choice.
    QStringList listing;
    for (const history::Pupil &p : pupils)
        listing << QString::number(p.id) << p.name << p.picture;
    // Ids, names and pictures are compared together, so renaming or changing a picture also
    // rebuilds the list.
    if (listing != listed_) {
        listed_ = listing;
        cmbalunno_->clear();
        for (const history::Pupil &p : pupils)
            cmbalunno_->addItem(pictures::icon(QStringLiteral("alunno-") + p.picture, {}), p.name,
                                p.id);
        if (pupils.size() > 1) cmbalunno_->addItem(tr("Tutta la classe"), qint64(0));
    }
    // When shown_ is not listed, findData returns -1 and the first item is chosen.
    cmbalunno_->setCurrentIndex(std::max(0, cmbalunno_->findData(shown_)));
    // One pupil on this PC: the page is that pupil's, as it always was.
    cmbalunno_->setVisible(pupils.size() > 1);
    // Disabled while an import or an export is under way, so neither can start twice.
    cmdalunni_->setEnabled(store != nullptr && !importing_ && !exporting_);
    const auto actions = cmdalunni_->menu()->actions();
    // What the role of a class server's PC may not do is not offered at all.
    const bool server = store && store->onServer();
    // Sending this PC's history needs all three rights together.
    const bool teacher = store && store->canRename() && store->canRemove() && store->canClear();
    for (QAction *a : actions) {
        const QString name = a->objectName();
        if (name == QLatin1String("rinomina") || name == QLatin1String("unisci"))
            a->setVisible(!store || store->canRename());
        if (name == QLatin1String("elimina")) a->setVisible(!store || store->canRemove());
        if (name == QLatin1String("importa")) a->setVisible(!server);
        // A class server keeps no tools yet: they are chosen on a PC of its own.
        if (name == QLatin1String("strumenti")) a->setVisible(!server);
        if (name == QLatin1String("mandalocale")) a->setVisible(server && teacher);
        // Example: with shown_ 0 (the whole class), Rinomina, Strumenti, Elimina and Unisci are
        // disabled, and Aggiungi stays enabled while the pupils are fewer than maxPupils.
        if (a->objectName() == QLatin1String("aggiungi"))
            a->setEnabled(pupils.size() < history::Store::maxPupils);
        if (a->objectName() == QLatin1String("rinomina") ||
            a->objectName() == QLatin1String("strumenti"))
            a->setEnabled(shown_ > 0);
        if (a->objectName() == QLatin1String("elimina") ||
            a->objectName() == QLatin1String("unisci"))
            a->setEnabled(shown_ > 0 && pupils.size() > 1);
    }
}

void FrmProgressi::addPupil() {
    history::Store *store = history::active();
    if (!store) return;
    const QString name =
        namedialog::ask(window(), tr("Aggiungi un alunno"), tr("Nome del nuovo alunno:"), QString(),
                        [store](const QString &n) { return store->nameProblem(n); });
    // A null string means cancelled; isNull tells it apart from an empty answer.
    if (name.isNull()) return;
    QString error;
    // An id of 0 means the store refused, with the reason in error.
    const qint64 id = store->addPupil(name, &error);
    if (id == 0) {
        say(error, true);
        return;
    }
    // The new pupil is shown after the refresh.
    shown_ = id;
    refresh();
    say(tr("%1 è tra gli alunni di questo computer.").arg(name), false);
}

void FrmProgressi::renamePupil() {
    history::Store *store = history::active();
    if (!store || shown_ <= 0) return;
    // p is a copy taken before the rename, so the message below still has the old name.
    const history::Pupil p = store->pupil(shown_);
    const qint64 id = p.id;
    const QString name =
        namedialog::ask(window(), tr("Rinomina"), tr("Nuovo nome di %1:").arg(p.name), p.name,
                        [store, id](const QString &n) { return store->nameProblem(n, id); });
    if (name.isNull()) return;
    QString error;
    if (!store->renamePupil(id, name, &error)) {
        say(error, true);
        return;
    }
    refresh();
    say(tr("%1 ora si chiama %2.").arg(p.name, name), false);
}

void FrmProgressi::choosePupilTools() {
    history::Store *store = history::active();
    if (!store || shown_ <= 0) return;
    const history::Pupil p = store->pupil(shown_);
    const std::optional<tools::Tools> chosen = toolsdialog::ask(window(), p.name, p.tools);
    // Nothing is stored when the dialog is cancelled or the tools are unchanged.
    if (!chosen || *chosen == p.tools) return;
    QString error;
    if (!store->setTools(p.id, *chosen, &error)) {
        say(error, true);
        return;
    }
    say(chosen->isDefault() ? tr("%1 non ha strumenti.").arg(p.name)
                            : tr("Gli strumenti di %1 sono cambiati.").arg(p.name),
        false);
}

void FrmProgressi::removePupil() {
    history::Store *store = history::active();
    if (!store || shown_ <= 0) return;
    const history::Pupil p = store->pupil(shown_);
    // Reveals count with checks in the number shown, which also picks the plural form.
    int checks = 0;
    for (const history::KindTotals &k : store->kinds(p.id))
        checks += k.checks + k.reveals;
    if (!ask(window(), tr("Elimina un alunno"),
             tr("Vuoi eliminare %1 e tutta la sua storia (%n controlli)?\n"
                "Non si potrà più recuperare: se serve, prima esporta la storia.",
                nullptr, checks)
                 .arg(p.name),
             tr("&Sì, elimina")))
        return;
    QString error;
    if (!store->removePupil(p.id, &error)) {
        say(error, true);
        return;
    }
    // Set to -1 so fillPupils falls back to the store's current pupil.
    shown_ = -1;
    refresh();
    say(tr("%1 e la sua storia sono stati eliminati.").arg(p.name), false);
}

void FrmProgressi::mergePupils() {
    history::Store *store = history::active();
    if (!store || shown_ <= 0) return;
    const history::Pupil p = store->pupil(shown_);
    QList<history::Pupil> others = store->pupils();
    // The pupil being merged cannot be its own target.
    others.removeIf([&p](const history::Pupil &o) { return o.id == p.id; });
    // Returns when the pupil came back with id 0 or there is nobody to merge into.
    if (p.id == 0 || others.isEmpty()) return;
    const qint64 into = choosePupil(window(), p.name, others);
    // 0 means the teacher gave up in the chooser.
    if (into == 0) return;
    const history::Pupil q = store->pupil(into);
    int checks = 0;
    for (const history::KindTotals &k : store->kinds(p.id))
        checks += k.checks + k.reveals;
    if (!ask(window(), tr("Unisci due alunni"),
             tr("Vuoi dare a %2 tutta la storia di %1 (%n controlli)?\n"
                "%1 non sarà più tra gli alunni; le storie importate di %1 andranno a %2.",
                nullptr, checks)
                 .arg(p.name, q.name),
             tr("&Sì, unisci")))
        return;
    QString error;
    if (!store->mergePupils(p.id, q.id, &error)) {
        say(error, true);
        return;
    }
    // The merged pupil is gone, so the page shows the one that received the history.
    shown_ = q.id;
    refresh();
    say(tr("La storia di %1 ora è di %2.").arg(p.name, q.name), false);
}

void FrmProgressi::sendLocal() {
    history::Store *store = history::active();
    // Offered only on a class server, as fillPupils also shows it only there.
    if (!store || !store->onServer()) return;
    if (!ask(window(), tr("Manda la storia al server"),
             tr("Vuoi mandare al server della classe la storia di questo computer?\n"
                "Gli alunni si ritrovano per nome; i controlli già mandati non si contano due "
                "volte."),
             tr("&Sì, manda")))
        return;
    int added = 0, already = 0, pupils = 0;
    QString error;
    // The store fills the three counts, which the message reports.
    if (!store->sendLocal(&added, &already, &pupils, &error)) {
        say(error, true);
        return;
    }
    refresh();
    say(tr("Mandati al server %n controlli nuovi di %1 alunni (%2 c'erano già).", nullptr, added)
            .arg(pupils)
            .arg(already),
        false);
}

// Used both to start an import and to end it: the status label swaps places with the progress bar
// and the cancel button. Export, clear and the back button are locked meanwhile.
void FrmProgressi::setImporting(bool importing) {
    cmdalunni_->setEnabled(!importing);
    back_->setEnabled(!importing);
    for (const char *name : {"cmdesporta", "cmdcancella"})
        findChild<QPushButton *>(QString::fromLatin1(name))->setEnabled(!importing);
    lblstato_->setVisible(!importing);
    exportBar_->setVisible(importing);
    cmdannulla_->setVisible(importing);
    // Re-enabled every time, so each import starts with a working cancel button.
    cmdannulla_->setEnabled(true);
    if (importing) cmdannulla_->setFocus();
}

void FrmProgressi::importCsv() {
    history::Store *store = history::active();
    // Refuses a second import, or an import during an export.
    if (!store || importing_ || exporting_) return;
#ifdef Q_OS_WASM
    // The browser's own chooser hands over a file's bytes: they are read from the page's
    // memory under the file's own name, which the report then shows.
    const QPointer<FrmProgressi> self(this);
    QFileDialog::getOpenFileContent(
        tr("File CSV (*.csv)"), [self](const QString &name, const QByteArray &content) {
            if (!self || name.isEmpty()) return;
            QDir folder(QDir::temp().filePath(QStringLiteral("importa")));
            // The folder is emptied and made again each time, so it holds only the file just
            // chosen.
            folder.removeRecursively();
            QDir::temp().mkpath(QStringLiteral("importa"));
            QString base = QFileInfo(name).fileName();
            // A name with no file part still gets a file to write to.
            if (base.isEmpty()) base = QStringLiteral("storia.csv");
            QFile file(folder.filePath(base));
            // The file counts as written only when every byte went in.
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
                self->say(file.errorString(), true);
                return;
            }
            file.close();
            self->importChosen({file.fileName()});
        });
#else
    // An empty list means the teacher cancelled.
    const QStringList files = chooseImport()(window());
    if (files.isEmpty()) return;
    importChosen(files);
#endif
}

void FrmProgressi::importChosen(const QStringList &files) {
    history::Store *store = history::active();
    if (!store || importing_ || exporting_) return;
    QString error;
    // The store can refuse before anything starts, with its reason in error.
    if (!store->readyToImport(&error)) {
        say(error, true);
        return;
    }
    // The files are read and written beside the window, which answers meanwhile, shows how
    // far the import has gone and can stop it.
    exportBar_->setRange(0, 0);
    exportBar_->setValue(0);
    exportBar_->setFormat(tr("Importo le storie: %p%"));
    exportBar_->setAccessibleName(tr("Importazione delle storie"));
    controls::place(exportBar_, Place{240, 900, 6870, 375}, design::sans(8.25, true));
    setImporting(true);
    // A new flag for each import, shared with the worker, which reads it to stop; importEnded
    // reads it to tell a cancel from a failure.
    cancelImport_ = std::make_shared<std::atomic_bool>(false);
    struct Result {
        bool ok = false;
        QString error;
        QList<history::ImportReport> reports;
    };
    // Shared by the worker and ended, so the result outlives this function.
    const auto result = std::make_shared<Result>();
    QProgressBar *bar = exportBar_; // lives until the import has ended (see the destructor)
    // The worker gets the store's path and copies of the files, not the store itself, and calls
    // the static importFiles.
    const auto work = [source = store->path(), files, bar, result, cancel = cancelImport_] {
        result->ok = history::Store::importFiles(
            source, files, &result->reports, &result->error,
            [bar](int done, int total) {
                // Progress arrives on the worker thread. The queued call runs the update on the
                // bar's thread, where widgets may be touched.
                QMetaObject::invokeMethod(
                    bar,
                    [bar, done, total] {
                        bar->setRange(0, total);
                        bar->setValue(done);
                    },
                    Qt::QueuedConnection);
            },
            cancel.get());
    };
    const auto ended = [this, files, result] {
        setImporting(false);
        importEnded(files, result->ok, result->error, result->reports);
    };
#if QT_CONFIG(thread)
    // importing_ is also the busy flag that the guards above and fillPupils test.
    importing_ = QThread::create(work);
    importing_->setParent(this);
    // The connection runs in this window's thread. importing_ is cleared before ended, so the
    // refresh inside importEnded re-enables the pupils' button. deleteLater lets the thread object
    // finish emitting before it is deleted.
    connect(importing_, &QThread::finished, this, [this, ended] {
        importing_->deleteLater();
        importing_ = nullptr;
        ended();
    });
    importing_->start();
#else
    // No threads (a browser page): the import runs here, while the page waits.
    work();
    ended();
#endif
}

void FrmProgressi::importEnded(const QStringList &, bool ok, const QString &error,
                               const QList<history::ImportReport> &reports) {
    // Read before the flag is dropped. A cancel takes precedence over whatever the import
    // returned.
    const bool cancelled = cancelImport_ && cancelImport_->load();
    cancelImport_.reset();
    // Refreshed in every case, so the page shows the history as it now is.
    refresh();
    if (cancelled) {
        say(tr("Importazione annullata: la storia è come prima."), false);
        return;
    }
    if (!ok) {
        say(error, true);
        return;
    }
    // What became of each file, whole, however many they are.
    int total = 0, refused = 0;
    QStringList lines;
    for (const history::ImportReport &r : reports) {
        if (!r.done) {
            ++refused;
            lines.append(r.why);
            continue;
        }
        total += r.added;
        lines.append(r.added > 0
                         ? tr("%1: importati %n controlli nuovi.", nullptr, r.added).arg(r.file)
                         : tr("%1: niente di nuovo, i suoi controlli c'erano già.").arg(r.file));
        for (const QString &note : r.notes)
            lines.append(QStringLiteral("    ") + note);
    }
    const QString summary =
        refused == 0 ? tr("Importati %n controlli nuovi.", nullptr, total)
                     : tr("Importati %n controlli nuovi; file non importati: %1.", nullptr, total)
                           .arg(refused);
    say(summary, refused > 0);
    // Every file's line, and its notes, shown together in one window with a single OK.
    question::ask(window(), tr("Importa le storie"), lines.join(u'\n'), {tr("OK")}, 0, 0);
}
