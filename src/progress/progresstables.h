#pragma once

#include "history/store.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>

class QAbstractItemModel;
class QTableView;
class QTableWidget;
class QWidget;

// The progress page's two tables, in the program's colours and a screen reader's reach.
namespace progress {

// The columns `fitted` are as wide as their texts, the others share what is left.
QTableWidget *makeTable(QWidget *parent, const QString &name, const QStringList &headers,
                        const QList<int> &fitted = {0});
// The same table over a model of its own, which it keeps.
QTableView *makeView(QWidget *parent, const QString &name, QAbstractItemModel *model,
                     const QList<int> &fitted);
// Measures the fitted columns again; after the texts change.
void fitColumns(QTableView *table);

// One row per figure with its totals, then one per kind of that figure, indented, with the
// kind's level last (the figure's row has none).
using LevelOf = std::function<QString(const history::KindTotals &)>;
void fillKinds(QTableWidget *table, const QList<history::KindTotals> &kinds, QDate today,
               const LevelOf &level);

// The chart's numbers day by day, today first: the day, checks, checks right, share right.
void fillDays(QTableWidget *table, const QList<history::DayTotals> &days);

// "oggi", "ieri" or the date: how a pupil says when something last happened.
QString when(const QDateTime &at, QDate today);

// "67%", "-" without checks.
QString percent(int right, int of);

} // namespace progress
