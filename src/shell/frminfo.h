#pragma once

#include "ui/screen.h"

// The info box: name, version, date, authors and contact; OK or Esc closes it.
class FrmInfo : public Screen {
    Q_OBJECT
public:
    FrmInfo();
};
