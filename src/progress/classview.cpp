/*
 * Shows the class's history as a sortable table: ClassModel holds one Row per history::ClassRow,
 * and SortByKey lets the space bar sort it. fillClass hands fresh rows to setRows, which removes
 * the old rows, builds the new ones with their sort keys, orders them by the column and order last
 * asked for, and inserts them. A header click or the space bar reaches sort, which reorders rows_
 * in place and moves persistent indexes along. fillClass casts the table's model to ClassModel, so
 * it expects a table made by makeClassTable.
 */
#include "classview.h"

#include "history/figures.h"
#include "progresstables.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>
#include <numeric>

namespace progress {

namespace {

// Gives this file's strings tr() in the FrmProgressi translation context, so they are translated
// together with that screen's.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(FrmProgressi)
};

// Columns is the count of the columns before it (6), used as columnCount and as the bound in sort.
enum Column { Name, Figure, Checks, RightFirst, Last, WithCalculator, Columns };

// The class's rows as the table shows them. A cell's text is made when the view asks for
// it, so a class of 30 costs only the rows on show; sorting orders the rows by the value
// behind the text: 9 before 10, "75%" by its share, dates by time, and names as a person
// would order them.
class ClassModel : public QAbstractTableModel {
public:
    explicit ClassModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // Removal and insertion are separate signal pairs, so an empty rows list leaves the model
    // empty with no insert at all.
    void setRows(const QList<history::ClassRow> &rows, QDate today) {
        if (!rows_.isEmpty()) {
            beginRemoveRows({}, 0, int(rows_.size()) - 1);
            rows_.clear();
            endRemoveRows();
        }
        today_ = today;
        const QStringList order = history::figureScreens();
        QHash<QString, std::pair<QString, int>> figures;
        QList<Row> fresh;
        fresh.reserve(rows.size());
        for (const history::ClassRow &c : rows) {
            // Each screen's name and place are looked up once: ten rows of the same figure call
            // figureName and indexOf only once.
            auto figure = figures.constFind(c.screen);
            if (figure == figures.cend())
                figure = figures.insert(
                    c.screen, {history::figureName(c.screen), int(order.indexOf(c.screen))});
            // namePlace starts at 0 and is set by placeNames; share is e.g. 3 right of 4 exercises
            // = 0.75, and -1 with no exercises, so those rows sort below any real share when
            // ascending.
            fresh.append(Row{c, figure->first, figure->second, 0,
                             c.exercises > 0 ? double(c.rightFirst) / c.exercises : -1});
        }
        placeNames(fresh);
        // Uses column_ and order_ from the last sort, so a refill keeps the order the teacher
        // chose.
        arrange(fresh);
        // No insert signal for an empty list, which would name the range 0 to -1.
        if (fresh.isEmpty()) return;
        beginInsertRows({}, 0, int(fresh.size()) - 1);
        rows_ = std::move(fresh);
        endInsertRows();
    }

    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : Columns;
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= rows_.size()) return {};
        // Checks and every column after it hold numbers or dates, so they align right.
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(index.column() >= Checks ? Qt::AlignRight | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        const Row &r = rows_[index.row()];
        switch (index.column()) {
        case Name:
            return r.row.name;
        case Figure:
            return r.figure;
        case Checks:
            return QString::number(r.row.checks);
        case RightFirst:
            return percent(r.row.rightFirst, r.row.exercises);
        case Last:
            return when(r.row.last, today_);
        case WithCalculator:
            return QString::number(r.row.withCalculator);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < headers_.size())
            return headers_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // A column out of range, such as -1, is ignored and leaves the order unchanged.
    void sort(int column, Qt::SortOrder order) override {
        if (column < 0 || column >= Columns) return;
        column_ = column;
        order_ = order;
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // Each row's place before and after, so the selection follows its row.
        for (int i = 0; i < rows_.size(); ++i)
            rows_[i].before = i;
        // Example: rows A, B, C sorted to C, A, B carry before values 2, 0, 1, so after becomes
        // {1, 2, 0} and a selection on old row 0 (A) moves to row 1.
        arrange(rows_);
        QList<int> after(rows_.size());
        for (int i = 0; i < rows_.size(); ++i)
            after[rows_[i].before] = i;
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex &i : from)
            to.append(index(after.value(i.row(), i.row()), i.column()));
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    // The sort keys are worked out once in setRows, so sorting compares numbers rather than text.
    struct Row {
        history::ClassRow row;
        QString figure;
        int figurePlace;
        int namePlace;
        double share; // right at the first check; -1 without exercises
        int before = 0;
    };

    // Each name's place when the names are ordered as a person would order them; ordered
    // once here, rather than compared again at every step of every sort.
    static void placeNames(QList<Row> &rows) {
        QStringList names;
        for (const Row &r : std::as_const(rows))
            if (names.isEmpty() || names.last() != r.row.name) names.append(r.row.name);
        names.removeDuplicates();
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return QString::localeAwareCompare(a, b) < 0;
        });
        QHash<QString, int> places;
        for (int i = 0; i < names.size(); ++i)
            places.insert(names[i], i);
        for (Row &r : rows)
            r.namePlace = places.value(r.row.name);
    }

    // Last has no case of its own and falls to the default, comparing dates.
    static bool less(const Row &a, const Row &b, int column) {
        switch (column) {
        case Name:
            return a.namePlace < b.namePlace;
        case Figure:
            return a.figurePlace < b.figurePlace;
        case Checks:
            return a.row.checks < b.row.checks;
        case RightFirst:
            return a.share < b.share;
        case WithCalculator:
            return a.row.withCalculator < b.row.withCalculator;
        default:
            return a.row.last < b.row.last;
        }
    }

    // In the order last asked for; rows alike keep their order.
    void arrange(QList<Row> &rows) const {
        const int column = column_;
        if (order_ == Qt::AscendingOrder)
            std::stable_sort(rows.begin(), rows.end(),
                             [column](const Row &a, const Row &b) { return less(a, b, column); });
        else
            std::stable_sort(rows.begin(), rows.end(),
                             [column](const Row &a, const Row &b) { return less(b, a, column); });
    }

    // Must stay in the order of the Column enum, which indexes it.
    const QStringList headers_{Text::tr("Alunno"),        Text::tr("Figura"),
                               Text::tr("Controlli"),     Text::tr("Giusti al\nprimo controllo"),
                               Text::tr("Ultima\nvolta"), Text::tr("Con la\ncalcola-\ntrice")};
    QList<Row> rows_;
    QDate today_;
    int column_ = Name;
    Qt::SortOrder order_ = Qt::AscendingOrder;
};

// The header takes no keyboard: in the table the space bar sorts by the column of the chosen
// cell (the arrows choose it), first A to Z, then, pressed again, Z to A, as a click does.
class SortByKey : public QObject {
public:
    using QObject::QObject;

protected:
    // Only a plain space is taken; with Shift or Ctrl it passes on to the table.
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *t = qobject_cast<QTableView *>(watched);
        if (t && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space &&
            static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            // With no current cell, the space sorts by name.
            const int column = t->currentIndex().isValid() ? t->currentIndex().column() : Name;
            const QHeaderView *h = t->horizontalHeader();
            // Descending only when the indicator already shows this column ascending; any other
            // column starts ascending, as a header click does.
            const bool again = h->sortIndicatorSection() == column &&
                               h->sortIndicatorOrder() == Qt::AscendingOrder;
            t->sortByColumn(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
            // Consumed, so the table does not act on the space itself.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QTableView *makeClassTable(QWidget *parent) {
    QTableView *t = makeView(parent, QStringLiteral("tabclasse"), new ClassModel, {Name, Figure});
    t->setAccessibleName(Text::tr("La classe: esercizi per alunno e per figura"));
    t->setAccessibleDescription(
        Text::tr("Le frecce scelgono una colonna, la barra spaziatrice ordina per quella colonna"));
    t->horizontalHeader()->setSortIndicatorShown(true);
    t->horizontalHeader()->setSectionsClickable(true);
    t->horizontalHeader()->setToolTip(
        Text::tr("Clicca un titolo per ordinare; dalla tabella, la barra spaziatrice ordina per "
                 "la colonna della cella scelta"));
    // Set before sorting is enabled, because enabling it sorts at once by the indicator; this
    // matches the model's starting Name, ascending.
    t->horizontalHeader()->setSortIndicator(Name, Qt::AscendingOrder);
    t->setSortingEnabled(true);
    // Parented to the table, so it is deleted with it.
    t->installEventFilter(new SortByKey(t));
    return t;
}

void fillClass(QTableView *t, const QList<history::ClassRow> &rows, QDate today) {
    // The cast holds only for a table made by makeClassTable.
    static_cast<ClassModel *>(t->model())->setRows(rows, today);
    // Shown only when a pupil had the calculator.
    t->setColumnHidden(WithCalculator, std::none_of(rows.begin(), rows.end(), [](const auto &r) {
                           return r.withCalculator > 0;
                       }));
    fitColumns(t);
}

} // namespace progress
