#pragma once

#include "history/store.h"

#include <QDate>
#include <QList>

class QTableView;
class QWidget;

// The teacher's view of the class: one row per pupil and figure practised.
namespace progress {

// The table, sortable by any column (numbers as numbers, shares by their value).
QTableView *makeClassTable(QWidget *parent);
void fillClass(QTableView *table, const QList<history::ClassRow> &rows, QDate today);

} // namespace progress
