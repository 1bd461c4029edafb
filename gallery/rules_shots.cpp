#include "gallery.h"

#include "rules/rulepages.h"

void gallery::rulesShots() {
    for (const QString &name : rules::pageNames())
        shot("regole-" + name, name);
}
