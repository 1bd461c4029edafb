#pragma once

#include "core/numbers.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

// The vertex and measure letters drawn on a figure: one size on every screen and sheet.
inline constexpr int letterWidthTwips = 375;
inline constexpr int letterHeightTwips = 255;
// The inner width of every exercise screen's drawing surface.
inline constexpr int surfaceWidthTwips = 4335;

// What a figure's drawing surface shows, as plain geometry in twips from the surface's
// inner corner, so any painter can draw it: a screen's surface, a worksheet's page.
struct FigureDrawing {
    // The figure's own outline, or a guide beside it (a height, a diagonal, a radius).
    enum class Ink { Figure, Guide };
    struct Segment {
        QPoint from, to; // whole twips, as a surface holds them
        Ink ink;
        int widthPx;
        Qt::PenStyle style;
        bool operator==(const Segment &) const = default;
    };
    struct Ellipse {
        QRect box;
        Ink ink;
        int widthPx;
        bool operator==(const Ellipse &) const = default;
    };
    // A letter in a box letterWidthTwips x letterHeightTwips at `topLeft`.
    struct Letter {
        QString text;
        QPointF topLeft;
        bool bold = false;
        Qt::Alignment alignment = Qt::AlignCenter;
        bool operator==(const Letter &) const = default;
    };
    // Painted in this order: ellipses, segments, letters.
    QList<Ellipse> ellipses;
    QList<Segment> segments;
    QList<Letter> letters;
    bool operator==(const FigureDrawing &) const = default;
};

// A label beside the answer boxes that an exercise needs (the polygon's number of sides).
struct ExtraValue {
    QString caption; // translated, as the screen shows it: "Numero lati:"
    Measure value;   // written by the view, in its locale
    bool operator==(const ExtraValue &) const = default;
};

// One exercise of a figure, whole: what a screen shows and a worksheet prints. Boxes are
// indexed by their place in the figure's `Box` enum (the on-screen order).
struct Exercise {
    const char *kind = nullptr; // as written, translated in the figure screen's context
    int kindNumber = 0;         // the figure's own number for the kind (a polygon's sides)
    int pattern = 0;            // which boxes it gives, in the figure's own numbering
    QList<Measure> expected;    // per box
    QList<bool> shown;          // per box: part of this exercise
    QList<bool> given;          // per box: written with its value
    int focus = 0;              // the blank box that takes the keyboard
    QString unit;               // the drawn unit ("cm"); the area's takes a "q"
    QList<QString> units;       // per box: the unit written beside it, or nothing
    QList<ExtraValue> extras;
    FigureDrawing drawing;
};
