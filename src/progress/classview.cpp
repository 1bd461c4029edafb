#include "classview.h"

#include "history/figures.h"
#include "progresstables.h"

#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace progress {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(FrmProgressi)
};

const int sortRole = Qt::UserRole + 2;

// Sorts by the value behind the text: 9 before 10, "75%" by its share, dates by time, and
// names by their place in the class's list.
class Cell : public QTableWidgetItem {
public:
    Cell(const QString &text, const QVariant &key) : QTableWidgetItem(text) {
        setData(sortRole, key);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    bool operator<(const QTableWidgetItem &other) const override {
        return QVariant::compare(data(sortRole), other.data(sortRole)) == QPartialOrdering::Less;
    }
};

// Each name's place when the names are ordered as a person would order them; ordered once
// here, rather than compared again at every step of every sort.
QHash<QString, int> namePlaces(const QList<history::ClassRow> &rows) {
    QStringList names;
    for (const history::ClassRow &c : rows)
        if (names.isEmpty() || names.last() != c.name) names.append(c.name);
    names.removeDuplicates();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    QHash<QString, int> places;
    for (int i = 0; i < names.size(); ++i)
        places.insert(names[i], i);
    return places;
}

} // namespace

QTableWidget *makeClassTable(QWidget *parent) {
    QTableWidget *t = makeTable(parent, QStringLiteral("tabclasse"),
                                {Text::tr("Alunno"), Text::tr("Figura"), Text::tr("Controlli"),
                                 Text::tr("Giusti al\nprimo controllo"), Text::tr("Ultima\nvolta")},
                                {0, 1});
    t->setAccessibleName(Text::tr("La classe: esercizi per alunno e per figura"));
    t->horizontalHeader()->setSortIndicatorShown(true);
    t->horizontalHeader()->setToolTip(Text::tr("Clicca un titolo per ordinare"));
    return t;
}

void fillClass(QTableWidget *t, const QList<history::ClassRow> &rows, QDate today) {
    t->setSortingEnabled(false);
    t->setRowCount(int(rows.size()));
    const QStringList order = history::figureScreens();
    const QHash<QString, int> places = namePlaces(rows);
    for (int r = 0; r < rows.size(); ++r) {
        const history::ClassRow &c = rows[r];
        const QDate last = c.last.toLocalTime().date();
        const QString lastText = last == today ? Text::tr("oggi")
                                 : last == today.addDays(-1)
                                     ? Text::tr("ieri")
                                     : last.toString(QStringLiteral("dd/MM/yyyy"));
        const double share = c.exercises > 0 ? double(c.rightFirst) / c.exercises : -1;
        const QList<QTableWidgetItem *> cells = {
            new Cell(c.name, places.value(c.name)),
            new Cell(history::figureName(c.screen), int(order.indexOf(c.screen))),
            new Cell(QString::number(c.checks), c.checks),
            new Cell(percent(c.rightFirst, c.exercises), share),
            new Cell(lastText, c.last.toMSecsSinceEpoch())};
        for (int col = 0; col < cells.size(); ++col) {
            cells[col]->setTextAlignment(col >= 2 ? Qt::AlignRight | Qt::AlignVCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
            t->setItem(r, col, cells[col]);
        }
    }
    t->setSortingEnabled(true);
    if (t->horizontalHeader()->sortIndicatorSection() >= t->columnCount())
        t->sortByColumn(0, Qt::AscendingOrder);
    fitColumns(t);
}

} // namespace progress
