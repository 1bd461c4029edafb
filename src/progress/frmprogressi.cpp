#include "frmprogressi.h"

#include "classview.h"
#include "history/figures.h"
#include "history/server.h"
#include "history/store.h"
#include "progresschart.h"
#include "progresstables.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/question.h"
#include "ui/screens.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

using controls::Place;

const Place chartPlace{240, 3600, 4575, 2175};
const int reviewCount = 3;
const int recentDays = 30;

FrmProgressi::ChooseFile &chooseFile() {
    static FrmProgressi::ChooseFile choose = [](QWidget *parent, const QString &suggested) {
        return QFileDialog::getSaveFileName(parent, FrmProgressi::tr("Esporta la storia"),
                                            suggested, FrmProgressi::tr("File CSV (*.csv)"));
    };
    return choose;
}

// Asked inside the window, over the page: a separate dialog may open anywhere on a
// compositor that places windows as it likes.
bool askToClear(QWidget *parent) {
    return question::ask(parent, FrmProgressi::tr("Cancella la storia"),
                         FrmProgressi::tr("Vuoi cancellare tutta la storia dei tuoi esercizi?\n"
                                          "Non si potrà più recuperare. Le risposte esatte ed "
                                          "errate di oggi restano come sono."),
                         {FrmProgressi::tr("&Sì, cancella"), FrmProgressi::tr("&No")}, 1, 1) == 0;
}

// A test's stand-in for the question; none asks the pupil.
FrmProgressi::Confirm &confirmClear() {
    static FrmProgressi::Confirm confirm;
    return confirm;
}

} // namespace

void FrmProgressi::setChooseFile(ChooseFile choose) {
    chooseFile() = std::move(choose);
}

void FrmProgressi::setConfirmClear(Confirm confirm) {
    confirmClear() = std::move(confirm);
}

FrmProgressi::FrmProgressi() : Screen(screens::name::progress) {
    const QFont small = design::sans(8.25);
    const QFont smallBold = design::sans(8.25, true);
    controls::label(this, QStringLiteral("Label1"), tr("I miei progressi"),
                    Place{240, 240, 5055, 615}, design::comic(18), Qt::AlignCenter, QColor(),
                    controls::yellow, true);
    lblstato_ =
        controls::label(this, QStringLiteral("lblstato"), QString(), Place{240, 900, 8175, 375},
                        smallBold, Qt::AlignLeft | Qt::AlignVCenter, controls::problemRed);

    tabfigure_ =
        progress::makeTable(this, QStringLiteral("tabfigure"),
                            {tr("Figura e tipo"), tr("Esercizi"), tr("Giusti\nal primo\ncolpo"),
                             tr("Giusti\ndopo gli\nerrori"), tr("Soluzioni\nmostrate"),
                             tr("Controlli\nesatti"), tr("Ultima\nvolta"), tr("Livello")},
                            {0, 6}); // a whole date, as wide as it needs
    tabfigure_->setAccessibleName(tr("Esercizi per figura e per tipo"));
    controls::place(tabfigure_, Place{240, 1320, 8175, 2175}, small);
    lblvuoto_ = controls::label(
        this, QStringLiteral("lblvuoto"),
        tr("Qui compariranno i tuoi esercizi: ogni controllo e ogni soluzione mostrata resta "
           "nella storia. Comincia dal menu!"),
        Place{240, 1320, 8175, 2175}, design::comic(12), Qt::AlignCenter, controls::darkBlue,
        Qt::white, true);

    chart_ = new progress::ProgressChart(this);
    chart_->setObjectName(QStringLiteral("grafico"));
    chart_->setAccessibleName(tr("Grafico degli ultimi 30 giorni"));
    controls::place(chart_, chartPlace, small);
    cmdtabella_ = controls::button(this, QStringLiteral("cmdtabella"), tr("Vedi come &tabella"),
                                   Place{240, 5850, 1815, 375}, controls::yellow, smallBold);
    connect(cmdtabella_, &QPushButton::clicked, this,
            [this] { showChartAsTable(!tabgiorni_ || tabgiorni_->isHidden()); });
    lblleggenda_ = controls::label(
        this, QStringLiteral("lblleggenda"),
        tr("<span style=\"color:#c0c000\">&#9632;</span> controlli al giorno &nbsp; "
           "<span style=\"color:#0000c0\">&#9679;</span> % esatti"),
        Place{2160, 5850, 2655, 375}, small, Qt::AlignLeft | Qt::AlignVCenter);
    lblleggenda_->setTextFormat(Qt::RichText);

    controls::label(this, QStringLiteral("lblripassa"), tr("Da ripassare"),
                    Place{4935, 3600, 2505, 300}, design::sans(9.75, true));
    for (int i = 0; i < reviewCount; ++i) {
        auto *b =
            controls::button(this, QStringLiteral("cmdripassa(%1)").arg(i + 1), QString(),
                             Place{4935, 3960 + i * 495, 2505, 420}, controls::yellow, smallBold);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The figure opens on the kind to practise again.
            if (i >= review_.size()) return;
            const history::ReviewItem r = review_[i];
            if (Screen *s = screens::goTo(this, r.screen)) s->practise(r.kind);
        });
        ripassa_.append(b);
    }
    lblniente_ =
        controls::label(this, QStringLiteral("lblniente"), tr("Niente da ripassare per ora."),
                        Place{4935, 3960, 2505, 900}, design::sans(9.75, false, true));

    auto *esporta =
        controls::button(this, QStringLiteral("cmdesporta"), tr("&Esporta"),
                         Place{4935, 5640, 1185, 495}, controls::yellow, design::sans(9.75, true));
    esporta->setToolTip(tr("Salva la storia in un file per il foglio di calcolo"));
    connect(esporta, &QPushButton::clicked, this, &FrmProgressi::exportCsv);
    auto *cancella =
        controls::button(this, QStringLiteral("cmdcancella"), tr("&Cancella la storia"),
                         Place{6255, 5640, 1185, 495}, controls::yellow, design::sans(8.25, true));
    connect(cancella, &QPushButton::clicked, this, &FrmProgressi::clearHistory);
    QPushButton *back = screens::backToMenuButton(this);
    back_ = back;
    setCancelButton(back);
    setUpPupils();
    // An export's progress, where its result is said when it ends.
    exportBar_ = new QProgressBar(this);
    exportBar_->setObjectName(QStringLiteral("barraesporta"));
    exportBar_->setAccessibleName(tr("Esportazione della storia"));
    exportBar_->setFormat(tr("Esporto la storia: %p%"));
    controls::place(exportBar_, Place{240, 900, 8175, 375}, smallBold);
    exportBar_->hide();
    // An import's progress shows in the same place, with the way to stop it beside.
    cmdannulla_ = controls::button(this, QStringLiteral("cmdannulla"), tr("&Annulla"),
                                   Place{7230, 900, 1185, 375}, controls::yellow, smallBold);
    cmdannulla_->setToolTip(tr("Ferma l'importazione: la storia resta com'era"));
    cmdannulla_->hide();
    connect(cmdannulla_, &QPushButton::clicked, this, [this] {
        if (!cancelImport_) return;
        cancelImport_->store(true);
        cmdannulla_->setEnabled(false);
    });
    // On a class server the page follows what every PC records (server::Changes: within
    // two seconds), and a burst of changes reads the server once.
    if (history::Store *store = history::active(); store && store->server()) {
        auto *later = new QTimer(this);
        later->setSingleShot(true);
        later->setInterval(300);
        connect(later, &QTimer::timeout, this, [this] {
            if (!importing_ && !exporting_) refresh();
        });
        connect(store->server()->changes(), &history::server::Changes::changed, later,
                qOverload<>(&QTimer::start));
    }
    refresh();
    // The class table and the days table join this order when they are made.
    QWidget *order[] = {cmbalunno_,  cmdalunni_,  tabfigure_, cmdtabella_, ripassa_[0],
                        ripassa_[1], ripassa_[2], esporta,    cancella,    back};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    back->setFocus();
}

void FrmProgressi::refresh() {
    fillPupils();
    showProgressOf(shown_);
}

void FrmProgressi::showProgressOf(qint64 who) {
    shown_ = who;
    history::Store *store = history::active();
    const QDate today = QDate::currentDate();
    const bool classView = who == 0;
    const QList<history::KindTotals> kinds =
        store && !classView ? store->kinds(who) : QList<history::KindTotals>();
    const QList<history::ClassRow> pupilsRows =
        store && classView ? store->classTable() : QList<history::ClassRow>();
    const history::Store::Recent recent =
        store ? store->recent(recentDays, today, who, reviewCount)
              : history::Store::Recent{history::Store::emptyDays(recentDays, today), {}};
    const QList<history::DayTotals> &days = recent.days;
    review_ = recent.review;
    const QList<history::ReviewItem> &review = review_;

    // The table going out of sight goes first and keeps its rows until it shows again; the
    // other is filled before it shows, so it shows as filled.
    if (classView) {
        tabfigure_->hide();
        progress::fillClass(classTable(), pupilsRows, today);
    } else {
        if (tabclasse_) tabclasse_->hide();
        progress::fillKinds(tabfigure_, kinds, today, [store, who](const history::KindTotals &k) {
            return store ? history::levelName(store->level(who, k.screen, k.kind)) : QString();
        });
    }
    tabfigure_->setVisible(!kinds.isEmpty());
    if (tabclasse_) tabclasse_->setVisible(!pupilsRows.isEmpty());
    lblvuoto_->setVisible(kinds.isEmpty() && pupilsRows.isEmpty());
    chart_->setDays(days);
    // The days as a table are filled when the table is on show.
    if (tabgiorni_ && !tabgiorni_->isHidden()) progress::fillDays(tabgiorni_, days);

    for (int i = 0; i < reviewCount; ++i) {
        QPushButton *b = ripassa_[i];
        b->setVisible(i < review.size());
        if (i >= review.size()) continue;
        const history::ReviewItem &r = review[i];
        const QString kind = history::kindName(r.screen, r.kind);
        b->setText(kind);
        const QString detail =
            tr("%1: %2 esatti su %3 tentativi negli ultimi 30 giorni. Apre %4 per allenarti "
               "su questo tipo.")
                .arg(kind, QString::number(r.right), QString::number(r.checks + r.reveals),
                     history::figureName(r.screen));
        b->setToolTip(detail);
        b->setAccessibleName(kind);
        b->setAccessibleDescription(detail);
    }
    lblniente_->setVisible(review.isEmpty());
    for (const char *name : {"cmdesporta", "cmdcancella"})
        findChild<QPushButton *>(QString::fromLatin1(name))->setEnabled(store != nullptr);
    // A class server's history is the class's: what this PC's role may not do is not shown,
    // and the export of this PC's file would hold none of it.
    findChild<QPushButton *>(QStringLiteral("cmdcancella"))
        ->setVisible(!store || store->canClear());
    findChild<QPushButton *>(QStringLiteral("cmdesporta"))
        ->setVisible(!store || !store->onServer());
    if (exporting_ || importing_)
        findChild<QPushButton *>(QStringLiteral("cmdesporta"))->setEnabled(false);
    if (importing_) findChild<QPushButton *>(QStringLiteral("cmdcancella"))->setEnabled(false);

    // What became of the history file, said here once rather than at every check.
    say(store ? store->message() : QString(), true);
}

void FrmProgressi::showChartAsTable(bool table) {
    if (table) progress::fillDays(daysTable(), chart_->days());
    if (tabgiorni_) tabgiorni_->setVisible(table);
    lblleggenda_->setVisible(!table);
    chart_->setVisible(!table);
    cmdtabella_->setText(table ? tr("Vedi come &grafico") : tr("Vedi come &tabella"));
}

QTableWidget *FrmProgressi::daysTable() {
    if (tabgiorni_) return tabgiorni_;
    tabgiorni_ = progress::makeTable(this, QStringLiteral("tabgiorni"),
                                     {tr("Giorno"), tr("Controlli"), tr("Esatti"), tr("Quota")});
    tabgiorni_->setAccessibleName(tr("Ultimi 30 giorni, giorno per giorno"));
    controls::place(tabgiorni_, chartPlace, design::sans(8.25));
    tabgiorni_->hide();
    // Last, after the stop button of an import: Tab comes to it from there.
    setTabOrder(cmdannulla_, tabgiorni_);
    return tabgiorni_;
}

void FrmProgressi::say(const QString &text, bool problem) {
    QPalette pal = lblstato_->palette();
    pal.setColor(QPalette::WindowText, problem ? controls::problemRed : controls::darkBlue);
    lblstato_->setPalette(pal);
    lblstato_->setText(text);
    lblstato_->setToolTip(text);
}

void FrmProgressi::exportCsv() {
    history::Store *store = history::active();
    if (!store) return;
    const QString name =
        tr("storia-formivia-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate));
#ifdef Q_OS_WASM
    // A page has no folders to choose from: the file is made in the page's memory, then
    // handed to the browser as a download.
    const QString file = QDir::temp().filePath(name);
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(name);
    // Questions and dialogs belong to the main window, so a desktop puts them over it.
    QString file = chooseFile()(window(), suggested);
    if (file.isEmpty()) return;
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".csv");
#endif
    QString error;
    if (!store->readyToExport(&error)) {
        say(error, true);
        return;
    }
    // The file is read and written beside the window, which answers meanwhile and shows
    // how far the export has gone.
    auto *esporta = findChild<QPushButton *>(QStringLiteral("cmdesporta"));
    esporta->setEnabled(false);
    cmdalunni_->setEnabled(false); // an import would share the bar
    exportBar_->setRange(0, 0);
    exportBar_->setFormat(tr("Esporto la storia: %p%"));
    exportBar_->setAccessibleName(tr("Esportazione della storia"));
    controls::place(exportBar_, Place{240, 900, 8175, 375}, design::sans(8.25, true));
    lblstato_->hide();
    exportBar_->show();
    QProgressBar *bar = exportBar_; // lives until the export has ended (see the destructor)
    const auto result = std::make_shared<QString>();
    const auto work = [source = store->path(), file, bar, result] {
        history::Store::exportCsvFrom(source, file, result.get(), [bar](int done, int total) {
            QMetaObject::invokeMethod(
                bar,
                [bar, done, total] {
                    bar->setRange(0, qMax(total, 1));
                    bar->setValue(done);
                },
                Qt::QueuedConnection);
        });
    };
    const auto ended = [this, esporta, file, result] {
        exportBar_->hide();
        lblstato_->show();
        esporta->setEnabled(true);
        cmdalunni_->setEnabled(true);
        if (!result->isEmpty()) {
            say(*result, true);
            return;
        }
#ifdef Q_OS_WASM
        QFile made(file);
        if (!made.open(QIODevice::ReadOnly)) {
            say(made.errorString(), true);
            return;
        }
        QFileDialog::saveFileContent(made.readAll(), QFileInfo(file).fileName(), this);
        made.close();
        made.remove();
        say(tr("La storia è stata scaricata come %1.").arg(QFileInfo(file).fileName()), false);
#else
        say(tr("La storia è stata esportata in %1.").arg(QDir::toNativeSeparators(file)), false);
#endif
    };
#if QT_CONFIG(thread)
    exporting_ = QThread::create(work);
    exporting_->setParent(this);
    connect(exporting_, &QThread::finished, this, [this, ended] {
        exporting_->deleteLater();
        exporting_ = nullptr;
        ended();
    });
    exporting_->start();
#else
    // No threads (a browser page): the export runs here, while the page waits.
    work();
    ended();
#endif
}

FrmProgressi::~FrmProgressi() {
#if QT_CONFIG(thread)
    if (exporting_) exporting_->wait();
    if (importing_) {
        cancelImport_->store(true);
        importing_->wait();
    }
#endif
}

void FrmProgressi::clearHistory() {
    history::Store *store = history::active();
    if (!store || !(confirmClear() ? confirmClear()(window()) : askToClear(window()))) return;
    QString error;
    if (!store->clear(&error, shown_)) {
        say(error, true);
        return;
    }
    refresh();
    say(tr("La storia è stata cancellata."), false);
}
