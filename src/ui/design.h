#pragma once

#include "core/exercise.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QtMath>

// Positions and sizes are designed in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
// Qt scales logical pixels for high-DPI screens, so one conversion serves every display.
namespace design {

constexpr int twipsPerPixel = 15;

// The vertex and measure letters drawn on a figure: one size on every screen.
constexpr int letterWidthTwips = ::letterWidthTwips;
constexpr int letterHeightTwips = ::letterHeightTwips;

inline int twipsToPx(double tw) {
    return qRound(tw / double(twipsPerPixel));
}

// The background colour of every screen, RGB(255,192,128).
inline QColor background() {
    return QColor(255, 192, 128);
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

// Colours of the design are written &H00BBGGRR&: red in the low byte.
inline QColor bgr(unsigned value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A font of the design, sized in pixels (pt x 96 / 72) so that text fits its
// designed box whatever DPI the system reports.
inline QFont face(const char *face, double points, bool bold = false, bool italic = false) {
    QFont f(QString::fromLatin1(face));
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

inline QFont sans(double points, bool bold = false, bool italic = false) {
    return face("MS Sans Serif", points, bold, italic);
}

inline QFont comic(double points, bool italic = true) {
    return face("Comic Sans MS", points, false, italic);
}

} // namespace design
