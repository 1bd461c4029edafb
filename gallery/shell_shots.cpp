#include "gallery.h"

#include "core/strutture.h"
#include "ui/screen.h"

#include <QPushButton>

void gallery::shellShots() {
    shot("inizio", "frminizio");
    shot("scelta", "frmscelta");
    shot("scelta-punteggio", "frmscelta", [](Screen *s) {
        strutture::esatte = 12;
        strutture::errate = 3;
        s->activate();
    });
    shot("info", "frminfo");
}
