#include "look.h"

#include "designscale.h"
#include "scaledstyle.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QToolTip>

namespace look {

namespace {

constexpr char atBridge[] = "NO_AT_BRIDGE";
bool atBridgeSetHere = false;

// The widget classes a platform theme may give a palette or a font of their own.
constexpr const char *themedClasses[] = {
    "QAbstractButton",   "QPushButton",
    "QToolButton",       "QCheckBox",
    "QRadioButton",      "QHeaderView",
    "QAbstractItemView", "QListView",
    "QMessageBox",       "QMessageBoxLabel",
    "QTabBar",           "QLabel",
    "QGroupBox",         "QMenu",
    "QMenuBar",          "QMenuItem",
    "QTextEdit",         "QTextControl",
    "QLineEdit",         "QTipLabel",
    "QStatusBar",        "QTitleBar",
    "QDockWidgetTitle",  "QComboMenuItem",
    "QComboLineEdit",    "QSmallFont",
    "QMiniFont",         "QMdiSubWindowTitleBar",
};

// The font of a plain desktop without a theme.
QFont baseFont() {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSize(9);
    return f;
}

// Whether anything differs from the program's look; with `mend`, puts it back.
bool keep(bool mend) {
    const QPalette &palette = design::palette();
    const QFont font = baseFont();
    bool drifted = false;
    const auto fix = [&](bool differs, auto &&set) {
        if (!differs) return;
        drifted = true;
        if (mend) set();
    };
    fix(QApplication::palette() != palette, [&] { QApplication::setPalette(palette); });
    fix(QApplication::font() != font, [&] { QApplication::setFont(font); });
    for (const char *name : themedClasses) {
        fix(QApplication::palette(name) != palette,
            [&] { QApplication::setPalette(palette, name); });
        fix(QApplication::font(name) != font, [&] { QApplication::setFont(font, name); });
    }
    fix(QToolTip::palette() != palette, [&] { QToolTip::setPalette(palette); });
    fix(QToolTip::font() != font, [&] { QToolTip::setFont(font); });
    return drifted;
}

// A theme change (the desktop switching to dark while the program runs) gives the tool
// tips the theme's palette again, and may give fonts: ours are put back.
class Keeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::ThemeChange && keep(false)) keep(true);
        return false;
    }
};

} // namespace

void prepare() {
#ifdef Q_OS_LINUX
    // Qt has its own bridge to screen readers; the GTK loaded by a GNOME platform theme would
    // add its own, showing readers a second application with nothing in it.
    if (qEnvironmentVariableIsEmpty(atBridge)) {
        qputenv(atBridge, "1");
        atBridgeSetHere = true;
    }
#endif
}

void install() {
    // Programs started from here (a browser, a PDF viewer) keep their own bridge.
    if (atBridgeSetHere) {
        qunsetenv(atBridge);
        atBridgeSetHere = false;
    }
    QApplication::setStyle(new ScaledStyle);
    // A native dialog draws with the desktop's theme and, with GTK's bridge kept out,
    // would be silent to a screen reader: Qt's own dialogs take the program's look.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    keep(true);
    qApp->installEventFilter(new Keeper(qApp));
}

} // namespace look
