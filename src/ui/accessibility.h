#pragma once

class QLabel;
class QString;
class QWidget;

// What a screen reader is given, beyond what Qt gives by itself: decorative widgets left
// out, drawings and pictures exposed as images, and spoken messages.
namespace accessibility {

// Installs the program's accessible interfaces; call once, before any screen exists.
void install();

// Leaves a widget out of what a screen reader is given: a decorative line or frame, a
// drawing's letters, a label whose text another object already tells.
void hide(QWidget *widget);

// Makes a label the screen's notification: a message shown in it is spoken at once.
void makeAnnouncer(QLabel *label);
// Shows `shown` and has `spoken` announced; a message already on show is announced anew.
void announce(QLabel *label, const QString &shown, const QString &spoken);
// Empties the message.
void silence(QLabel *label);

} // namespace accessibility
