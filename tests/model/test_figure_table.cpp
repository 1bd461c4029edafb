// The figure table: one row per figure, each row whole, the names the history file keeps.
#include "core/random.h"
#include "figures/table/figure_table.h"

#include <QSet>
#include <QTest>

using figures::Figure;
using figures::Row;

class TestFigureTable : public QObject {
    Q_OBJECT
private slots:
    // The rows follow Figure; no two figures share a name anywhere they are named.
    void rowsAreDistinct() {
        QCOMPARE(figures::rows().size(), std::size_t(figures::figureCount));
        QSet<QString> screens, classes, pictures, words, historyNames;
        int i = 0;
        for (const Row &r : figures::rows()) {
            QCOMPARE(r.figure, Figure(i));
            QCOMPARE(&figures::row(Figure(i)), &r);
            QCOMPARE(figures::rowOfScreen(QString::fromLatin1(r.screen)), &r);
            ++i;
            for (auto [set, text] : {std::pair{&screens, r.screen},
                                     {&classes, r.screenClass},
                                     {&pictures, r.picture},
                                     {&words, r.word},
                                     {&historyNames, r.historyName}}) {
                QVERIFY2(!set->contains(QString::fromLatin1(text)), text);
                set->insert(QString::fromLatin1(text));
            }
        }
        QCOMPARE(figures::rowOfScreen(QStringLiteral("frmscelta")), nullptr);
    }

    // The history file holds checks under these names: a new name would lose them.
    void screenNamesStay() {
        QStringList screens;
        for (const Row &r : figures::rows())
            screens.append(QString::fromLatin1(r.screen));
        QCOMPARE(screens,
                 (QStringList{"frmtriangoli", "frmquadrilateri", "frmpoligoni", "frmcerchio"}));
    }

    // Every exercise a row builds has a caption for each of its boxes, the shown ones not
    // empty, and a kind.
    void everyBoxHasACaption() {
        for (const Row &r : figures::rows()) {
            SeededRandom random(7);
            for (int n = 0; n < 300; ++n) {
                const Exercise e = r.model->build(random, surfaceWidthTwips);
                const QStringList captions = r.model->captions(e);
                QCOMPARE(captions.size(), e.expected.size());
                QVERIFY(e.kind);
                for (qsizetype b = 0; b < captions.size(); ++b)
                    if (e.shown.value(b)) QVERIFY2(!captions[b].isEmpty(), r.screen);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFigureTable)
#include "test_figure_table.moc"
