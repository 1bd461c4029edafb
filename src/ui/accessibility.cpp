#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace accessibility {

namespace {

const char *const hiddenKey = "formivia_accessibleHidden";
const char *const announcerKey = "formivia_announcer";

// A screen gives only the children that a reader should meet; the rest stay on screen
// but out of the accessibility tree.
class ScreenAccessible : public QAccessibleWidget {
public:
    explicit ScreenAccessible(QWidget *screen)
        : QAccessibleWidget(screen,
                            screen->isWindow() ? QAccessible::Window : QAccessible::Client) {}

    int childCount() const override { return int(exposed().size()); }
    QAccessibleInterface *child(int index) const override {
        const QList<QWidget *> list = exposed();
        if (index < 0 || index >= list.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child) return -1;
        return int(exposed().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> exposed() const {
        QList<QWidget *> list;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !w->property(hiddenKey).toBool()) list.append(w);
        }
        return list;
    }
};

// A drawing or a picture is one image: its name and description tell what it shows, and
// the letters placed on it are part of that, not objects of their own.
class FigureAccessible : public QAccessibleWidget {
public:
    explicit FigureAccessible(QWidget *figure) : QAccessibleWidget(figure, QAccessible::Graphic) {}
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

// A list to choose from that was given a name ("Progressi di") is called by it, and its
// choice ("Anna") is its value: on Linux Qt calls a combo box by its choice alone.
class NamedComboAccessible : public QAccessibleWidget {
public:
    explicit NamedComboAccessible(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    // The list that opens is its one child, as in Qt's own combo box.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &name) override {
        if (name != showMenuAction() && name != pressAction()) return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *factory(const QString &className, QObject *object) {
    auto *w = qobject_cast<QWidget *>(object);
    if (!w) return nullptr;
    if (className == QLatin1String("Screen")) return new ScreenAccessible(w);
    if (className == QLatin1String("Surface")) return new FigureAccessible(w);
    // A picture keeps its children: the letters of a labelled drawing are read one by one.
    if (className == QLatin1String("PictureArea"))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    // A notification's name is spoken as soon as it shows (the reader's own role word,
    // then the message); its text may say more than the label shows.
    if (className == QLatin1String("QComboBox") && !w->accessibleName().isEmpty())
        return new NamedComboAccessible(static_cast<QComboBox *>(w));
    if (className == QLatin1String("QLabel") && w->property(announcerKey).toBool())
        return new QAccessibleWidget(w, QAccessible::Notification);
    return nullptr;
}

} // namespace

void install() {
    QAccessible::installFactory(factory);
}

void hide(QWidget *widget) {
    widget->setProperty(hiddenKey, true);
}

void makeAnnouncer(QLabel *label) {
    label->setProperty(announcerKey, true);
    label->hide(); // nothing to say yet
}

void announce(QLabel *label, const QString &shown, const QString &spoken) {
    // Screen readers speak a notification when it appears: one still on show
    // disappears for a moment, so that the new verdict is spoken too.
    label->hide();
    label->setText(shown);
    label->setAccessibleName(spoken);
    label->show();
}

void silence(QLabel *label) {
    label->clear();
    label->setAccessibleName(QString());
    label->hide();
}

} // namespace accessibility
