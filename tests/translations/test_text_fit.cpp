// Every text of every screen, in every state a pupil meets, fits its box at the design size
// in Italian and in English: single lines by their width, word-wrapped texts by the height
// they wrap to, no word wider than its box; each screen's access keys stay distinct; and in
// English no Italian sentence is left behind.
#include "core/language.h"
#include "core/tools.h"
#include "exercise/exercisescreen.h"
#include "exercise/frmsoluzione.h"
#include "figures/table/figure_table.h"
#include "guitest.h"
#include "history/store.h"
#include "progress/frmprogressi.h"
#include "rules/rulepages.h"
#include "ui/designscale.h"
#include "ui/fit.h"
#include "ui/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <memory>

using language::Language;

namespace {

// The text as drawn: an access key's & is not shown, "&&" is one &, CR LF is one break.
QString drawn(QString text, bool mnemonic) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!mnemonic) return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

int widestWord(const QFontMetrics &fm, const QString &text) {
    int widest = 0;
    for (const QString &w :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = qMax(widest, fm.horizontalAdvance(w));
    return widest;
}

QString nameOf(const QWidget *w, const QWidget *root) {
    QStringList path;
    for (const QWidget *p = w; p && p != root; p = p->parentWidget())
        path.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                               : p->objectName());
    return path.join(u'/');
}

// What does not fit in one label, or nothing.
QString labelFault(const QLabel *l) {
    const QString text = drawn(l->text(), l->buddy() != nullptr);
    if (text.trimmed().isEmpty()) return {};
    const int m = l->margin();
    const QRect box = l->contentsRect().adjusted(m, m, -m, -m);
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize need;
    int word = 0;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (l->wordWrap()) doc.setTextWidth(box.width());
        need = QSize(qCeil(l->wordWrap() ? doc.idealWidth() : doc.size().width()),
                     qCeil(doc.size().height()));
    } else {
        const QFontMetrics fm(l->font());
        const int flags = Qt::TextExpandTabs | (l->wordWrap() ? Qt::TextWordWrap : 0);
        need = fm.boundingRect(QRect(0, 0, box.width(), 100000), flags, text).size();
        if (l->wordWrap()) word = widestWord(fm, text);
    }
    // A line's height keeps room above accented capitals that most texts never use: one
    // design pixel less still shows every letter whole (the design's own captions need it).
    if (need.width() > box.width() || need.height() > box.height() + design::px(1) ||
        word > box.width())
        return QStringLiteral("needs %1x%2 (widest word %3), has %4x%5")
            .arg(need.width())
            .arg(need.height())
            .arg(word)
            .arg(box.width())
            .arg(box.height());
    return {};
}

QString captionFault(const QFontMetrics &fm, const QString &text, const QRect &content);

// The program's buttons draw their caption word-wrapped inside a bevel three design pixels
// wide (controls.cpp); a check box puts its text after the indicator.
QString buttonFault(const QAbstractButton *b) {
    const QString text = drawn(b->text(), true);
    if (text.trimmed().isEmpty()) return {};
    const QFontMetrics fm(b->font());
    if (const auto *c = qobject_cast<const QCheckBox *>(b)) {
        const QStyle *s = c->style();
        const int need = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                         s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c) +
                         fm.horizontalAdvance(text);
        if (need > c->width() || fm.height() > c->height())
            return QStringLiteral("needs %1 wide, has %2").arg(need).arg(c->width());
        return {};
    }
    const int t = qMax(1, design::px(1));
    const QRect content = b->rect().adjusted(3 * t, 3 * t, -3 * t, -3 * t);
    // In a pupil's face or size the caption is drawn in the font that fits it, if one does.
    if (design::fitting())
        return captionFault(QFontMetrics(design::fitted(b->font(), content.size(), b->text(),
                                                        Qt::AlignCenter | Qt::TextWordWrap, false)),
                            text, content);
    return captionFault(fm, text, content);
}

QString captionFault(const QFontMetrics &fm, const QString &text, const QRect &content) {
    const QRect need = fm.boundingRect(QRect(0, 0, content.width(), 100000),
                                       Qt::AlignCenter | Qt::TextWordWrap, text);
    const int word = widestWord(fm, text);
    if (need.height() > content.height() || word > content.width())
        return QStringLiteral("needs %1 high (widest word %2), has %3x%4")
            .arg(need.height())
            .arg(word)
            .arg(content.width())
            .arg(content.height());
    return {};
}

// A group box's title stands on its top line, from eight design pixels in.
QString groupFault(const QGroupBox *g) {
    const QFontMetrics fm(g->font());
    const int need = design::px(8) + fm.horizontalAdvance(g->title()) + design::px(6);
    if (need > g->width())
        return QStringLiteral("title needs %1, has %2").arg(need).arg(g->width());
    return {};
}

QString headerFault(const QTableWidget *t) {
    const QHeaderView *h = t->horizontalHeader();
    const QFontMetrics fm(h->font());
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    QStringList faults;
    for (int c = 0; c < t->columnCount(); ++c) {
        const QString text = t->horizontalHeaderItem(c)->text();
        const QSize need = fm.size(0, text) + QSize(2 * margin, 2 * margin);
        if (need.width() > h->sectionSize(c) || need.height() > h->height())
            faults.append(QStringLiteral("column \"%1\" needs %2x%3, has %4x%5")
                              .arg(text)
                              .arg(need.width())
                              .arg(need.height())
                              .arg(h->sectionSize(c))
                              .arg(h->height()));
    }
    return faults.join(QStringLiteral("; "));
}

// The key an access key marks, lower case, or nothing.
QChar accessKey(const QString &text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QList<QWidget *> shownWidgets(QWidget *root) {
    QList<QWidget *> shown;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisibleTo(root) && !w->isWindow()) shown.append(w);
    return shown;
}

// Every fault of one screen or window as it stands.
QStringList faultsOf(QWidget *root) {
    QStringList faults;
    QHash<QChar, QString> keys;
    const auto key = [&](const QWidget *w, const QString &text) {
        const QChar k = accessKey(text);
        if (k.isNull() || !w->isEnabled()) return;
        if (keys.contains(k))
            faults.append(QStringLiteral("access key %1 of \"%2\" also marks \"%3\"")
                              .arg(k, text, keys.value(k)));
        keys.insert(k, text);
    };
    for (QWidget *w : shownWidgets(root)) {
        QString fault, text;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            text = l->text();
            fault = labelFault(l);
            if (l->buddy()) key(w, text);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            text = b->text();
            fault = buttonFault(b);
            key(w, text);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            text = g->title();
            fault = groupFault(g);
        } else if (auto *t = qobject_cast<QTableWidget *>(w)) {
            fault = headerFault(t);
        }
        if (!fault.isEmpty())
            faults.append(QStringLiteral("%1 \"%2\": %3").arg(nameOf(w, root), text, fault));
    }
    return faults;
}

// The texts on show, each with the widget that shows it, in a fixed order.
QStringList textsOf(QWidget *root) {
    QStringList texts;
    for (QWidget *w : shownWidgets(root)) {
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            text = g->title();
        else if (auto *t = qobject_cast<QTableWidget *>(w))
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (const QTableWidgetItem *i = t->item(r, c))
                        texts.append(nameOf(w, root) + QStringLiteral("\t%1,%2\t").arg(r).arg(c) +
                                     i->text().trimmed());
        if (!text.isEmpty()) texts.append(nameOf(w, root) + u'\t' + text);
        if (!w->toolTip().isEmpty())
            texts.append(nameOf(w, root) + QStringLiteral("\ttip\t") + w->toolTip());
    }
    return texts;
}

// One way through a screen: it opens the screen, brings it into each state and calls
// `look` on every window that shows then, with the state's name.
using Look = std::function<void(QWidget *, const QString &)>;
using Walk = std::function<void(const Look &)>;

Screen *openSeeded(const QString &name) {
    static std::unique_ptr<SeededRandom> random;
    setProgramRandom(nullptr);
    random = std::make_unique<SeededRandom>(2026);
    setProgramRandom(random.get());
    Screen *s = screens::open(name);
    if (!s) qFatal("no screen %s", qPrintable(name));
    return s;
}

// Types a wrong answer into the first blank box and checks.
void wrongCheck(ExerciseScreen *e) {
    for (int i = 0; i < e->boxCount(); ++i) {
        QLineEdit *b = e->boxAt(i);
        if (b->isVisible() && b->isEnabled() && b->text().isEmpty()) {
            b->setText(QStringLiteral("-1"));
            break;
        }
    }
    e->clickMain();
}

// An exercise screen before its first exercise, then exercise after exercise (so every
// kind of figure shows): given, after a wrong check, with its hint and then the hint's
// numbers, after the reveal with its steps.
Walk exerciseWalk(const QString &name, int exercises) {
    return [name, exercises](const Look &look) {
        auto *e = static_cast<ExerciseScreen *>(openSeeded(name));
        look(e, QStringLiteral("before start"));
        e->clickMain();
        for (int i = 0; i < exercises; ++i) {
            look(e, QStringLiteral("exercise %1 shown").arg(i + 1));
            wrongCheck(e);
            look(e, QStringLiteral("exercise %1 after a check").arg(i + 1));
            e->giveHint();
            look(e, QStringLiteral("exercise %1 hint").arg(i + 1));
            e->giveHint();
            look(e, QStringLiteral("exercise %1 hint with numbers").arg(i + 1));
            e->reveal();
            look(e, QStringLiteral("exercise %1 after the reveal").arg(i + 1));
            e->showSolution();
            if (QWidget *steps = e->solutionWindow())
                look(steps, QStringLiteral("exercise %1 steps").arg(i + 1));
            e->clickMain();
        }
    };
}

// Practice of the kind with the longest name of each figure, with a history behind it: the
// practice line, then the level beside the kind at each of its four steps.
Walk practiceWalk(const QString &name, const char *kind) {
    return [name, kind](const Look &look) {
        QTemporaryDir dir;
        history::Store store(dir.path());
        history::setActive(&store);
        auto *e = static_cast<ExerciseScreen *>(openSeeded(name));
        e->practise(QString::fromLatin1(kind));
        look(e, QStringLiteral("practice before start"));
        e->clickMain();
        look(e, QStringLiteral("practice, level 1"));
        // Three right first checks, then five more, then ten: "In corso", "Bravo", "Esperto".
        int done = 0;
        for (const int rights : {3, 5, 10}) {
            for (int i = 0; i < rights; ++i) {
                for (int b = 0; b < e->boxCount(); ++b)
                    if (e->boxAt(b)->isVisible() && e->boxAt(b)->text().isEmpty())
                        e->boxAt(b)->setText(displayText(e->expectedAt(b)));
                e->clickMain(); // right at the first check
                if (i == rights - 1)
                    look(e, QStringLiteral("practice after %1 right").arg(done += rights));
                e->clickMain(); // the next exercise
            }
        }
        guitest::closeAll();
        history::setActive(nullptr);
    };
}

Walk plainWalk(const QString &name) {
    return [name](const Look &look) { look(openSeeded(name), QStringLiteral("as it opens")); };
}

// A history with every figure's kinds in it, some needing practice, then a damaged file.
Walk progressWalk() {
    return [](const Look &look) {
        QTemporaryDir dir;
        history::Store store(dir.path());
        history::setActive(&store);
        auto *page = static_cast<FrmProgressi *>(openSeeded(QStringLiteral("frmprogressi")));
        look(page, QStringLiteral("empty"));
        const struct {
            const char *screen, *kind;
        } kinds[] = {{"frmtriangoli", "Triangolo rettangolo"},
                     {"frmquadrilateri", "Trapezio rettangolo"},
                     {"frmquadrilateri", "Parallelogramma"},
                     {"frmpoligoni", "Pentadecagono"},
                     {"frmcerchio", "Circonferenza"}};
        qint64 exercise = 0;
        for (const auto &k : kinds) {
            for (int n = 1; n <= 2; ++n) {
                history::Check c;
                c.at = QDateTime::currentDateTime().addDays(-n);
                c.screen = QString::fromLatin1(k.screen);
                c.kind = QString::fromLatin1(k.kind);
                c.unit = QStringLiteral("cm");
                c.exercise = ++exercise;
                c.verdict = n == 1 ? history::Verdict::Wrong : history::Verdict::Reveal;
                // Some checks made with the calculator: its column shows.
                c.calculator = n == 1;
                store.record(c);
            }
        }
        page->refresh();
        look(page, QStringLiteral("a history"));
        page->findChild<QPushButton *>(QStringLiteral("cmdtabella"))->click();
        look(page, QStringLiteral("the chart as a table"));
        history::setActive(nullptr);
    };
}

// Several pupils, one with the longest name (short words, so the English check takes it for
// a name): who plays, the menu with the pupil's button, one pupil's progress and the class.
Walk pupilsWalk() {
    return [](const Look &look) {
        QTemporaryDir dir;
        history::Store store(dir.path());
        history::setActive(&store);
        QString error;
        store.renamePupil(store.currentPupil(), QStringLiteral("Ada"), &error);
        const QString longest = QStringLiteral("WWW WWW WWW WWW WWW WWW WWW WW");
        for (const QString &name : {longest, QStringLiteral("Ugo"), QStringLiteral("Lea")})
            store.setCurrentPupil(store.addPupil(name, &error));
        history::Check c;
        c.at = QDateTime::currentDateTime();
        c.screen = QStringLiteral("frmquadrilateri");
        c.kind = QStringLiteral("Trapezio rettangolo");
        c.exercise = 1;
        store.record(c);
        store.setCurrentPupil(store.pupils().last().id);
        look(openSeeded(QStringLiteral("frmchisei")), QStringLiteral("who plays"));
        guitest::closeAll();
        look(openSeeded(QStringLiteral("frmscelta")), QStringLiteral("the menu"));
        guitest::closeAll();
        Screen *page = openSeeded(QStringLiteral("frmprogressi"));
        look(page, QStringLiteral("one pupil of several"));
        auto *who = page->findChild<QComboBox *>(QStringLiteral("cmbalunno"));
        who->setCurrentIndex(who->count() - 1);
        emit who->activated(who->count() - 1);
        look(page, QStringLiteral("the class"));
        history::setActive(nullptr);
    };
}

Walk worksheetWalk() {
    return [](const Look &look) {
        Screen *s = openSeeded(QStringLiteral("frmscheda"));
        look(s, QStringLiteral("as it opens"));
        s->findChild<QLineEdit *>(QStringLiteral("txtseme"))->clear();
        look(s, QStringLiteral("without a seed"));
        for (QCheckBox *box : s->findChildren<QCheckBox *>())
            box->setChecked(false);
        look(s, QStringLiteral("without figures"));
    };
}

Walk menuWalk() {
    return [](const Look &look) {
        Screen *s = openSeeded(QStringLiteral("frmscelta"));
        strutture::esatte = 32767;
        strutture::errate = 32767;
        s->activate();
        look(s, QStringLiteral("with the highest scores"));
    };
}

// Every screen in the design's faces walks 40 exercises of each figure; in each readable
// face and the larger text, fewer: the faces' widths are what they test.
QList<std::pair<QString, Walk>> walks(int exercises = 40) {
    QList<std::pair<QString, Walk>> all{
        {QStringLiteral("start"), plainWalk(QStringLiteral("frminizio"))},
        {QStringLiteral("menu"), menuWalk()},
        {QStringLiteral("info"), plainWalk(QStringLiteral("frminfo"))},
        {QStringLiteral("progress"), progressWalk()},
        {QStringLiteral("pupils"), pupilsWalk()},
        {QStringLiteral("worksheet"), worksheetWalk()},
    };
    // Every figure of the figure table: 40 exercises, and practice of its longest kind.
    for (const figures::Row &row : figures::rows()) {
        const QString word = QString::fromLatin1(row.word),
                      screen = QString::fromLatin1(row.screen);
        all.append({word, exerciseWalk(screen, exercises)});
        const QList<const char *> kinds = row.model->kinds();
        const char *longest =
            *std::max_element(kinds.begin(), kinds.end(),
                              [](const char *a, const char *b) { return qstrlen(a) < qstrlen(b); });
        all.append({QStringLiteral("practice ") + word, practiceWalk(screen, longest)});
    }
    for (const QString &page : rules::pageNames())
        all.append({QStringLiteral("rules ") + page, plainWalk(page)});
    return all;
}

// Texts that are the same in both languages: names, numbers, symbols, units (the exercise's
// own rules, "q" for square ones included), and words English shares with Italian.
bool sameInBothLanguages(const QString &text) {
    static const QStringList shared{QStringLiteral("Formivia!"), QStringLiteral("Area:"),
                                    QStringLiteral("Area"),      QStringLiteral("&OK"),
                                    QStringLiteral("BC (base)"), QStringLiteral("CD (base)")};
    if (shared.contains(text) || (text.endsWith(u':') && shared.contains(text.chopped(1))))
        return true;
    static const QRegularExpression unit(QStringLiteral("^(mm|cm|dm|m|dam|hm|Km)q?$"));
    if (unit.match(text).hasMatch()) return true;
    // No word of four letters or more: letters of a figure, numbers, formulas.
    static const QRegularExpression word(QStringLiteral("\\p{L}{4,}"));
    return !word.match(text).hasMatch();
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        guitest::setUp();
        MainWindow::instance()->show();
        QCoreApplication::processEvents();
        QCOMPARE(design::scale(), 1.0);
    }

    void cleanup() {
        guitest::closeAll();
        language::install(Language::Italian);
        tools::setSource({});
    }

    // Each choice of a pupil's text (core/tools.h), with the calculator's and the formulas'
    // buttons on the exercise screens.
    void textsFit_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("walk");
        QTest::addColumn<QString>("reading");
        const auto all = walks();
        for (const char *reading :
             {"", "calculator,formulas,face:plain", "calculator,formulas,face:dyslexic",
              "calculator,large", "formulas,face:plain,large", "face:dyslexic,large"})
            for (Language l : {Language::Italian, Language::English})
                for (int i = 0; i < all.size(); ++i)
                    QTest::addRow("%s%s%s, %s", reading, *reading ? ", " : "",
                                  qPrintable(language::code(l)), qPrintable(all[i].first))
                        << int(l) << i << QString::fromLatin1(reading);
    }

    void textsFit() {
        QFETCH(int, lang);
        QFETCH(int, walk);
        QFETCH(QString, reading);
        language::install(Language(lang));
        const tools::Tools chosen = tools::fromCode(reading).value();
        tools::setSource([chosen] { return chosen; });
        QStringList faults;
        walks(reading.isEmpty() ? 40 : 6)[walk].second([&](QWidget *window, const QString &state) {
            QCoreApplication::processEvents();
            // A label in a pupil's face or size takes the font that fits it as it paints.
            window->repaint();
            for (const QString &f : faultsOf(window))
                if (!faults.contains(f)) faults.append(state + QStringLiteral(": ") + f);
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The same states in both languages: a text on show in English that is still the
    // Italian one was never translated (or is looked up where no translation is).
    void englishEverywhere_data() {
        QTest::addColumn<int>("walk");
        const auto all = walks();
        for (int i = 0; i < all.size(); ++i)
            QTest::addRow("%s", qPrintable(all[i].first)) << i;
    }

    void englishEverywhere() {
        QFETCH(int, walk);
        QStringList seen[2];
        for (Language l : {Language::Italian, Language::English}) {
            language::install(l);
            walks()[walk].second([&](QWidget *window, const QString &state) {
                QCoreApplication::processEvents();
                for (const QString &t : textsOf(window))
                    seen[int(l)].append(state + u'\t' + t);
            });
            guitest::closeAll();
        }
        const QStringList &it = seen[int(Language::Italian)], &en = seen[int(Language::English)];
        QCOMPARE(en.size(), it.size());
        QStringList untranslated;
        for (qsizetype i = 0; i < it.size(); ++i) {
            const QString text = it[i].section(u'\t', -1);
            if (it[i] == en[i] && !sameInBothLanguages(text)) untranslated.append(it[i]);
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
