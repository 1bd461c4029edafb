#include "question.h"

#include "controls.h"
#include "design.h"
#include "designscale.h"
#include "screens.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace question {

// The box a screen reader meets as a dialog, named by its title, its question its
// description.
class QuestionBox : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
};

namespace {

constexpr int boxWidth = 360; // design pixels
constexpr double textPoints = 9.75;

QAccessibleInterface *accessibleBox(const QString &, QObject *object) {
    if (auto *box = qobject_cast<QuestionBox *>(object))
        return new QAccessibleWidget(box, QAccessible::Dialog);
    return nullptr;
}

// Covers the whole window: dims the page, takes every click, keeps Tab among its buttons,
// follows the window's size and scale.
class Overlay : public QWidget {
    Q_OBJECT
public:
    Overlay(QWidget *window, const QString &title, const QString &text, const QStringList &buttons,
            int escape)
        : QWidget(window), window_(window), escape_(escape) {
        setObjectName(QStringLiteral("domanda"));
        box_ = new QuestionBox(this);
        box_->setObjectName(QStringLiteral("domandariquadro"));
        box_->setFrameShape(QFrame::Box);
        box_->setAutoFillBackground(true);
        QPalette pal = design::palette();
        pal.setColor(QPalette::Window, design::background());
        pal.setColor(QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Button, controls::yellow);
        pal.setColor(QPalette::ButtonText, Qt::black);
        box_->setPalette(pal);
        box_->setAccessibleName(title);
        box_->setAccessibleDescription(text);
        title_ = new QLabel(title, box_);
        title_->setObjectName(QStringLiteral("domandatitolo"));
        text_ = new QLabel(text);
        text_->setObjectName(QStringLiteral("domandatesto"));
        text_->setWordWrap(true);
        // A text longer than the window (an import's report on many files) scrolls.
        scroll_ = new QScrollArea(box_);
        scroll_->setObjectName(QStringLiteral("domandascorre"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->viewport()->setAutoFillBackground(false);
        scroll_->setWidget(text_);
        text_->setAutoFillBackground(false);
        auto *column = new QVBoxLayout(box_);
        column->addWidget(title_);
        column->addWidget(scroll_);
        auto *row = new QHBoxLayout;
        row->addStretch();
        for (const QString &label : buttons) {
            auto *b = new QPushButton(label, box_);
            b->setAutoDefault(true);
            connect(b, &QPushButton::clicked, this, [this, i = int(buttons_.size())] { done(i); });
            buttons_.append(b);
            row->addWidget(b);
        }
        column->addLayout(row);
        window->installEventFilter(this);
        layOut();
    }

    int exec(int defaultButton) {
        // Nothing beneath answers while the question waits: no click, key or mnemonic.
        for (QWidget *w : window_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != this && w->isEnabled()) {
                w->setEnabled(false);
                disabled_.append(w);
            }
        // The window's own focused control: a menu that asked has its own focus, and is gone.
        const QPointer<QWidget> focused = window_->focusWidget();
        setGeometry(window_->rect());
        show();
        raise();
        window_->activateWindow();
        if (defaultButton >= 0 && defaultButton < buttons_.size())
            buttons_[defaultButton]->setFocus(Qt::OtherFocusReason);
        QAccessibleEvent shown(box_, QAccessible::DialogStart);
        QAccessible::updateAccessibility(&shown);
        const QPointer<Overlay> alive(this);
        const int chosen = loop_.exec();
        if (alive) {
            QAccessibleEvent gone(box_, QAccessible::DialogEnd);
            QAccessible::updateAccessibility(&gone);
            hide();
        }
        for (const QPointer<QWidget> &w : std::as_const(disabled_))
            if (w) w->setEnabled(true);
        if (focused && focused->isVisible() && focused->isEnabled())
            focused->setFocus(Qt::OtherFocusReason);
        // The control that asked may have gone with the answer, or been a menu: the page
        // takes the keyboard, so keys go on reaching it.
        screens::keepKeyboardOnPage(window_);
        return chosen;
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(rect(), QColor(0, 0, 0, 80));
    }
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            done(escape_);
            return;
        }
        // The arrows and page keys scroll a long text; the buttons keep the focus.
        QScrollBar *bar = scroll_->verticalScrollBar();
        const int step = event->key() == Qt::Key_Up         ? -bar->singleStep()
                         : event->key() == Qt::Key_Down     ? bar->singleStep()
                         : event->key() == Qt::Key_PageUp   ? -bar->pageStep()
                         : event->key() == Qt::Key_PageDown ? bar->pageStep()
                                                            : 0;
        if (step != 0) bar->setValue(bar->value() + step);
        // Keys the box does not use stop here rather than reaching the page.
        if (event->key() != Qt::Key_F11) {
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    bool focusNextPrevChild(bool next) override {
        // Tab goes round the buttons only.
        int at = int(buttons_.indexOf(qobject_cast<QPushButton *>(QApplication::focusWidget())));
        const int n = int(buttons_.size());
        if (n == 0) return true;
        at = at < 0 ? 0 : (at + (next ? 1 : n - 1)) % n;
        buttons_[at]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window_) {
            if (event->type() == QEvent::Resize)
                // The window sets its scale in its own handling of the resize: after it.
                QMetaObject::invokeMethod(this, &Overlay::layOut, Qt::QueuedConnection);
            else if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
                done(escape_);
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void done(int chosen) {
        if (loop_.isRunning()) loop_.exit(chosen);
    }

    void layOut() {
        setGeometry(window_->rect());
        QFont text = design::sans(textPoints);
        text.setPixelSize(qMax(1, design::px(text.pixelSize())));
        QFont bold = text;
        bold.setBold(true);
        box_->setFont(text);
        title_->setFont(bold);
        box_->setLineWidth(qMax(1, design::px(1)));
        auto *column = static_cast<QVBoxLayout *>(box_->layout());
        const int m = design::px(12);
        column->setContentsMargins(m, m, m, m);
        column->setSpacing(design::px(8));
        const int width = qMin(design::px(boxWidth), qMax(1, window_->width() - 2 * m));
        box_->setFixedWidth(width);
        // The text as tall as it needs, up to what the window leaves; beyond, it scrolls.
        const int inner = width - 2 * (m + box_->frameWidth());
        scroll_->setFixedHeight(text_->heightForWidth(inner));
        const auto whole = [column] {
            column->invalidate();
            return column->totalSizeHint().height();
        };
        const int room = window_->height() - 2 * m;
        // A short text has no scroll bar: a word-wrapped label would ask for one it does not
        // need.
        scroll_->setVerticalScrollBarPolicy(whole() > room ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAlwaysOff);
        if (whole() > room) {
            // Narrower beside the scroll bar, so taller.
            const int bar = scroll_->verticalScrollBar()->sizeHint().width();
            scroll_->setFixedHeight(text_->heightForWidth(inner - bar));
            scroll_->setFixedHeight(qMax(design::px(40), scroll_->height() - (whole() - room)));
        }
        box_->setFixedHeight(whole());
        box_->move((this->width() - width) / 2, (height() - box_->height()) / 2);
    }

    QWidget *window_;
    QuestionBox *box_;
    QLabel *title_;
    QLabel *text_;
    QScrollArea *scroll_;
    QList<QPushButton *> buttons_;
    QList<QPointer<QWidget>> disabled_;
    QEventLoop loop_;
    int escape_;
};

} // namespace

int ask(QWidget *within, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton, int escapeButton) {
    static const bool factory = [] {
        QAccessible::installFactory(accessibleBox);
        return true;
    }();
    Q_UNUSED(factory);
    QWidget *window = within->window();
    auto *overlay = new Overlay(window, title, text, buttons, escapeButton);
    const QPointer<Overlay> alive(overlay);
    const int chosen = overlay->exec(defaultButton);
    delete alive.data();
    return chosen;
}

} // namespace question

#include "question.moc"
