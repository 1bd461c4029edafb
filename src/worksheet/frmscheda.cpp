/*
 * Builds the worksheet page: the pupil chooses the figures, the number of exercises, a seed, the
 * paper and two print variants, then previews, prints or saves the sheets as PDF. Every input
 * change goes through refresh. refresh asks options() whether the choices are complete, enables
 * the three action buttons to match and says what is missing. The sheets are built from the
 * options only when an action asks for them and kept until the options change, so preview, print
 * and save of the same choices share one build. In a WebAssembly build, print and save both become
 * a download of the PDF.
 */
#include "frmscheda.h"

#include "sheetprint.h"
#include "sheetwriter.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <functional>

using controls::Place;
using namespace worksheet;

namespace {

const QColor background = design::background();

// The page's own colours, whatever the desktop's: white boxes with dark blue text on the
// orange page, as the answer boxes.
void paint(QWidget *w) {
    // Active and Inactive get the same colours, so the page looks alike when its window loses
    // focus; Disabled gets grey text on a light grey base.
    QPalette pal = w->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::Window, background);
        pal.setColor(g, QPalette::WindowText, Qt::black);
        pal.setColor(g, QPalette::Base, Qt::white);
        pal.setColor(g, QPalette::AlternateBase, Qt::white);
        pal.setColor(g, QPalette::Text, controls::darkBlue);
        pal.setColor(g, QPalette::Button, controls::yellow);
        pal.setColor(g, QPalette::ButtonText, Qt::black);
        pal.setColor(g, QPalette::Highlight, controls::darkBlue);
        pal.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    w->setPalette(pal);
}

// Each input is made, named so it can be found by its name, placed at its design place in the
// page's font, and coloured like the page.
template <typename W> W *input(QWidget *parent, const QString &name, Place place) {
    auto *w = new W(parent);
    w->setObjectName(name);
    controls::place(w, place, design::sans(9.75));
    paint(w);
    return w;
}

// The number of exercises: a number out of its range stays as typed, so the page can say
// which numbers it takes rather than change it under the pupil's fingers.
class CountBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    // This exposes the protected lineEdit, so the page can follow each keystroke.
    QLineEdit *editor() const { return lineEdit(); }
    std::function<void()> stepped;

    QValidator::State validate(QString &text, int &pos) const override {
        // The base validation decides first. Only a text it rejects that still has one to four
        // digits is turned into Intermediate, so it stays in the box while being typed.
        const QValidator::State state = QSpinBox::validate(text, pos);
        static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
        if (state == QValidator::Invalid && digits.match(text.trimmed()).hasMatch())
            return QValidator::Intermediate;
        return state;
    }
    // Leaving the box with a number it does not take gives the nearest one it takes.
    void fixup(QString &input) const override {
        bool number = false;
        // A non-number is left as typed. A number is clamped, so one above maxExercises becomes
        // maxExercises and one below minExercises becomes minExercises.
        const int n = input.trimmed().toInt(&number);
        if (number) input = QString::number(qBound(minimum(), n, maximum()));
    }
    void stepBy(int steps) override {
        QSpinBox::stepBy(steps);
        // stepped lets the page hide its range note after an arrow step.
        if (stepped) stepped();
    }
};

} // namespace

FrmScheda::FrmScheda() : Screen(screens::name::worksheet) {
    const QFont caption = design::sans(9.75, true);
    const QFont text = design::sans(9.75);
    controls::label(this, QStringLiteral("Label1"), tr("Scheda di esercizi da stampare"),
                    Place{120, 240, 8415, 495}, design::sans(18, true, true),
                    Qt::AlignHCenter | Qt::AlignTop, controls::darkBlue);

    // The figures, each beside the picture of its menu button.
    controls::label(this, QStringLiteral("Label2"), tr("Le figure della scheda:"),
                    Place{480, 1080, 3615, 255}, caption);
    controls::label(this, QStringLiteral("Label3"), QString(), Place{480, 1380, 3615, 2640}, text,
                    Qt::AlignLeft, QColor(), QColor(), true);
    // Figures are numbered from 0, and the box of figure i becomes figures_[i]; options() relies
    // on that order to turn ticks back into figures.
    for (int i = 0; i < figureCount; ++i) {
        // Rows are 600 twips apart: figure 0 sits at 1560 and figure 1 at 2160. The 375-high box
        // sits 60 below the 495-high picture, (495 − 375) / 2, so the two are centred on each
        // other.
        const int top = 1560 + i * 600;
        const Figure f = Figure(i);
        controls::picture(this, QStringLiteral("Image%1").arg(i + 1),
                          QString::fromLatin1(figures::row(f).picture), Place{720, top, 495, 495});
        auto *box = input<QCheckBox>(this, QStringLiteral("chk") + figureWord(f),
                                     Place{1440, top + 60, 2535, 375});
        box->setText(figureTitle(f));
        // The box is ticked before it is connected, so building the rows calls no refresh while
        // the buttons and message label do not exist yet.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &FrmScheda::refresh);
        figures_.append(box);
    }

    auto *countCaption = controls::label(this, QStringLiteral("Label4"), tr("&Numero di esercizi:"),
                                         Place{4560, 1140, 2175, 255}, caption);
    auto *countBox =
        input<CountBox>(this, QStringLiteral("txtesercizi"), Place{6840, 1080, 975, 375});
    count_ = countBox;
    count_->setRange(minExercises, maxExercises);
    // The value is set before valueChanged is connected, for the same reason.
    count_->setValue(10);
    count_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // The buddy gives the caption's &N mnemonic to the box.
    countCaption->setBuddy(count_);
    connect(count_, &QSpinBox::valueChanged, this, &FrmScheda::refresh);
    // The numbers the box takes, said just under it while what is typed is not one of them,
    // and after leaving the box, beside the number it became.
    const QString range = tr("Da %1 a %2 esercizi.").arg(minExercises).arg(maxExercises);
    QLabel *rangeNote = controls::label(
        this, QStringLiteral("lblintervallo"), range, Place{4560, 1455, 3255, 225},
        design::sans(8.25, false, true), Qt::AlignRight | Qt::AlignTop, controls::problemRed);
    rangeNote->hide();
    // tell shows or hides the note and puts the same text in the box's accessible description, so
    // a screen reader hears it too.
    const auto tell = [this, rangeNote, range](bool outside) {
        rangeNote->setVisible(outside);
        count_->setAccessibleDescription(outside ? range : QString());
    };
    connect(countBox->editor(), &QLineEdit::textEdited, this, [tell](const QString &text) {
        bool number = false;
        const int n = text.trimmed().toInt(&number);
        // Only a number outside the range shows the note; empty or non-numeric text hides it.
        tell(number && (n < minExercises || n > maxExercises));
    });
    // An arrow step leaves the number the box already has, so the note goes.
    countBox->stepped = [tell] { tell(false); };

    auto *seedCaption = controls::label(this, QStringLiteral("Label5"), tr("S&eme:"),
                                        Place{4560, 1740, 975, 255}, caption);
    seed_ = input<QLineEdit>(this, QStringLiteral("txtseme"), Place{5640, 1680, 1455, 375});
    // The validator allows only digits, at most as many as maxSeed has. An empty box, or a number
    // of that length above maxSeed, can still stand; options() turns both away.
    seed_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{1,%1}").arg(QString::number(maxSeed).size())),
        seed_));
    seedCaption->setBuddy(seed_);
    connect(seed_, &QLineEdit::textChanged, this, &FrmScheda::refresh);
    auto *another = controls::button(this, QStringLiteral("cmdseme"), tr("Nuo&vo"),
                                     Place{7200, 1665, 975, 405}, controls::yellow, caption);
    another->setToolTip(tr("Un seme nuovo, a caso"));
    connect(another, &QPushButton::clicked, this, &FrmScheda::nuovoSeme);
    controls::label(this, QStringLiteral("Label6"),
                    tr("Lo stesso seme, con le stesse figure e lo stesso numero di esercizi, "
                       "rifà la stessa scheda."),
                    Place{4560, 2160, 3855, 495}, design::sans(8.25, false, true));

    auto *paperCaption = controls::label(this, QStringLiteral("Label7"), tr("&Carta:"),
                                         Place{4560, 2940, 975, 255}, caption);
    paper_ = input<QComboBox>(this, QStringLiteral("cbocarta"), Place{5640, 2880, 1455, 375});
    // Each item carries its QPageSize id as an int, which options() reads back.
    paper_->addItem(QStringLiteral("A4"), int(QPageSize::A4));
    paper_->addItem(QStringLiteral("Letter"), int(QPageSize::Letter));
    paperCaption->setBuddy(paper_);
    connect(paper_, &QComboBox::currentIndexChanged, this, &FrmScheda::refresh);

    // Two versions for a class test, and the version with the compensatory measures of a
    // pupil's plan: both only change what is printed, so they sit with the paper.
    twoRows_ = input<QCheckBox>(this, QStringLiteral("chkfile"), Place{4560, 3360, 3855, 375});
    twoRows_->setText(tr("Fila A e fila &B"));
    twoRows_->setToolTip(tr("Due schede con gli stessi tipi di esercizi nello stesso ordine e "
                            "numeri diversi, ognuna con le sue soluzioni"));
    facilitated_ =
        input<QCheckBox>(this, QStringLiteral("chkfacilitata"), Place{4560, 3780, 3855, 375});
    facilitated_->setText(tr("&Facilitata"));
    facilitated_->setToolTip(tr("Testo più grande, meno esercizi per pagina e le formule sotto "
                                "ogni esercizio"));
    // The tooltip also serves as the accessible description; a toggle refreshes the page like
    // every other choice.
    for (QCheckBox *box : {twoRows_, facilitated_}) {
        box->setAccessibleDescription(box->toolTip());
        connect(box, &QCheckBox::toggled, this, &FrmScheda::refresh);
    }

    // The three actions are enabled by refresh only while options() has a value, and each slot
    // checks it again before it acts.
    preview_ = controls::button(this, QStringLiteral("cmdanteprima"), tr("&Anteprima"),
                                Place{480, 4440, 2175, 495}, controls::yellow, caption);
    print_ = controls::button(this, QStringLiteral("cmdstampa"), tr("&Stampa"),
                              Place{2880, 4440, 2175, 495}, controls::yellow, caption);
    save_ = controls::button(this, QStringLiteral("cmdsalva"), tr("Salva &PDF"),
                             Place{5280, 4440, 2175, 495}, controls::yellow, caption);
    connect(preview_, &QPushButton::clicked, this, &FrmScheda::anteprima);
    connect(print_, &QPushButton::clicked, this, &FrmScheda::stampa);
    connect(save_, &QPushButton::clicked, this, &FrmScheda::salvaPdf);
#ifdef Q_OS_WASM
    // In a browser Qt's preview would lead to Qt's own print dialog: the PDF the other two
    // buttons download opens in the browser's viewer, which previews and prints it.
    preview_->hide();
#endif

    message_ = controls::label(this, QStringLiteral("lblmess"), QString(),
                               Place{480, 5280, 6840, 855}, design::sans(9.75, false, true),
                               Qt::AlignLeft | Qt::AlignVCenter, controls::darkBlue);
    setCancelButton(screens::backToMenuButton(this));
    setDefaultButton(preview_);
    // This comes last, because setting the seed's text fires refresh, which needs the buttons and
    // the message label made above.
    nuovoSeme();
}

std::optional<Options> FrmScheda::options() const {
    Options o;
    // Figures come out in index order, whatever order they were ticked in.
    for (int i = 0; i < figureCount; ++i)
        if (figures_[i]->isChecked()) o.figures.append(Figure(i));
    bool ok = false;
    // An empty or non-numeric seed leaves ok false.
    o.seed = seed_->text().toULongLong(&ok);
    // There are no options without a figure or without a seed from 0 to maxSeed; nothing else
    // makes this fail.
    if (o.figures.isEmpty() || !ok || o.seed > maxSeed) return std::nullopt;
    // value() is the box's last accepted value, not an out-of-range number still being typed.
    o.count = count_->value();
    o.paper = QPageSize::PageSizeId(paper_->currentData().toInt());
    o.twoRows = twoRows_->isChecked();
    o.facilitated = facilitated_->isChecked();
    return o;
}

void FrmScheda::refresh() {
    const bool ready = options().has_value();
    for (QPushButton *b : {preview_, print_, save_})
        b->setEnabled(ready);
    const bool anyFigure = std::any_of(figures_.begin(), figures_.end(),
                                       [](const QCheckBox *b) { return b->isChecked(); });
    // With a figure ticked, the seed is the only reason left for having no options; with
    // everything ready, the message is wiped.
    if (!anyFigure)
        say(tr("Scegli almeno una figura."));
    else if (!ready)
        say(tr("Scrivi un seme: un numero intero da 0 a %1.").arg(maxSeed));
    else
        say(QString());
}

void FrmScheda::say(const QString &text, bool trouble) {
    QPalette pal = message_->palette();
    // Problems show in red and plain notes in dark blue; the palette is set each time because one
    // label shows both.
    pal.setColor(QPalette::WindowText, trouble ? controls::problemRed : controls::darkBlue);
    message_->setPalette(pal);
    message_->setText(text);
}

const QList<Sheet> &FrmScheda::sheets() {
    // options() must have a value here; every caller returns first when it has none.
    const Options o = *options();
    const auto same = [&o](const Options &p) {
        return sheetFigures(p.figures) == sheetFigures(o.figures) && p.count == o.count &&
               p.seed == o.seed && p.paper == o.paper && p.twoRows == o.twoRows &&
               p.facilitated == o.facilitated;
    };
    // The list is rebuilt only when nothing is cached or the choices differ from those of the
    // first cached sheet. The figure lists are compared through sheetFigures, and the returned
    // reference holds until the next rebuild replaces the list.
    if (!sheets_ || !same(sheets_->constFirst().options)) sheets_ = buildAll(o);
    return *sheets_;
}

void FrmScheda::nuovoSeme() {
    seed_->setText(QString::number(newSeed()));
}

void FrmScheda::anteprima() {
    if (!options()) return;
    // Dialogs belong to the main window, so a desktop puts them over it.
    preview(sheets(), window());
}

void FrmScheda::stampa() {
    if (!options()) return;
#ifdef Q_OS_WASM
    download();
    return;
#endif
    // The guard lets the callback do nothing if it comes after the page has been deleted.
    QPointer<FrmScheda> self(this);
    print(sheets(), window(), [self](bool started) {
        if (!self) return;
        if (started)
            self->say(tr("La scheda è andata alla stampante."));
        else
            self->say(tr("La stampante non risponde: la scheda non è stata stampata."), true);
    });
}

QString FrmScheda::fileName(const Options &o) {
    // The name says what the file holds, so the two rows or the facilitated copy of a seed
    // do not take the place of its usual sheet.
    QString name = tr("scheda-%1").arg(o.seed);
    if (o.twoRows) name += QStringLiteral("-AB");
    if (o.facilitated) name += tr("-facilitata");
    return name + QStringLiteral(".pdf");
}

void FrmScheda::salvaPdf() {
    if (!options()) return;
#ifdef Q_OS_WASM
    download();
    return;
#endif
    // A copy of the cached list, so a later rebuild of sheets_ does not change what this dialog
    // writes.
    const QList<Sheet> s = sheets();
    const Options &o = s.constFirst().options;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no Documents folder, the dialog starts in the home folder.
    if (folder.isEmpty()) folder = QDir::homePath();
    auto *dialog = new QFileDialog(window(), tr("Salva la scheda in PDF"),
                                   QDir(folder).filePath(fileName(o)), tr("Documenti PDF (*.pdf)"));
    dialog->setObjectName(QStringLiteral("salva"));
    // The dialog is deleted when it closes. open() returns at once, and the chosen path arrives
    // through fileSelected.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    // The sheet as it was when the dialog opened: the page cannot change under a
    // window-modal dialog, and the copy shares its drawings.
    connect(dialog, &QFileDialog::fileSelected, this, [this, s](const QString &path) {
        // writePdf gives an empty text on success, otherwise the reason, shown with its first
        // letter capitalised.
        const QString why = writePdf(s, path);
        if (why.isEmpty())
            say((s.size() > 1 ? tr("Fila A e fila B salvate in %1.") : tr("Scheda salvata in %1."))
                    .arg(QDir::toNativeSeparators(path)));
        else
            say(why.left(1).toUpper() + why.mid(1), true);
    });
    dialog->open();
}

#ifdef Q_OS_WASM
void FrmScheda::download() {
    // The same PDF as the desktop's, made in the page's memory and handed to the browser.
    const QList<Sheet> s = sheets();
    const QString name = fileName(s.constFirst().options);
    // The file is written under the temporary folder with the name the browser will offer.
    const QString path = QDir::temp().filePath(name);
    const QString why = writePdf(s, path);
    if (!why.isEmpty()) {
        say(why.left(1).toUpper() + why.mid(1), true);
        return;
    }
    QFile made(path);
    if (!made.open(QIODevice::ReadOnly)) {
        say(made.errorString(), true);
        return;
    }
    // The whole file is handed to the browser, then the temporary copy is removed.
    QFileDialog::saveFileContent(made.readAll(), name, this);
    made.close();
    made.remove();
    say(tr("La scheda è scaricata come %1: aprila per stamparla.").arg(name));
}
#endif
