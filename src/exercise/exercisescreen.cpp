#include "exercisescreen.h"

#include "core/random.h"
#include "core/strutture.h"
#include "frmsoluzione.h"
#include "history/store.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/designscale.h"
#include "ui/screens.h"
#include "ui/surface.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace {

const QColor red(255, 0, 0);
// The top of the reveal and back buttons, and the room the hint leaves around it.
constexpr int revealTopTwips = 5280;
constexpr int hintGapTwips = 45;

controls::Place placeOf(QRect r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

void setTextColor(QLineEdit *box, QColor color) {
    // Every click sets the colour; a palette change restyles and repaints the box, so an
    // unchanged colour is left alone.
    if (box->palette().color(QPalette::Text) == color) return;
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, color);
    box->setPalette(pal);
}

} // namespace

ExerciseScreen::ExerciseScreen(const QString &name, const FigureModel &model,
                               const ExerciseLayout &layout)
    : Screen(name), model_(model), tools_(tools::current()) {
    using controls::Place;
    const QColor background = design::background();
    controls::label(this, QString::fromLatin1(layout.title), tr("Calcola i dati mancanti"),
                    Place{120, 240, 8415, layout.titleHeight}, design::sans(18, true, true),
                    Qt::AlignHCenter | Qt::AlignTop, controls::darkBlue);
    lbltipo_ =
        controls::label(this, QStringLiteral("lbltipo"), QString(), Place{240, 1080, 4575, 375},
                        design::sans(12, true), Qt::AlignHCenter | Qt::AlignTop);
    // The drawing's own name tells the kind of figure, so a reader does not hear it twice.
    accessibility::hide(lbltipo_);
    accessibility::hide(controls::label(this, QString::fromLatin1(layout.frame), QString(),
                                        Place{240, 1560, 4575, 4575}, QFont(), Qt::AlignCenter,
                                        QColor(), QColor(), true));
    pct_ = new Surface(this, QStringLiteral("pct"), background);
    design::setGeometry(pct_, design::twipsRect(360, 1680, surfaceWidthTwips, surfaceWidthTwips));
    describeDrawing(tr("Disegno"), QString());

    cmdcontrolla_ =
        controls::button(this, QStringLiteral("cmdcontrolla"), QString(),
                         placeOf(layout.mainButton), controls::yellow, design::sans(9.75, true));
    lblmess_ =
        controls::label(this, QStringLiteral("lblmess"), QString(), placeOf(layout.message),
                        design::comic(15.75), Qt::AlignHCenter | Qt::AlignTop, controls::darkBlue);
    accessibility::makeAnnouncer(lblmess_);
    cmd_ = controls::pictureButton(this, QStringLiteral("cmd"), QStringLiteral("mostra"),
                                   tr("Mostra le risposte"), Place{4920, 5280, 855, 855},
                                   controls::yellow);
    back_ = screens::backToMenuButton(this, QString::fromLatin1(layout.backButton));
    // Between the reveal and the back button; it shows only once an exercise is revealed.
    cmdcome_ =
        controls::button(this, QStringLiteral("cmdcome"), tr("Come si &fa?"),
                         Place{5880, 5460, 1575, 495}, controls::yellow, design::sans(9.75, true));
    cmdcome_->setToolTip(tr("Mostra come si trovano i dati mancanti"));
    cmdcome_->hide();
    // In the same place: the hint is offered only before the reveal, the steps only after.
    cmdsugg_ =
        controls::button(this, QStringLiteral("cmdsugg"), tr("&Suggerimento"),
                         Place{5880, 5460, 1575, 495}, controls::yellow, design::sans(9.75, true));
    cmdsugg_->setToolTip(tr("Mostra come si trova la prima risposta sbagliata"));
    cmdsugg_->hide();
    // The hint shares the message's place, from the main button down to the buttons below:
    // a hint hides the verdict it follows, a verdict hides the hint until the message goes.
    const QRect message = layout.message;
    const int hintTop = layout.mainButton.y() + layout.mainButton.height() + hintGapTwips;
    lblsugg_ = controls::label(
        this, QStringLiteral("lblsugg"), QString(),
        Place{message.x(), hintTop, message.width(), revealTopTwips - hintGapTwips - hintTop},
        design::sans(9.75), Qt::AlignHCenter | Qt::AlignTop, controls::darkBlue);
    lblsugg_->setWordWrap(true);
    accessibility::makeAnnouncer(lblsugg_);
    // The level on the kind's line, small, at the head of the answers' column, once an
    // exercise is on show.
    lbllivello_ = controls::label(this, QStringLiteral("lbllivello"), QString(),
                                  Place{4935, 1065, 3480, 255}, design::sans(8.25, false, true),
                                  Qt::AlignLeft | Qt::AlignVCenter, controls::darkBlue);
    lbllivello_->setWordWrap(false);
    lbllivello_->hide();
    // Practice of one kind says so under the title, with the way back to every kind beside it.
    lblallenamento_ = controls::label(this, QStringLiteral("lblallenamento"), QString(),
                                      Place{240, 750, 4575, 315}, design::sans(9.75, true),
                                      Qt::AlignLeft | Qt::AlignVCenter, controls::darkBlue);
    lblallenamento_->setWordWrap(false);
    accessibility::makeAnnouncer(lblallenamento_);
    lblallenamento_->hide();
    cmdlibero_ =
        controls::button(this, QStringLiteral("cmdlibero"), tr("&Tutti i tipi"),
                         Place{4935, 720, 1695, 345}, controls::yellow, design::sans(8.25, true));
    cmdlibero_->setToolTip(tr("Torna agli esercizi di ogni tipo"));
    cmdlibero_->hide();
    time_ = new QTimer(this);
    time_->setObjectName(QStringLiteral("time"));
    time_->setInterval(3000);
    // A coarse timer may fire up to 5% late; the message lasts its 3000 ms.
    time_->setTimerType(Qt::PreciseTimer);

    setDefaultButton(cmdcontrolla_);
    setCancelButton(back_);
    setState(State::Inizia);

    connect(cmdcontrolla_, &QPushButton::clicked, this, &ExerciseScreen::clickMain);
    connect(cmd_, &QPushButton::clicked, this, &ExerciseScreen::reveal);
    connect(cmdcome_, &QPushButton::clicked, this, &ExerciseScreen::showSolution);
    connect(cmdsugg_, &QPushButton::clicked, this, &ExerciseScreen::giveHint);
    connect(cmdlibero_, &QPushButton::clicked, this, [this] {
        practise(QString());
        cmdcontrolla_->setFocus();
    });
    connect(time_, &QTimer::timeout, this, [this] {
        accessibility::silence(lblmess_);
        if (hintShown_ > 0 && lblsugg_->isHidden()) lblsugg_->show();
    });
}

ExerciseScreen::Answer &ExerciseScreen::addAnswer(const AnswerDesign &design) {
    auto *caption = controls::label(this, design.caption, design.captionText,
                                    placeOf(design.captionRect), design::sans(9.75, false, true));
    auto *box = controls::answerBox(this, design.name, placeOf(design.boxRect));
    caption->setBuddy(box); // a screen reader names the box by its caption
    auto *unit = controls::label(this, QStringLiteral("lblum(%1)").arg(answers_.size() + 1),
                                 QString(), placeOf(design.unitRect), design::sans(9.75));
    accessibility::hide(unit); // told as the box's description
    answers_.append(Answer{box, caption, unit, Measure{}, true, false});
    return answers_.last();
}

void ExerciseScreen::setOrders(const QList<int> &check, const QList<int> &reveal, int area) {
    checkOrder_ = check;
    revealOrder_ = reveal;
    area_ = area;
}

void ExerciseScreen::finishLayout() {
    // Tab order: the boxes as they stand on screen, then the three buttons.
    QWidget *previous = nullptr;
    for (const Answer &a : std::as_const(answers_)) {
        if (previous) setTabOrder(previous, a.box);
        previous = a.box;
    }
    for (QWidget *w : {static_cast<QWidget *>(cmdcontrolla_), static_cast<QWidget *>(cmd_),
                       static_cast<QWidget *>(cmdlibero_), static_cast<QWidget *>(cmdsugg_),
                       static_cast<QWidget *>(cmdcome_), static_cast<QWidget *>(back_)}) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
    setUpTools();
    cmdcontrolla_->setFocus();
}

void ExerciseScreen::showGiven(const QList<bool> &given) {
    given_ = given;
    for (int i = 0; i < answers_.size(); ++i) {
        QLineEdit *box = answers_[i].box;
        if (isGiven(i))
            box->setText(displayText(answers_[i].expected));
        else
            box->clear();
    }
}

void ExerciseScreen::showExercise(const Exercise &exercise) {
    for (int i = 0; i < answers_.size(); ++i) {
        Answer &a = answers_[i];
        a.expected = exercise.expected.value(i);
        const bool shown = exercise.shown.value(i);
        a.inExercise = shown;
        if (a.box->isHidden() == shown) {
            a.box->setVisible(shown);
            a.caption->setVisible(shown);
        }
    }
    pattern_ = exercise.pattern;
    showKind(exercise.kind);
    showGiven(exercise.given);
    focusAt(exercise.focus);
    unit_ = exercise.unit;
    for (int i = 0; i < answers_.size(); ++i)
        setUnit(answers_[i], exercise.units.value(i));
    pct_->setDrawing(exercise.drawing);
    built_ = exercise;
    onShow_ = steps::fromExercise(exercise, area_);
}

void ExerciseScreen::setUnit(Answer &a, const QString &unit) {
    a.unit->setText(unit);
    a.box->setAccessibleDescription(unit);
}

void ExerciseScreen::describeDrawing(const QString &figure, const QString &details) {
    pct_->setAccessibleName(figure);
    pct_->setAccessibleDescription(details);
}

void ExerciseScreen::focusAt(int index) {
    answers_[index].box->setFocus();
}

bool ExerciseScreen::exerciseExists() const {
    return started_;
}

bool ExerciseScreen::isWrong(const Answer &a) const {
    return !isRight(a.box->text(), a.expected);
}

void ExerciseScreen::setState(State state) {
    state_ = state;
    static const char *const captions[] = {QT_TR_NOOP("&Inizia!"), QT_TR_NOOP("&Controlla"),
                                           QT_TR_NOOP("&Prossimo")};
    cmdcontrolla_->setText(tr(captions[int(state)]));
}

void ExerciseScreen::clickMain() {
    programRandom().reseed();
    for (Answer &a : answers_) {
        a.revealed = false;
        setTextColor(a.box, controls::darkBlue);
    }

    // A reveal before the first exercise leaves "&Prossimo" over disabled boxes:
    // that click then starts the first exercise, as "&Inizia!" would.
    if (state_ == State::Prossimo && exerciseExists()) {
        build();
    } else if (state_ == State::Controlla) {
        check();
    } else {
        for (Answer &a : answers_)
            a.box->setEnabled(true);
        started_ = true;
        build();
    }
}

void ExerciseScreen::build() {
    // The steps of the last exercise go with it.
    if (solution_) solution_->close();
    cmdcome_->hide();
    clearHint();
    for (Answer &a : answers_) {
        a.box->setToolTip(QString());
        a.box->setAccessibleDescription(QString());
    }
    beforeBuild();
    present(nextExercise());
    startExercise();
    setState(State::Controlla);
    showLevel();
}

Exercise ExerciseScreen::nextExercise() {
    const int width = pct_->innerWidthTwips();
    return practice_.active() ? model_.buildPractice(programRandom(), width, practice_)
                              : model_.build(programRandom(), width);
}

void ExerciseScreen::practise(const QString &kind) {
    bool known = false;
    for (const char *k : model_.kinds())
        known = known || kind == QLatin1String(k);
    practice_ = Practice{known ? kind : QString(), {}};
    const bool on = practice_.active();
    // Read once; record() then counts the misses made while practising, so a new exercise
    // reads nothing from the file.
    if (on && history::active())
        practice_.misses = history::active()->missedPatterns(0, objectName(), practice_.kind);
    if (on) {
        const QString line =
            tr("Allenamento: %1")
                .arg(QCoreApplication::translate(metaObject()->className(), kind.toUtf8()));
        accessibility::announce(lblallenamento_, line, line);
        cmdlibero_->setAccessibleDescription(line);
    } else {
        accessibility::silence(lblallenamento_);
    }
    lblallenamento_->setVisible(on);
    cmdlibero_->setVisible(on);
}

void ExerciseScreen::showLevel() {
    history::Store *store = history::active();
    if (!store || !started_ || kind_.isEmpty()) {
        lbllivello_->hide();
        return;
    }
    auto kept = outcomes_.constFind(kind_);
    if (kept == outcomes_.cend())
        kept = outcomes_.insert(kind_, store->outcomes(0, objectName(), kind_));
    const QString text = tr("Livello: %1").arg(history::levelName(history::levelOf(*kept)));
    if (lbllivello_->text() != text) lbllivello_->setText(text);
    lbllivello_->setToolTip(tr("Il tuo livello in questo tipo di figura"));
    lbllivello_->show();
}

void ExerciseScreen::check() {
    lblsugg_->hide(); // the verdict takes the place; the hint comes back after it
    const QList<history::BoxEntry> boxes = judged();
    int wrong = 0;
    QList<int> wrongBoxes;
    for (int index : std::as_const(checkOrder_)) {
        Answer &a = answers_[index];
        if (!a.inExercise) continue;
        if (!boxes[index].right) {
            a.box->clear();
            a.box->setFocus();
            wrongBoxes.append(index);
            ++wrong;
        }
    }
    if (wrong > 0) {
        // The focus rests on one emptied box; the spoken verdict also says how many there are.
        const QString verdict = tr("Attenzione...");
        accessibility::announce(lblmess_, verdict,
                                wrong == 1
                                    ? tr("Attenzione... 1 risposta da rivedere")
                                    : tr("Attenzione... %1 risposte da rivedere").arg(wrong));
        strutture::addOne(strutture::errate);
    } else {
        const QString verdict = tr("Esatto!");
        accessibility::announce(lblmess_, verdict, verdict);
        strutture::addOne(strutture::esatte);
        setState(State::Prossimo);
    }
    record(wrong > 0 ? history::Verdict::Wrong : history::Verdict::Right, inExercise(boxes));
    prepareHint(wrongBoxes);
    // Restarting at every check keeps each message on show for the full period.
    time_->start();
}

void ExerciseScreen::reveal() {
    // Only an exercise still waiting for answers is given up; after a right check or a
    // reveal there is nothing left to reveal.
    const QList<history::BoxEntry> boxes = judged();
    if (exerciseExists() && state_ == State::Controlla)
        record(history::Verdict::Reveal, inExercise(boxes));
    if (exerciseExists()) {
        for (int index : std::as_const(revealOrder_)) {
            Answer &a = answers_[index];
            if (!boxes[index].right) {
                a.revealed = true;
                setTextColor(a.box, red);
                a.box->setText(displayText(a.expected));
            }
        }
        explainRevealed();
        clearHint();
        cmdcome_->show();
    }
    setState(State::Prossimo);
    cmdcontrolla_->setFocus();
}

void ExerciseScreen::explainRevealed() {
    const QList<steps::Step> chain = solution();
    for (int i = 0; i < answers_.size(); ++i) {
        const Answer &a = answers_.at(i);
        if (!a.revealed) continue;
        for (const steps::Step &s : chain) {
            if (s.id != i) continue;
            a.box->setToolTip(s.text());
            a.box->setAccessibleDescription(s.text());
            QAccessibleEvent event(a.box, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void ExerciseScreen::prepareHint(const QList<int> &wrong) {
    if (wrong.isEmpty()) {
        clearHint();
        return;
    }
    // The hint follows the boxes as the check left them: typing into a box does not move
    // it, so it never tells whether a new answer is right before the pupil checks.
    const steps::Hint next = steps::hintFor(solution(), wrong);
    if (next.box != hint_.box || next.step.id != hint_.step.id) {
        hint_ = next;
        hintShown_ = 0;
        accessibility::silence(lblsugg_);
    }
    cmdsugg_->show();
    cmdsugg_->setEnabled(hint_.valid() && hintShown_ < 2);
}

void ExerciseScreen::clearHint() {
    hint_ = {};
    hintShown_ = 0;
    cmdsugg_->hide();
    accessibility::silence(lblsugg_);
}

QString ExerciseScreen::captionOf(steps::ValueId id) const {
    if (!steps::isBox(id)) return valueName(id);
    // The captions end in a colon on some screens; the sentence adds its own.
    QString what = answers_.at(id).caption->text();
    while (what.endsWith(u':') || what.endsWith(u' '))
        what.chop(1);
    return what;
}

void ExerciseScreen::giveHint() {
    if (state_ != State::Controlla || !hint_.valid() || hintShown_ >= 2) return;
    ++hintShown_;
    const QString formula = hintText();
    accessibility::silence(lblmess_);
    accessibility::announce(lblsugg_, formula,
                            tr("Suggerimento per %1: %2").arg(captionOf(hint_.box), formula));
    cmdsugg_->setEnabled(hintShown_ < 2);
    // The hint's box is blank, so part of the exercise.
    record(history::Verdict::Hint, {boxEntry(hint_.box)});
    // The pupil writes the answer where the hint points.
    answers_.at(hint_.box).box->setFocus();
}

QString ExerciseScreen::hintText() const {
    if (hintShown_ == 0) return QString();
    return hintShown_ == 1 ? hint_.step.formulaText() : hint_.step.numbersText();
}

void ExerciseScreen::showSolution() {
    if (solution_) {
        solution_->raise();
        solution_->activateWindow();
        return;
    }
    QList<FrmSoluzione::Row> rows;
    for (const steps::Step &s : solution())
        rows.append({captionOf(s.id), s.text()});
    solution_ = new FrmSoluzione(lbltipo_->text(), rows, rulesPage(), this);
    solution_->load();
    solution_->show();
    solution_->recentreForFrame();
    solution_->activateWindow();
}

void ExerciseScreen::hideEvent(QHideEvent *event) {
    Screen::hideEvent(event);
    // The page leaves (another screen takes its place, the program ends): its steps go too.
    // A minimised window hides it only for a while.
    if (!event->spontaneous()) closeBeside();
}

ExerciseScreen::~ExerciseScreen() {
    closeBeside();
}

void ExerciseScreen::startExercise() {
    // Not from the program's random source: tests replay its draws exactly.
    exercise_ = qint64(QRandomGenerator::global()->generate64() >> 1);
    events_ = 0;
    shown_.start();
    calculatorUsed_ = calculator_ && calculator_->isVisible();
}

history::BoxEntry ExerciseScreen::boxEntry(int index) const {
    const Answer &a = answers_.at(index);
    return {a.box->objectName(), a.caption->text(),
            isGiven(index),      comparisonText(a.expected.value, a.expected.precision),
            a.box->text(),       !isWrong(a)};
}

QList<history::BoxEntry> ExerciseScreen::judged() const {
    QList<history::BoxEntry> entries;
    entries.reserve(answers_.size());
    for (int i = 0; i < answers_.size(); ++i)
        entries.append(boxEntry(i));
    return entries;
}

QList<history::BoxEntry> ExerciseScreen::inExercise(const QList<history::BoxEntry> &all) const {
    QList<history::BoxEntry> entries;
    for (int i = 0; i < answers_.size(); ++i)
        if (answers_.at(i).inExercise) entries.append(all.at(i));
    return entries;
}

void ExerciseScreen::showKind(const char *source) {
    kind_ = QString::fromUtf8(source);
    lbltipo_->setText(QCoreApplication::translate(metaObject()->className(), source));
    // Before the first exercise the drawing is what its caption says.
    if (pct_->accessibleDescription().isEmpty()) pct_->setAccessibleName(lbltipo_->text());
}

void ExerciseScreen::record(history::Verdict verdict, const QList<history::BoxEntry> &boxes) {
    history::Store *store = history::active();
    if (!store) return;
    history::Check c;
    c.at = QDateTime::currentDateTime();
    c.screen = objectName();
    c.kind = kind_;
    c.pattern = pattern_;
    c.unit = unit_;
    c.exercise = exercise_;
    c.eventNo = ++events_;
    c.verdict = verdict;
    c.seconds = double(shown_.elapsed()) / 1000.0;
    c.calculator = calculatorUsed_;
    c.boxes = boxes;
    if (store->record(c) < 0) return; // lost: the history will not show it either
    const std::optional<history::Outcome> outcome = history::outcomeOf(verdict, c.eventNo);
    if (!outcome) return;
    auto kept = outcomes_.find(kind_);
    if (kept != outcomes_.end()) {
        kept->prepend(*outcome);
        if (kept->size() > history::masteryWindow) kept->removeLast();
    }
    // A hint follows a wrong check of its exercise, which counted already.
    if (practice_.active() && kind_ == practice_.kind && *outcome == history::Outcome::Miss)
        ++practice_.misses[pattern_];
    showLevel();
}
