#include "exercise_shots.h"

#include "exercise/exercisescreen.h"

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
} // namespace

void gallery::exerciseStates(const QString &prefix, const QString &screen) {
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
