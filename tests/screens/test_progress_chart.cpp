// The progress page's chart as the program draws it: round steps on the axes, numbers and
// days that are readable and never touch at any scale, the sentence a screen reader hears,
// and sharp edges on a high-DPI screen.
#include "guitest.h"
#include "progress/progresschart.h"
#include "ui/design.h"
#include "ui/designscale.h"

#include <QImage>
#include <QTest>
#include <functional>

using progress::ProgressChart;

namespace {

const QDate today(2026, 12, 13);

// Thirty days ending `today`, `checks(i)` checks on the i-th, three quarters of them right.
QList<history::DayTotals> month(const std::function<int(int)> &checks) {
    QList<history::DayTotals> days;
    for (int i = 0; i < 30; ++i) {
        const int n = checks(i);
        days.append({today.addDays(i - 29), n, n * 3 / 4});
    }
    return days;
}

// The chart at its place on the progress page, at a design scale.
struct Placed {
    QWidget root;
    ProgressChart *chart = new ProgressChart(&root);
    explicit Placed(qreal scale) {
        design::setGeometry(chart, QRect(16, 240, 305, 145));
        design::setFont(chart, design::sans(8.25));
        design::setScale(scale, {&root});
    }
    ~Placed() { design::setScale(1, {&root}); }
};

bool touches(const QRectF &a, const QRectF &b) {
    return a.intersects(b);
}

} // namespace

class TestProgressChart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { guitest::setUp(); }

    void roundSteps_data() {
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("maxSteps");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("top");
        QTest::newRow("nothing yet") << 0 << 4 << 1 << 1;
        QTest::newRow("a few") << 3 << 4 << 1 << 3;
        QTest::newRow("two by two") << 7 << 4 << 2 << 8;
        QTest::newRow("exactly on a step") << 10 << 5 << 2 << 10;
        QTest::newRow("hundreds") << 412 << 4 << 200 << 600;
        QTest::newRow("hundreds, more room") << 412 << 5 << 100 << 500;
        QTest::newRow("fives") << 99 << 4 << 50 << 100;
        QTest::newRow("a big history") << 100001 << 5 << 50000 << 150000;
        QTest::newRow("one step only") << 7 << 1 << 10 << 10;
    }
    void roundSteps() {
        QFETCH(int, most);
        QFETCH(int, maxSteps);
        QFETCH(int, step);
        QFETCH(int, top);
        const progress::AxisSteps s = progress::roundSteps(most, maxSteps);
        QCOMPARE(s.step, step);
        QCOMPARE(s.top, top);
    }

    // From a 1024x768 screen at 200 % (the design shrunk) to a 4K whiteboard: every number
    // of both axes shown whole inside the chart, none touching another, the days thinned
    // where they would touch, today always named.
    void readableAtEveryScale_data() {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("wider"); // times the design's width, at the same font
        QTest::addColumn<bool>("everyDay");
        QTest::newRow("1024x768 at 200 %") << 0.83 << 98765 << 1 << false;
        QTest::newRow("design size") << 1.0 << 412 << 1 << false;
        QTest::newRow("design size, big numbers") << 1.0 << 98765 << 1 << false;
        QTest::newRow("4K") << 5.0 << 60 << 1 << false;
        QTest::newRow("room for every day") << 1.0 << 60 << 4 << true;
    }
    void readableAtEveryScale() {
        QFETCH(qreal, scale);
        QFETCH(int, most);
        QFETCH(int, wider);
        QFETCH(bool, everyDay);
        Placed placed(scale);
        ProgressChart *chart = placed.chart;
        chart->resize(chart->width() * wider, chart->height());
        chart->setDays(month([most](int i) { return i % 7 == 3 ? 0 : most * (i + 1) / 30; }));
        const ProgressChart::Layout l = chart->layout();
        const QRectF inside = QRectF(chart->rect());

        QVERIFY(l.plot.width() > chart->width() / 2);
        QVERIFY(l.plot.height() > chart->height() / 2);
        QVERIFY(l.checks.top >= most);
        QVERIFY(l.left.size() >= 2);
        QCOMPARE(l.left.last().text, QLocale().toString(l.checks.top));
        QCOMPARE(l.right.last().text, QString("100%"));
        const QFontMetricsF fm(chart->font());
        for (const QList<ProgressChart::Label> *axis : {&l.left, &l.right, &l.bottom}) {
            for (qsizetype i = 0; i < axis->size(); ++i) {
                const ProgressChart::Label &label = axis->at(i);
                QVERIFY2(inside.contains(label.rect), qPrintable(label.text));
                QVERIFY2(label.rect.width() >= fm.horizontalAdvance(label.text),
                         qPrintable(label.text));
                if (i > 0)
                    QVERIFY2(!touches(label.rect, axis->at(i - 1).rect), qPrintable(label.text));
            }
        }
        for (const ProgressChart::Label &day : l.bottom) {
            QVERIFY(day.rect.top() >= l.plot.bottom());
            for (const ProgressChart::Label &number : l.left + l.right)
                QVERIFY2(!touches(day.rect, number.rect), qPrintable(day.text));
        }
        QCOMPARE(l.bottom.first().text, QString("13/12"));
        // Where they fit, every day is named; where not, a few still are.
        if (everyDay)
            QCOMPARE(l.bottom.size(), 30);
        else
            QVERIFY(l.bottom.size() >= 4 && l.bottom.size() < 30);
    }

    void description_data() {
        QTest::addColumn<QList<history::DayTotals>>("days");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("no checks")
            << month([](int) { return 0; }) << QString("Ultimi 30 giorni: nessun controllo");
        QList<history::DayTotals> some = month([](int) { return 0; });
        some[3] = {some[3].day, 400, 312};
        some[29] = {some[29].day, 12, 9};
        QTest::newRow("two days") << some
                                  << QString("Ultimi 30 giorni: 412 controlli, 78 % esatti");
    }
    void description() {
        QFETCH(QList<history::DayTotals>, days);
        QFETCH(QString, spoken);
        ProgressChart chart;
        chart.setDays(days);
        QCOMPARE(chart.accessibleDescription(), spoken);
    }

    // Nothing stored yet: the axes, the days and a sentence in the plot, and no bar.
    void emptyMonth() {
        Placed placed(1);
        placed.chart->setDays(month([](int) { return 0; }));
        const ProgressChart::Layout l = placed.chart->layout();
        QCOMPARE(l.checks.top, 4);
        QVERIFY(!l.bottom.isEmpty());
        QImage image(placed.chart->size(), QImage::Format_RGB32);
        placed.chart->render(&image);
        int yellow = 0, dark = 0;
        for (int y = int(l.plot.top()) + 2; y < int(l.plot.bottom()) - 2; ++y)
            for (int x = int(l.plot.left()) + 2; x < int(l.plot.right()) - 2; ++x) {
                const QRgb c = image.pixel(x, y);
                yellow += c == qRgb(255, 255, 0);
                dark += qGray(c) < 100;
            }
        QCOMPARE(yellow, 0);
        QVERIFY(dark > 0); // the sentence that says there is nothing yet
    }

    // At 2x every bar is painted at the screen's own pixels: a row through the bars holds
    // only the plot's white, the bars' black border and their yellow, with borders of the
    // same width on every bar.
    void crispAtTwiceThePixels() {
        Placed placed(1);
        placed.chart->setDays(month([](int) { return 10; }));
        const ProgressChart::Layout l = placed.chart->layout();
        QImage image(placed.chart->size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        placed.chart->render(&image);
        // Between two grid lines, under the share's line (at 100 %).
        const qreal step = l.plot.height() * l.checks.step / l.checks.top;
        const int y = qRound(2 * (l.plot.bottom() - step / 2));
        QList<std::pair<QRgb, int>> runs;
        for (int x = qRound(2 * l.plot.left()) + 2; x < qRound(2 * l.plot.right()) - 2; ++x) {
            const QRgb c = image.pixel(x, y);
            QVERIFY2(c == qRgb(255, 255, 255) || c == qRgb(0, 0, 0) || c == qRgb(255, 255, 0),
                     qPrintable(QString("x %1: %2").arg(x).arg(QColor(c).name())));
            if (runs.isEmpty() || runs.last().first != c) runs.append({c, 0});
            ++runs.last().second;
        }
        QList<int> borders, fills;
        for (qsizetype i = 1; i + 1 < runs.size(); ++i) {
            if (runs[i].first == qRgb(0, 0, 0)) borders.append(runs[i].second);
            if (runs[i].first == qRgb(255, 255, 0)) fills.append(runs[i].second);
        }
        QCOMPARE(fills.size(), 30);
        for (int b : borders)
            QCOMPARE(b, 2);
        const auto [narrowest, widest] = std::minmax_element(fills.begin(), fills.end());
        QVERIFY(*widest - *narrowest <= 1);
    }
};

QTEST_MAIN(TestProgressChart)
#include "test_progress_chart.moc"
