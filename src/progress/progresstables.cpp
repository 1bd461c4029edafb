#include "progresstables.h"

#include "ui/pictures.h"

#include "core/language.h"
#include "history/figures.h"
#include "ui/design.h"
#include "ui/designscale.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMap>
#include <QTableWidget>

namespace progress {

namespace {

// The texts of this file, in the translation context of "FrmProgressi".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(FrmProgressi)
};

const int boldRole = Qt::UserRole + 1;

// What both kinds of table below answer to.
class Fitting {
public:
    virtual ~Fitting() = default;
    virtual void fitColumns() = 0;
};

// A table drawn at the design's scale: its font comes scaled from the page, and the row
// height and the bold rows follow it. `View` is a QTableWidget, or a QTableView over a model
// of its own.
// Its fitted columns are as wide as their texts, measured when the texts or the font change
// rather than at every layout (a header left to fit its contents measures every row each
// time, several times per filling).
template <class View> class ScaledTable : public View, public Fitting {
public:
    template <class... Args>
    explicit ScaledTable(const QList<int> &fitted, Args &&...args)
        : View(std::forward<Args>(args)...), fitted_(fitted) {}

    void fitColumns() override {
        for (int c : fitted_)
            this->resizeColumnToContents(c);
    }

protected:
    void changeEvent(QEvent *event) override {
        View::changeEvent(event);
        if (event->type() != QEvent::FontChange) return;
        this->verticalHeader()->setDefaultSectionSize(this->fontMetrics().height() + design::px(6));
        QFont bold = this->font();
        bold.setBold(true);
        this->horizontalHeader()->setFont(bold);
        QAbstractItemModel *m = this->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (const QModelIndex index = m->index(r, c); index.data(boldRole).toBool())
                    m->setData(index, bold, Qt::FontRole);
        fitColumns();
    }

private:
    QList<int> fitted_;
};

QTableWidgetItem *cell(const QTableWidget *t, const QString &text, bool number, bool bold) {
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
    if (bold) {
        QFont f = t->font();
        f.setBold(true);
        item->setFont(f);
        item->setData(boldRole, true);
    }
    return item;
}

void setRow(QTableWidget *t, int row, const QStringList &texts, bool bold) {
    for (int c = 0; c < texts.size(); ++c)
        t->setItem(row, c, cell(t, texts[c], c > 0, bold));
}

void setUp(QTableView *t, const QString &name, const QList<int> &fitted) {
    t->setObjectName(name);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setAlternatingRowColors(true);
    t->setWordWrap(false);
    t->setTabKeyNavigation(false); // Tab moves on to the next control, arrows move in the table
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int c : fitted)
        t->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    // The design's colours whatever the desktop's palette.
    QPalette pal = t->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, Qt::white);
        pal.setColor(g, QPalette::AlternateBase, QColor(255, 255, 208));
        pal.setColor(g, QPalette::Text, Qt::black);
        pal.setColor(g, QPalette::WindowText, Qt::black);
        pal.setColor(g, QPalette::Window, design::background());
        pal.setColor(g, QPalette::Button, QColor(255, 255, 0));
        pal.setColor(g, QPalette::ButtonText, Qt::black);
        pal.setColor(g, QPalette::Highlight, QColor(0, 0, 192));
        pal.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    t->setPalette(pal);
    t->horizontalHeader()->setPalette(pal);
    fitColumns(t);
}

} // namespace

QString when(const QDateTime &at, QDate today) {
    const QDate d = at.toLocalTime().date();
    if (d == today) return Text::tr("oggi");
    if (d == today.addDays(-1)) return Text::tr("ieri");
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString percent(int right, int of) {
    return of > 0 ? QStringLiteral("%1%").arg(qRound(100.0 * right / of)) : QStringLiteral("-");
}

QTableWidget *makeTable(QWidget *parent, const QString &name, const QStringList &headers,
                        const QList<int> &fitted) {
    auto *t = new ScaledTable<QTableWidget>(fitted, 0, int(headers.size()), parent);
    t->setHorizontalHeaderLabels(headers);
    setUp(t, name, fitted);
    return t;
}

QTableView *makeView(QWidget *parent, const QString &name, QAbstractItemModel *model,
                     const QList<int> &fitted) {
    auto *t = new ScaledTable<QTableView>(fitted, parent);
    model->setParent(t);
    t->setModel(model);
    setUp(t, name, fitted);
    return t;
}

void fitColumns(QTableView *table) {
    dynamic_cast<Fitting &>(*table).fitColumns();
}

void fillKinds(QTableWidget *t, const QList<history::KindTotals> &kinds, QDate today,
               const LevelOf &level) {
    QMap<QString, QList<history::KindTotals>> byScreen;
    for (const history::KindTotals &k : kinds)
        byScreen[k.screen].append(k);
    QStringList order = history::figureScreens();
    for (const QString &screen : byScreen.keys())
        if (!order.contains(screen)) order.append(screen);

    t->setRowCount(0);
    auto row = [&](const history::KindTotals &k, const QString &name, bool bold,
                   const QString &levelText) {
        const int r = t->rowCount();
        t->insertRow(r);
        setRow(t, r,
               {name, QString::number(k.exercises), QString::number(k.rightFirst),
                QString::number(k.rightLater), QString::number(k.reveals),
                percent(k.right, k.checks), when(k.last, today), levelText},
               bold);
        // A kind checked with the calculator shows it in place of its indent: the table has
        // no room for a column more, the kind's name keeps its width.
        if (!bold && k.withCalculator > 0) {
            QTableWidgetItem *item = t->item(r, 0);
            item->setText(name.trimmed());
            const int side = t->fontMetrics().height();
            item->setIcon(pictures::icon(QStringLiteral("calcolatrice"), {QSize(side, side)}));
            const QString said =
                Text::tr("%n controlli con la calcolatrice", nullptr, k.withCalculator);
            item->setToolTip(said);
            item->setData(Qt::AccessibleDescriptionRole, said);
        }
    };
    for (const QString &screen : std::as_const(order)) {
        const QList<history::KindTotals> mine = byScreen.value(screen);
        if (mine.isEmpty()) continue;
        history::KindTotals sum;
        for (const history::KindTotals &k : mine) {
            sum.exercises += k.exercises;
            sum.rightFirst += k.rightFirst;
            sum.rightLater += k.rightLater;
            sum.checks += k.checks;
            sum.right += k.right;
            sum.reveals += k.reveals;
            sum.last = qMax(sum.last, k.last);
        }
        row(sum, history::figureName(screen), true, QString());
        for (const history::KindTotals &k : mine)
            row(k, QStringLiteral("    ") + history::kindName(screen, k.kind), false,
                level ? level(k) : QString());
    }
    fitColumns(t);
}

void fillDays(QTableWidget *t, const QList<history::DayTotals> &days) {
    t->setRowCount(int(days.size()));
    // Today first: the days a pupil remembers come before the ones a month ago.
    for (int r = 0; r < days.size(); ++r) {
        const history::DayTotals &d = days[days.size() - 1 - r];
        setRow(t, r,
               {language::wordsLocale().toString(d.day, QStringLiteral("ddd d/M/yyyy")),
                QString::number(d.checks), QString::number(d.right), percent(d.right, d.checks)},
               false);
    }
    fitColumns(t);
}

} // namespace progress
