#pragma once

#include <QFrame>
#include <QSvgRenderer>

// A picture area of a design: one of the program's pictures stretched to fill the
// area. It is drawn afresh at every paint, so it stays sharp at any display scale.
class PictureArea : public QFrame {
    Q_OBJECT
public:
    PictureArea(QWidget *parent, const QString &name, const QString &picture, bool border = false);

    QString picture() const { return picture_; }
    // False when the picture is missing or not readable.
    bool isValid() const { return renderer_.isValid(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
    QSvgRenderer renderer_;
};
