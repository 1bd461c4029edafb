#pragma once

#include "screen.h"

class Surface;

// The start screen: the title, the drawing surface, "Inizia!" and "Esci".
class FrmInizio : public Screen {
    Q_OBJECT
public:
    FrmInizio();
    void activate() override;
    Surface *pct() const { return pct_; }

private:
    Surface *pct_;
};
