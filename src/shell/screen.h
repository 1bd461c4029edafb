#pragma once

#include <QWidget>

class QAbstractButton;

// A top-level screen of the program: fixed design size, title, icon and
// background; Enter presses the default button, Esc the cancel button.
class Screen : public QWidget {
    Q_OBJECT
public:
    // The common screen is 8670 x 6375 twips with a sizable border, minimise and close boxes.
    explicit Screen(const QString &name, QSize clientTwips = QSize(8670, 6375),
                    bool fixedDialog = false);

    // Load step: centre on the display, with the window's outer size.
    virtual void load();
    // The border's size is known only once the window exists on the display; if it
    // differs from what the load step assumed, centre again with the real outer size.
    void recentreForFrame();
    // Activate step: run whenever the screen becomes the active window.
    virtual void activate() {}

    void setDefaultButton(QAbstractButton *button) { defaultButton_ = button; }
    void setCancelButton(QAbstractButton *button) { cancelButton_ = button; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QAbstractButton *defaultButton_ = nullptr;
    QAbstractButton *cancelButton_ = nullptr;
    QSize centredOuter_;
};
