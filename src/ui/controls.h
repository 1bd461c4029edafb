#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Builders for the controls of the design, placed in twips (left, top, width, height).
namespace controls {

struct Place {
    int left, top, width, height;
};

// Places any other widget of a screen (a table, a chart, a plain box) at its design
// place and font; the window's scale applies to it like to the controls below.
void place(QWidget *widget, Place place, const QFont &font = QFont());

// A label; an invalid background means transparent.
QLabel *label(QWidget *parent, const QString &name, const QString &text, Place place,
              const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop,
              QColor textColor = QColor(), QColor background = QColor(), bool border = false);

// A caption button with an access key ("&Inizia!"), graphical style, coloured face.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, Place place,
                    QColor face, const QFont &font);

// A square picture button without caption; its tool tip also names it for screen readers.
QPushButton *pictureButton(QWidget *parent, const QString &name, const QString &picture,
                           const QString &toolTip, Place place, QColor face);

// A picture area showing one of the program's SVG pictures scaled to the place.
QWidget *picture(QWidget *parent, const QString &name, const QString &picture, Place place,
                 bool border = false);

// An answer box: dark blue text, MS Sans Serif 9.75, disabled until the first exercise.
QLineEdit *answerBox(QWidget *parent, const QString &name, Place place);

// A plain line of the design (a frame side, an underline), `widthPx` thick.
QWidget *line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2, QColor color,
              int widthPx);

inline const QColor yellow{255, 255, 0};
inline const QColor darkBlue{0, 0, 192};
// A refusal or a problem in words: red that reads as normal text on the page's orange
// (5.2:1; 192,0,0 gave only 4.0:1).
inline const QColor problemRed{160, 0, 0};

} // namespace controls
