#include "registry.h"

#include "bundledfonts.h"
#include "figures/circle/frmcerchio.h"
#include "figures/polygon/frmpoligoni.h"
#include "figures/quadrilateral/frmquadrilateri.h"
#include "figures/triangle/frmtriangoli.h"
#include "progress/frmprogressi.h"
#include "rules/rulepages.h"
#include "shell/frmchisei.h"
#include "shell/frminfo.h"
#include "shell/frminizio.h"
#include "shell/frmscelta.h"
#include "ui/accessibility.h"
#include "ui/screens.h"
#include "worksheet/frmscheda.h"

#include "ui/designscale.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QToolTip>

namespace {
template <typename T> void add(const char *name) {
    screens::registerScreen(QString::fromLatin1(name), [] { return new T; });
}
} // namespace

void registerAllScreens() {
    add<FrmInizio>("frminizio");
    add<FrmScelta>("frmscelta");
    add<FrmChiSei>("frmchisei");
    add<FrmInfo>("frminfo");
    add<FrmCerchio>("frmcerchio");
    add<FrmPoligoni>("frmpoligoni");
    add<FrmTriangoli>("frmtriangoli");
    rules::registerRulePages();
    add<FrmQuadrilateri>("frmquadrilateri");
    add<FrmProgressi>("frmprogressi");
    add<FrmScheda>("frmscheda");
}

void setUpFonts() {
    loadBundledFonts();
    // The design names Windows faces; Debian's metric-compatible fonts stand in for them.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")});
}

void setUpApplication() {
    setUpFonts();
    // One style everywhere, so the coloured button faces look the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The design's colours everywhere, tool tips included: a dark or high-contrast desktop
    // palette would otherwise turn boxes and captions unreadable on the design's colours.
    QApplication::setPalette(design::palette());
    QToolTip::setPalette(design::palette());
    accessibility::install();
    registerAllScreens();
}
