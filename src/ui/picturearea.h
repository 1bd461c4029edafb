#pragma once

#include <QFrame>

// A picture area of a design: one of the program's pictures stretched to fill the
// area, rendered for the display's pixel ratio so it stays sharp at any scale.
class PictureArea : public QFrame {
    Q_OBJECT
public:
    PictureArea(QWidget *parent, const QString &name, const QString &picture, bool border = false);

    QString picture() const { return picture_; }
    // False when the picture is missing or not readable.
    bool isValid() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
};
