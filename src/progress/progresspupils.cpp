// The progress page's pupils: whose progress is on show (a pupil or the whole class), and
// the teacher's tools: add, rename and delete a pupil, import other PCs' exports.
#include "classview.h"
#include "frmprogressi.h"
#include "history/store.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/namedialog.h"
#include "ui/pictures.h"
#include "ui/question.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

namespace {

using controls::Place;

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
    return question::ask(parent, title, text, {yesText, FrmProgressi::tr("&No")}, 1, 1) == 0;
}

} // namespace

void FrmProgressi::setChooseImport(ChooseFiles choose) {
    chooseImport() = std::move(choose);
}

void FrmProgressi::setUpPupils() {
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
    auto *menu = new QMenu(cmdalunni_);
    menu->setObjectName(QStringLiteral("menualunni"));
    menu->addAction(tr("&Aggiungi un alunno..."), this, &FrmProgressi::addPupil)
        ->setObjectName(QStringLiteral("aggiungi"));
    menu->addAction(tr("&Rinomina..."), this, &FrmProgressi::renamePupil)
        ->setObjectName(QStringLiteral("rinomina"));
    menu->addAction(tr("&Elimina..."), this, &FrmProgressi::removePupil)
        ->setObjectName(QStringLiteral("elimina"));
    menu->addSeparator();
    menu->addAction(tr("&Importa le storie di altri computer..."), this, &FrmProgressi::importCsv)
        ->setObjectName(QStringLiteral("importa"));
    cmdalunni_->setMenu(menu);

    tabclasse_ = progress::makeClassTable(this);
    controls::place(tabclasse_, Place{240, 1320, 8175, 2175}, design::sans(8.25));
    tabclasse_->hide();
}

void FrmProgressi::fillPupils() {
    history::Store *store = history::active();
    const QList<history::Pupil> pupils = store ? store->pupils() : QList<history::Pupil>();
    if (store && shown_ < 0) shown_ = store->currentPupil();
    bool known = shown_ == 0 && pupils.size() > 1;
    for (const history::Pupil &p : pupils)
        known = known || p.id == shown_;
    if (!known && store) shown_ = store->currentPupil();
    // The list is made again only when the pupils have changed, not at every choice.
    QStringList listing;
    for (const history::Pupil &p : pupils)
        listing << QString::number(p.id) << p.name << p.picture;
    if (listing != listed_) {
        listed_ = listing;
        cmbalunno_->clear();
        for (const history::Pupil &p : pupils)
            cmbalunno_->addItem(pictures::icon(QStringLiteral("alunno-") + p.picture, {}), p.name,
                                p.id);
        if (pupils.size() > 1) cmbalunno_->addItem(tr("Tutta la classe"), qint64(0));
    }
    cmbalunno_->setCurrentIndex(std::max(0, cmbalunno_->findData(shown_)));
    // One pupil on this PC: the page is that pupil's, as it always was.
    cmbalunno_->setVisible(pupils.size() > 1);
    cmdalunni_->setEnabled(store != nullptr);
    const auto actions = cmdalunni_->menu()->actions();
    for (QAction *a : actions) {
        if (a->objectName() == QLatin1String("aggiungi"))
            a->setEnabled(pupils.size() < history::Store::maxPupils);
        if (a->objectName() == QLatin1String("rinomina")) a->setEnabled(shown_ > 0);
        if (a->objectName() == QLatin1String("elimina"))
            a->setEnabled(shown_ > 0 && pupils.size() > 1);
    }
}

void FrmProgressi::addPupil() {
    history::Store *store = history::active();
    if (!store) return;
    const QString name =
        namedialog::ask(window(), tr("Aggiungi un alunno"), tr("Nome del nuovo alunno:"), QString(),
                        [store](const QString &n) { return store->nameProblem(n); });
    if (name.isNull()) return;
    QString error;
    const qint64 id = store->addPupil(name, &error);
    if (id == 0) {
        say(error, true);
        return;
    }
    shown_ = id;
    refresh();
    say(tr("%1 è tra gli alunni di questo computer.").arg(name), false);
}

void FrmProgressi::renamePupil() {
    history::Store *store = history::active();
    if (!store || shown_ <= 0) return;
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

void FrmProgressi::removePupil() {
    history::Store *store = history::active();
    if (!store || shown_ <= 0) return;
    const history::Pupil p = store->pupil(shown_);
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
    shown_ = -1;
    refresh();
    say(tr("%1 e la sua storia sono stati eliminati.").arg(p.name), false);
}

void FrmProgressi::importCsv() {
    history::Store *store = history::active();
    if (!store) return;
    const QStringList files = chooseImport()(window());
    if (files.isEmpty()) return;
    int total = 0;
    QStringList refused;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &file : files) {
        int added = 0;
        QString error;
        if (store->importCsv(file, &added, &error))
            total += added;
        else
            refused.append(error);
    }
    QApplication::restoreOverrideCursor();
    refresh();
    if (refused.isEmpty())
        say(tr("Importati %n controlli nuovi.", nullptr, total), false);
    else
        say(refused.join(u' '), true);
}
