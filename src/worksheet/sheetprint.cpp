#include "sheetprint.h"

#include "sheetpainter.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QWidget>
#include <memory>

namespace worksheet {

namespace {

// The dialog owns its printer and its copy of the sheets (which share the drawings).
template <typename Dialog> Dialog *dialogWithPrinter(const Sheet &sheet, QWidget *parent) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    setUpPrinter(*printer, sheet);
    auto *dialog = new Dialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The connection holds the printer and lets it go with the dialog, after the dialog's
    // own destructor is done with it.
    QObject::connect(dialog, &QObject::destroyed, [printer] {});
    return dialog;
}

// Lays its items out left to right in rows, starting a new row where the next one would
// not fit.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget *parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    ~FlowLayout() override {
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }
    void addItem(QLayoutItem *item) override { items_.append(item); }
    int count() const override { return int(items_.size()); }
    QLayoutItem *itemAt(int i) const override { return items_.value(i); }
    QLayoutItem *takeAt(int i) override {
        return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    // All in one row when there is room.
    QSize sizeHint() const override {
        int width = 0, height = 0;
        for (const QLayoutItem *item : items_) {
            if (item->isEmpty()) continue;
            width += (width ? spacing() : 0) + item->sizeHint().width();
            height = qMax(height, item->sizeHint().height());
        }
        return {width, height};
    }
    QSize minimumSize() const override {
        QSize size;
        for (const QLayoutItem *item : items_)
            if (!item->isEmpty()) size = size.expandedTo(item->sizeHint());
        return size;
    }
    void setGeometry(const QRect &rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    int arrange(const QRect &rect, bool place) const {
        int x = rect.x(), y = rect.y(), row = 0;
        for (QLayoutItem *item : items_) {
            if (item->isEmpty()) continue;
            const QSize size = item->sizeHint();
            if (x > rect.x() && x + size.width() > rect.right() + 1) {
                x = rect.x();
                y += row + spacing();
                row = 0;
            }
            if (place) item->setGeometry(QRect(QPoint(x, y), size));
            x += size.width() + spacing();
            row = qMax(row, size.height());
        }
        return y + row - rect.y();
    }

    QList<QLayoutItem *> items_;
};

// The preview's tool bar, made of one small bar per group of its actions (the groups between
// its separators), which go on as many rows as the dialog's width needs: on a small screen at
// a large scale every action stays in view, where a single bar would hide the last ones
// (the pages, printing) behind its extension button.
class WrappingToolBar : public QWidget {
public:
    WrappingToolBar(QToolBar *bar, QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("barraanteprima"));
        auto *flow = new FlowLayout(this);
        flow->setSpacing(qMax(4, style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent)));
        QList<QList<QAction *>> groups(1);
        for (QAction *action : bar->actions()) {
            if (action->isSeparator())
                groups.append(QList<QAction *>());
            else
                groups.last().append(action);
        }
        for (const QList<QAction *> &group : std::as_const(groups)) {
            if (group.isEmpty()) continue;
            auto *part = new QToolBar(this);
            part->setMovable(false);
            part->setFloatable(false);
            for (QAction *action : group) {
                // A widget of the bar (the zoom, the page number) moves with its action.
                bar->removeAction(action);
                part->addAction(action);
            }
            flow->addWidget(part);
        }
    }
};

// Puts the preview's tool bar in a wrapping one, where the bar stood.
void wrapToolBar(QDialog *dialog) {
    auto *bar = dialog->findChild<QToolBar *>();
    auto *top = qobject_cast<QBoxLayout *>(dialog->layout());
    if (!bar || !top) return;
    auto *wrapping = new WrappingToolBar(bar, dialog);
    if (auto *window = qobject_cast<QMainWindow *>(bar->parentWidget())) window->removeToolBar(bar);
    bar->hide();
    // Above whatever held the bar: the dialog's own layout or a window inside it.
    int index = 0;
    for (QWidget *w = bar; w && w != dialog; w = w->parentWidget())
        if (const int i = top->indexOf(w); i >= 0) index = i;
    top->insertWidget(index, wrapping);
}

} // namespace

void setUpPrinter(QPrinter &printer, const Sheet &sheet) {
    printer.setPageSize(QPageSize(sheet.options.paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(QCoreApplication::translate("worksheet", "Scheda di geometria, seme %1")
                           .arg(sheet.options.seed));
}

void preview(const QList<Sheet> &sheets, QWidget *parent) {
    auto *dialog = dialogWithPrinter<QPrintPreviewDialog>(sheets.constFirst(), parent);
    dialog->setObjectName(QStringLiteral("anteprima"));
    wrapToolBar(dialog);
    dialog->setWindowTitle(QCoreApplication::translate("worksheet", "Anteprima della scheda"));
    // Large enough to read a page: most of the screen the program stands on.
    if (const QScreen *screen = parent ? parent->screen() : nullptr)
        dialog->resize(screen->availableSize() * 0.8);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [sheets](QPrinter *p) { paintSheets(sheets, *p); });
    dialog->open();
}

void print(const QList<Sheet> &sheets, QWidget *parent, std::function<void(bool)> done) {
    auto *dialog = dialogWithPrinter<QPrintDialog>(sheets.constFirst(), parent);
    dialog->setObjectName(QStringLiteral("stampa"));
    dialog->setWindowTitle(QCoreApplication::translate("worksheet", "Stampa la scheda"));
    QObject::connect(dialog, &QDialog::accepted, dialog, [sheets, dialog, done] {
        const bool started = paintSheets(sheets, *dialog->printer());
        if (done) done(started);
    });
    dialog->open();
}

} // namespace worksheet
