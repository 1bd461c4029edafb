/*
 * Builds a progress page from plain Qt widgets and SQL queries over a history database: a totals
 * table per pupil or for the class, a 30-day chart, and up to three buttons naming the kinds to
 * review. Host owns one named connection, SQLite on a file or PostgreSQL when server options are
 * given, which it adds and opens on construction and removes on destruction. It shows one page at
 * a time and deletes the previous one when another replaces it. showProgress builds a Page on that
 * connection and fills it before showing it. choose refills the page on show only if it is a
 * progress Page.
 */
#include "stock_page.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVariant>
#include <algorithm>

namespace stock {

namespace {

// Shared background of the progress page and the menu page.
const QColor pageYellow(255, 255, 192);

// Rounded share, e.g. 2 right of 3 gives 67%. A zero total gives "-" instead of dividing by zero.
QString percent(int right, int of) {
    return of > 0 ? QStringLiteral("%1%").arg(qRound(100.0 * right / of)) : QStringLiteral("-");
}

// The stamp is read as milliseconds since the epoch and compared as a local date.
QString when(qint64 ms, QDate today) {
    const QDate d = QDateTime::fromMSecsSinceEpoch(ms).date();
    if (d == today) return QStringLiteral("oggi");
    if (d == today.addDays(-1)) return QStringLiteral("ieri");
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString figureName(const QString &screen) {
    static const QHash<QString, QString> names{
        {QStringLiteral("frmtriangoli"), QStringLiteral("Triangoli")},
        {QStringLiteral("frmquadrilateri"), QStringLiteral("Quadrilateri")},
        {QStringLiteral("frmpoligoni"), QStringLiteral("Poligoni regolari")},
        {QStringLiteral("frmcerchio"), QStringLiteral("Cerchio")}};
    // Screen names not in the table come back unchanged.
    return names.value(screen, screen);
}

// Qt::UserRole carries the sort key the class table's proxy sorts by. A numeric key also
// right-aligns the cell. Without one, the text itself is the key.
QStandardItem *item(const QString &text, const QVariant &sortBy = {}) {
    auto *i = new QStandardItem(text);
    i->setEditable(false);
    if (sortBy.isValid()) {
        i->setData(sortBy, Qt::UserRole);
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        i->setData(text, Qt::UserRole);
    }
    return i;
}

struct Day {
    int checks = 0, right = 0;
};

// Bars of the checks per day and a line of the share right, with round steps on both axes.
class Chart : public QWidget {
public:
    using QWidget::QWidget;
    QList<Day> days;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QFontMetrics fm(font());
        // Margins leave room for a four-digit count on the left, "100%" on the right and a row of
        // date labels below.
        const QRect plot =
            rect().adjusted(fm.horizontalAdvance(QStringLiteral("0000")) + 4, fm.height() / 2,
                            -fm.horizontalAdvance(QStringLiteral("100%")) - 4, -fm.height() - 4);
        // Starts at 1, so the bar heights and axis labels never divide by zero when every day is
        // empty.
        int most = 1;
        for (const Day &d : std::as_const(days))
            most = std::max(most, d.checks);
        p.setPen(QColor(200, 200, 200));
        // Five grid lines at quarters. The left labels use integer steps of most, e.g. most 10
        // gives 0, 2, 5, 7, 10, while the right labels go 0% to 100% in steps of 25.
        for (int s = 0; s <= 4; ++s) {
            const int y = plot.bottom() - plot.height() * s / 4;
            p.drawLine(plot.left(), y, plot.right(), y);
            // The pen switches to black for the labels and back to grey for the next grid line.
            p.setPen(Qt::black);
            p.drawText(QRect(0, y - fm.height() / 2, plot.left() - 2, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(most * s / 4));
            p.drawText(QRect(plot.right() + 2, y - fm.height() / 2, width(), fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1%").arg(25 * s));
            p.setPen(QColor(200, 200, 200));
        }
        const int n = int(days.size());
        // With no days, only the grid and labels are drawn.
        if (n == 0) return;
        const qreal w = qreal(plot.width()) / n;
        QPolygonF line;
        const QDate today = QDate::currentDate();
        for (int i = 0; i < n; ++i) {
            const Day &d = days[i];
            const qreal h = qreal(plot.height()) * d.checks / most;
            p.fillRect(QRectF(plot.left() + i * w + 1, plot.bottom() - h, w - 2, h),
                       QColor(255, 255, 0));
            // Days with no checks add no point, so the line joins the neighbouring days across
            // them.
            if (d.checks > 0)
                line.append(QPointF(plot.left() + (i + 0.5) * w,
                                    plot.bottom() - qreal(plot.height()) * d.right / d.checks));
            // Labels every seventh bar counting back from the last one, which is today. With 30
            // days the labels fall on bars 29, 22, 15, 8 and 1.
            if ((n - 1 - i) % 7 == 0) {
                p.setPen(Qt::black);
                p.drawText(QRectF(plot.left() + i * w - 20, plot.bottom() + 2, w + 40, fm.height()),
                           Qt::AlignCenter,
                           today.addDays(i - n + 1).toString(QStringLiteral("d/M")));
            }
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 192), 2));
        p.drawPolyline(line);
        for (const QPointF &at : std::as_const(line))
            p.drawEllipse(at, 2.5, 2.5);
    }
};

class Page : public QWidget {
public:
    // Only the connection's name is kept; fill looks the connection up on each call.
    Page(QWidget *parent, const QString &connection) : QWidget(parent), db_(connection) {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, pageYellow);
        setPalette(pal);
        // The page's own typeface at its sizes, so the floor shapes the same letters: the
        // family the program names, which the program's font substitution resolves.
        QFont small(QStringLiteral("MS Sans Serif"));
        small.setPixelSize(11);
        auto *title = new QLabel(QStringLiteral("I miei progressi"), this);
        title->setGeometry(16, 16, 337, 41);
        title->setAlignment(Qt::AlignCenter);
        QFont big(QStringLiteral("Comic Sans MS"));
        big.setPixelSize(24);
        big.setItalic(true);
        title->setFont(big);
        pupilBox_ = new QComboBox(this);
        pupilBox_->setGeometry(362, 24, 129, 25);
        table_ = new QTableView(this);
        table_->setGeometry(16, 88, 545, 145);
        table_->setFont(small);
        table_->verticalHeader()->hide();
        table_->setAlternatingRowColors(true);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        chart_ = new Chart(this);
        chart_->setGeometry(16, 240, 305, 145);
        chart_->setFont(small);
        // Three review buttons stacked 33 px apart. fill shows only those it has a kind for.
        for (int i = 0; i < 3; ++i) {
            auto *b = new QPushButton(this);
            b->setGeometry(329, 264 + 33 * i, 167, 28);
            b->setFont(small);
            review_.append(b);
        }
        auto *state = new QLabel(this);
        state->setGeometry(16, 60, 545, 25);
        state->setFont(small);
        auto *asTable = new QPushButton(QStringLiteral("Vedi come tabella"), this);
        asTable->setGeometry(16, 390, 121, 25);
        asTable->setFont(small);
        auto *legend = new QLabel(
            QStringLiteral("<span style=\"color:#c0c000\">&#9632;</span> controlli al giorno "
                           "&nbsp; <span style=\"color:#0000c0\">&#9679;</span> % esatti"),
            this);
        legend->setGeometry(144, 390, 177, 25);
        legend->setFont(small);
        auto *toReview = new QLabel(QStringLiteral("Da ripassare"), this);
        toReview->setGeometry(329, 240, 167, 20);
        nothing_ = new QLabel(QStringLiteral("Niente da ripassare per ora."), this);
        nothing_->setGeometry(329, 264, 167, 60);
        auto *pupils = new QPushButton(QStringLiteral("Alunni"), this);
        pupils->setGeometry(515, 24, 50, 24);
        auto *pupilsMenu = new QMenu(pupils);
        for (const char *text : {"Aggiungi", "Rinomina", "Elimina", "Importa"})
            pupilsMenu->addAction(QString::fromLatin1(text));
        pupils->setMenu(pupilsMenu);
        for (const char *text : {"Esporta", "Cancella la storia"}) {
            auto *b = new QPushButton(QString::fromLatin1(text), this);
            // The x position is chosen by first letter: "Esporta" goes at 329 and "Cancella la
            // storia" at 417.
            b->setGeometry(text[0] == 'E' ? 329 : 417, 376, 79, 33);
        }
        (new QPushButton(QStringLiteral("Menu"), this))->setGeometry(500, 376, 60, 33);
    }

    // A pupil of 0 means the whole class.
    void fill(qint64 pupil) {
        const QDate today = QDate::currentDate();
        QSqlDatabase db = QSqlDatabase::database(db_);
        pupilBox_->clear();
        QSqlQuery names(QStringLiteral("SELECT id, name FROM pupils ORDER BY name"), db);
        while (names.next())
            pupilBox_->addItem(names.value(1).toString(), names.value(0));
        pupilBox_->addItem(QStringLiteral("Tutta la classe"), 0);
        // The class entry carries 0 and is always last, so 0 selects it. An id with no matching
        // pupil gives findData's -1, which leaves nothing selected.
        pupilBox_->setCurrentIndex(pupil ? pupilBox_->findData(pupil) : pupilBox_->count() - 1);
        // A fresh model on every call; the previous one is deleted only after the table has
        // switched to this one.
        auto *model = new QStandardItemModel(this);
        if (pupil) {
            model->setHorizontalHeaderLabels(
                {QStringLiteral("Figura e tipo"), QStringLiteral("Esercizi"),
                 QStringLiteral("Giusti\nal primo\ncolpo"),
                 QStringLiteral("Giusti\ndopo gli\nerrori"), QStringLiteral("Soluzioni\nmostrate"),
                 QStringLiteral("Controlli\nesatti"), QStringLiteral("Ultima\nvolta"),
                 QStringLiteral("Livello")});
            QSqlQuery q(db);
            q.prepare(QStringLiteral(
                "SELECT screen, kind, sum(exercises), sum(right_first), sum(right_later), "
                "sum(checks), sum(checks_right), sum(reveals), max(last_ms) FROM kind_totals "
                "WHERE pupil = ? GROUP BY screen, kind ORDER BY screen, kind"));
            q.addBindValue(pupil);
            q.exec();
            QSqlQuery level(db);
            level.prepare(
                QStringLiteral("SELECT verdict, event_no FROM checks WHERE pupil = ? "
                               "AND screen = ? AND kind = ? ORDER BY at_ms DESC LIMIT 10"));
            QString screen;
            while (q.next()) {
                // Rows come ordered by screen, so a heading row is added whenever the screen
                // changes and the kind rows below it are indented.
                if (q.value(0).toString() != screen) {
                    screen = q.value(0).toString();
                    model->appendRow({item(figureName(screen))});
                }
                level.addBindValue(pupil);
                level.addBindValue(screen);
                level.addBindValue(q.value(1));
                level.exec();
                // Over the kind's last ten checks, each wrong verdict counts as bad and a right
                // one counts as good only when its event_no is 1. Right verdicts with any other
                // event_no count as neither.
                int good = 0, bad = 0;
                while (level.next()) {
                    const bool right = level.value(0).toString() == QLatin1String("right");
                    if (!right)
                        ++bad;
                    else if (level.value(1).toInt() == 1)
                        ++good;
                }
                model->appendRow({item(QStringLiteral("    ") + q.value(1).toString()),
                                  item(q.value(2).toString(), q.value(2)),
                                  item(q.value(3).toString(), q.value(3)),
                                  item(q.value(4).toString(), q.value(4)),
                                  item(q.value(7).toString(), q.value(7)),
                                  item(percent(q.value(6).toInt(), q.value(5).toInt()), q.value(6)),
                                  item(when(q.value(8).toLongLong(), today)),
                                  item(good + bad < 3 ? QStringLiteral("Da iniziare")
                                       : bad <= 1     ? QStringLiteral("Esperto")
                                       : good >= 5    ? QStringLiteral("Bravo")
                                                      : QStringLiteral("In corso"))});
            }
            table_->setModel(model);
            // Sorting stays off so each heading stays above its own kinds.
            table_->setSortingEnabled(false);
        } else {
            model->setHorizontalHeaderLabels(
                {QStringLiteral("Alunno"), QStringLiteral("Figura"), QStringLiteral("Controlli"),
                 QStringLiteral("Giusti al\nprimo controllo"), QStringLiteral("Ultima\nvolta")});
            QSqlQuery q(QStringLiteral("SELECT p.name, t.screen, sum(t.exercises), "
                                       "sum(t.right_first), sum(t.checks), max(t.last_ms) FROM "
                                       "kind_totals t JOIN pupils p ON p.id = t.pupil "
                                       "GROUP BY p.id, t.screen"),
                        db);
            while (q.next()) {
                const int exercises = q.value(2).toInt(), first = q.value(3).toInt();
                model->appendRow(
                    {item(q.value(0).toString()), item(figureName(q.value(1).toString())),
                     item(q.value(4).toString(), q.value(4)),
                     item(percent(first, exercises), exercises ? double(first) / exercises : -1),
                     item(when(q.value(5).toLongLong(), today), q.value(5))});
            }
            // Parented to the model so that deleting model_ on the next fill deletes the proxy
            // with it.
            auto *sorted = new QSortFilterProxyModel(model);
            sorted->setSourceModel(model);
            sorted->setSortRole(Qt::UserRole);
            sorted->setSortLocaleAware(true);
            table_->setModel(sorted);
            table_->setSortingEnabled(true);
            table_->sortByColumn(0, Qt::AscendingOrder);
        }
        delete model_;
        model_ = model;
        QHeaderView *header = table_->horizontalHeader();
        header->setSectionResizeMode(QHeaderView::Stretch);
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        // In the class view the figure column is also fitted to its contents.
        if (!pupil) header->setSectionResizeMode(1, QHeaderView::ResizeToContents);

        // The last 30 days, and the kinds of them with the lowest share.
        const QDate first = today.addDays(-29);
        QSqlQuery days(db), kinds(db);
        // Shared tail of both queries. The pupil filter is present only for a nonzero pupil, and
        // each query completes its own GROUP BY.
        const QString of = QStringLiteral(" FROM day_totals WHERE day BETWEEN ? AND ?") +
                           (pupil ? QStringLiteral(" AND pupil = ?") : QString()) +
                           QStringLiteral(" GROUP BY ");
        days.prepare(QStringLiteral("SELECT day, sum(checks), sum(checks_right)") + of +
                     QStringLiteral("day"));
        kinds.prepare(QStringLiteral("SELECT kind, sum(checks), sum(checks_right), sum(reveals)") +
                      of + QStringLiteral("screen, kind"));
        // Binds follow the placeholders' order: first day, last day, then the pupil when there is
        // one.
        for (QSqlQuery *q : {&days, &kinds}) {
            q->addBindValue(first.toString(Qt::ISODate));
            q->addBindValue(today.toString(Qt::ISODate));
            if (pupil) q->addBindValue(pupil);
            q->exec();
        }
        // Thirty zeroed days, so days without a row stay empty. Rows dated outside the range are
        // ignored.
        chart_->days = QList<Day>(30);
        while (days.next()) {
            const qint64 i = first.daysTo(QDate::fromString(days.value(0).toString(), Qt::ISODate));
            if (i >= 0 && i < 30)
                chart_->days[i] = Day{days.value(1).toInt(), days.value(2).toInt()};
        }
        chart_->update();
        QList<std::pair<double, QString>> weakest;
        while (kinds.next()) {
            // Reveals count as tries that were not right. For example, 3 right of 4 checks with 2
            // reveals gives 3/6 = 0.5.
            const int tried = kinds.value(1).toInt() + kinds.value(3).toInt();
            // A kind with no tries gets share 1, which keeps it off the review list.
            const double share = tried ? kinds.value(2).toDouble() / tried : 1;
            if (share < 1) weakest.append({share, kinds.value(0).toString()});
        }
        // Ascending by share, with ties broken by kind name, so the weakest kinds take the first
        // buttons and any beyond three are not shown.
        std::sort(weakest.begin(), weakest.end());
        for (int i = 0; i < review_.size(); ++i) {
            review_[i]->setVisible(i < weakest.size());
            if (i < weakest.size()) review_[i]->setText(weakest[i].second);
        }
        nothing_->setVisible(weakest.isEmpty());
    }

private:
    QString db_;
    QComboBox *pupilBox_;
    QTableView *table_;
    QStandardItemModel *model_ = nullptr;
    Chart *chart_;
    QList<QPushButton *> review_;
    QLabel *nothing_;
};

} // namespace

Host::Host(const QString &historyFile, const QString &serverOptions)
    : connection_(QStringLiteral("stock-page")) {
    setObjectName(QStringLiteral("stock"));
    resize(578, 425);
    // The driver follows serverOptions: SQLite reads the history file, while PostgreSQL gets only
    // the connect options.
    QSqlDatabase db = QSqlDatabase::addDatabase(
        serverOptions.isEmpty() ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), connection_);
    if (serverOptions.isEmpty())
        db.setDatabaseName(historyFile);
    else
        db.setConnectOptions(serverOptions);
    db.open();
}

Host::~Host() {
    // The page goes first, so none of its widgets outlives the connection it reads.
    delete page_;
    page_ = nullptr;
    // Passing false fetches the connection without reopening it just to close it. The handle is a
    // temporary that is gone before removeDatabase runs.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

void Host::replace(QWidget *page) {
    // The previous page, whether menu or progress, is deleted, and the new one fills the host.
    delete page_;
    page_ = page;
    page_->setGeometry(rect());
    page_->show();
}

void Host::showMenu() {
    auto *menu = new QWidget(this);
    menu->setAutoFillBackground(true);
    QPalette pal = menu->palette();
    pal.setColor(QPalette::Window, pageYellow);
    menu->setPalette(pal);
    auto *title = new QLabel(QStringLiteral("Menu"), menu);
    title->setGeometry(16, 16, 337, 41);
    replace(menu);
}

void Host::showProgress(qint64 pupil) {
    auto *page = new Page(this, connection_);
    page->setObjectName(QStringLiteral("stockpage"));
    page->fill(pupil);
    replace(page);
}

void Host::choose(qint64 pupil) {
    // Does nothing while the menu or any other non-progress page is on show.
    if (auto *page = dynamic_cast<Page *>(page_)) page->fill(pupil);
}

} // namespace stock
