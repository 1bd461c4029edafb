#include "gallery.h"

#include "exercise/exercisescreen.h"
#include "figures/table/figure_table.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
ExerciseScreen *exercise(Screen *s) {
    return static_cast<ExerciseScreen *>(s);
}

// Types a wrong answer into every blank box, then checks.
void wrongCheck(ExerciseScreen *e) {
    e->clickMain();
    for (int i = 0; i < e->boxCount(); ++i) {
        QLineEdit *b = e->boxAt(i);
        if (b->text().isEmpty() && !b->isHidden()) {
            b->setText(QStringLiteral("1"));
            break; // one typed, the rest left blank
        }
    }
    e->clickMain();
}

// The states every exercise screen is shown in: empty, with given values, after a wrong
// check, after a reveal, with a hint. `prefix` names the files.
void exerciseStates(const QString &prefix, const QString &screen) {
    using gallery::shot;
    shot(prefix + "-1-vuoto", screen);
    shot(prefix + "-2-dati", screen, [](Screen *s) { exercise(s)->clickMain(); });
    shot(prefix + "-3-errore", screen, [](Screen *s) { wrongCheck(exercise(s)); });
    shot(prefix + "-4-soluzione", screen, [](Screen *s) {
        wrongCheck(exercise(s));
        exercise(s)->reveal();
    });
    // The hint's second press, its longest text.
    shot(prefix + "-5-suggerimento", screen, [](Screen *s) {
        wrongCheck(exercise(s));
        exercise(s)->giveHint();
        exercise(s)->giveHint();
    });
}

} // namespace

void gallery::figureShots() {
    for (const figures::Row &row : figures::rows())
        exerciseStates(QString::fromLatin1(row.word), QString::fromLatin1(row.screen));
}
