#pragma once

#include "history/store.h"

#include <QList>

class QWidget;

namespace progress {

// The last days as a chart: a bar per day for the checks, a line for the share right.
QWidget *makeDaysChart(QWidget *parent, const QList<history::DayTotals> &days);

} // namespace progress
