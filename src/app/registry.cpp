#include "registry.h"

#include "bundledfonts.h"
#include "core/tools.h"
#include "figures/circle/frmcerchio.h"
#include "figures/polygon/frmpoligoni.h"
#include "figures/quadrilateral/frmquadrilateri.h"
#include "figures/table/figure_table.h"
#include "figures/triangle/frmtriangoli.h"
#include "history/store.h"
#include "progress/frmprogressi.h"
#include "rules/rulepages.h"
#include "shell/frmchisei.h"
#include "shell/frminfo.h"
#include "shell/frminizio.h"
#include "shell/frmscelta.h"
#include "ui/accessibility.h"
#include "ui/look.h"
#include "ui/screens.h"
#include "ui/speech.h"
#include "worksheet/frmscheda.h"

#include <QApplication>
#include <QFont>

namespace {
template <typename T> void add(const char *name) {
    screens::registerScreen(QString::fromLatin1(name), [] { return new T; });
}

// Each figure's screen: the compiler holds this to one case per row of the figure table.
void addFigure(const figures::Row &row) {
    switch (row.figure) {
    case figures::Figure::Triangoli:
        return add<FrmTriangoli>(row.screen);
    case figures::Figure::Quadrilateri:
        return add<FrmQuadrilateri>(row.screen);
    case figures::Figure::Poligoni:
        return add<FrmPoligoni>(row.screen);
    case figures::Figure::Cerchio:
        return add<FrmCerchio>(row.screen);
    }
}
} // namespace

void registerAllScreens() {
    add<FrmInizio>(screens::name::start);
    add<FrmScelta>(screens::name::menu);
    add<FrmChiSei>(screens::name::whoAreYou);
    add<FrmInfo>(screens::name::info);
    for (const figures::Row &row : figures::rows())
        addFigure(row);
    rules::registerRulePages();
    add<FrmProgressi>(screens::name::progress);
    add<FrmScheda>(screens::name::worksheet);
}

void setUpFonts() {
    // Qt's glyph cache keeps letters up to 64 px; larger ones are filled as paths at each paint,
    // slower at 4K but right. Raising that limit (QT_MAX_CACHED_GLYPH_SIZE) made the X11
    // window draw the large titles as nothing at all, so it is left as it is.
    loadBundledFonts();
    // The design names Windows faces; Debian's metric-compatible fonts stand in for them.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")});
}

void setUpApplication() {
    setUpFonts();
    // One style, the design's colours and fonts everywhere: a dark or high-contrast desktop
    // would otherwise turn boxes and captions unreadable on the design's colours.
    look::install();
    accessibility::install();
    registerAllScreens();
    // The screens read the tools of whoever plays now as they open.
    // A pupil who reads aloud: the desktop is asked for its voices as the first screen
    // opens, so the answer is in by the first exercise.
    tools::setSource([] {
        history::Store *store = history::active();
        const tools::Tools t = store ? store->tools(store->currentPupil()) : tools::Tools{};
        if (t.readAloud) speech::prepare();
        return t;
    });
}
