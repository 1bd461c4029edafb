#pragma once

#include "history/store.h"
#include "ui/controls.h"

class QPushButton;
class QWidget;

// A pupil as a button: the pupil's picture on the left, the name beside it.
namespace pupilbutton {

QPushButton *make(QWidget *parent, const QString &name, const history::Pupil &pupil,
                  controls::Place place, double points);

// The pictures pupils have ("sole" is "alunno-sole.svg").
QString pictureOf(const history::Pupil &pupil);

} // namespace pupilbutton
