#pragma once

#include <QWidget>

class QAbstractButton;

// A screen of the program: fixed design size, title, icon and background; Enter presses
// the default button, Esc the cancel button. Screens are pages of the program's one
// window; a fixed dialog (the info box) is a small window of its own.
class Screen : public QWidget {
    Q_OBJECT
public:
    // The common screen is 8670 x 6375 twips, a page of the main window.
    explicit Screen(const QString &name, QSize clientTwips = QSize(8670, 6375),
                    bool fixedDialog = false);

    // Load step: a window of its own is centred on the display with its outer size; a page
    // stands where the main window is.
    virtual void load();
    // The border's size is known only once the window exists on the display; if it
    // differs from what the load step assumed, centre again with the real outer size.
    void recentreForFrame();
    // Activate step: run whenever the screen becomes the active window.
    virtual void activate() {}
    // Practice of one kind, as the history keeps it: an exercise screen draws only that kind
    // from then on; other screens have no kinds.
    virtual void practise(const QString &kind) { Q_UNUSED(kind); }

    bool isPage() const { return page_; }
    // A window of its own takes the size of its design at the current scale.
    void rescaleWindow();

    void setDefaultButton(QAbstractButton *button) { defaultButton_ = button; }
    void setCancelButton(QAbstractButton *button) { cancelButton_ = button; }

signals:
    // A page was hidden for good (closed, or left for another): its window may have none
    // left on show.
    void pageHidden();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QAbstractButton *defaultButton_ = nullptr;
    QAbstractButton *cancelButton_ = nullptr;
    QSize centredOuter_;
    QSize designSize_;
    bool page_;
};
