#pragma once

#include <QPointer>
#include <QWidget>

class Screen;
class QTimer;

// The program's one top-level window. Its screens are pages: each opens inside it,
// built afresh, and the page it replaces is destroyed; the window itself stays where the
// pupil put it. The design is drawn at the largest scale that fits the window, centred
// on the background colour where the proportions differ.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The window, made at first use.
    static MainWindow *instance();
    // The window if it was made, else nullptr.
    static MainWindow *existing();
    // Deletes the window (main calls it once the event loop has ended).
    static void destroy();

    // The design's client size in pixels at scale 1.
    static QSize designSize();

    // Shows a freshly built page: placed at the current scale, on top, window shown.
    void showPage(Screen *page);
    // A page was hidden: with no page left the window closes, as the last screen would.
    void pageHidden();

    // The size and full-screen state of the last run (QSettings); main asks for it, tests
    // start from the design size.
    void restoreSettings();
    void saveSettings() const;

    // Where a window of client size `wanted` goes on a screen's free `area`, its frame
    // being `frame`: the largest client size of the design's proportions that fits when
    // `wanted` does not, the frame centred. Returns the client rectangle.
    static QRect fit(QRect area, QMargins frame, QSize wanted);

    void toggleFullScreen();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MainWindow();
    void layOut();
    // Fits the window into the screen's free area and centres it, with the frame given.
    void fitAndCentre(QMargins frame);
    QMargins frameMargins() const;
    QList<Screen *> pages() const;

    QRect designRect_;
    QRect normalGeometry_;
    bool closing_ = false;
    bool forwardingKey_ = false;
    bool placed_ = false;
    bool settingsRestored_ = false;
    QSize centredOuter_;
    int framePolls_ = 0;
    QTimer *frameWatch_ = nullptr;
};
