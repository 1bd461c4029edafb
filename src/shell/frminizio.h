#pragma once

#include "ui/screen.h"

class Surface;

// The start screen: the title, the drawing surface, "Inizia!" and "Esci".
class FrmInizio : public Screen {
    Q_OBJECT
public:
    FrmInizio();
    void activate() override;
    Surface *pct() const { return pct_; }
    // Draws the cascade of polygons into the surface's backing image.
    void disegno();

private:
    void addDiscs();
    Surface *pct_;
};
