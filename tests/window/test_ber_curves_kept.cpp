// "Courbe TEB": error bars on the measured points (an upper bound where a
// point has no error), curves kept side by side with their own colours and
// legend lines, cleared together, and saved together in one CSV.

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include "ber_curve_window.h"
#include "control_lookup.h"
#include "window_test_main.h"
#include "xy_plot.h"

// Lets legendNamesTheSettings hold LinkSettings in a data column.
Q_DECLARE_METATYPE(cofdm::LinkSettings)

namespace {

// Channel layout of the plot: the current measurement, then the theory, then kept curves from
// index 2 in the order they were kept. Clearing leaves exactly the first two.
constexpr int kMeasured = 0;
constexpr int kTheory = 1;
constexpr int kFirstKept = 2;

XYPlot* plotOf(BerCurveWindow& window) {
    return control<XYPlot>(window, QStringLiteral("PlotBer"));
}

QPushButton* button(BerCurveWindow& window, const char* name) {
    return control<QPushButton>(window, QString::fromLatin1(name));
}

// Sets every sweep box; the plot is looked up with control() by object name.
void setRange(BerCurveWindow& window, double low, double high, double step, double errors,
              double maxBits) {
    // The maximum first: each end bounds the other.
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxSnrMax"))->setValue(40);
    // The maximum was first raised to 40 so that this low value is not clamped by an older,
    // smaller maximum. With a maximum of 6 left over, a low of 40 would otherwise stay at 6.
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxSnrMin"))->setValue(low);
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxSnrMax"))->setValue(high);
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxSnrStep"))->setValue(step);
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxErrors"))->setValue(errors);
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxMaxBits"))->setValue(maxBits);
}

// 0, 2, 4, 6 dB, 50 errors or 1e5 bits a point: a fraction of a second.
void setShortSweep(BerCurveWindow& window) {
    setRange(window, 0, 6, 2, 50, 1e5);
}

// Starts from default LinkSettings and changes only the echo and the guard fill.
cofdm::LinkSettings echo(int delayUs, double gain, cofdm::GuardFill fill) {
    cofdm::LinkSettings link;
    link.echoDelayUs = delayUs;
    link.echoGain = gain;
    link.guardFill = fill;
    return link;
}

// Hands the channel and the timing to the window as its owner would, starts the sweep and waits up
// to 60 s. It returns false on timeout. Legend rows using 896 and 28 expect no timing in the name,
// while 700 and 22 add it.
bool run(BerCurveWindow& window, const cofdm::LinkSettings& link, double tsUs = 896.0,
         double tgUs = 28.0) {
    window.setChannelSettings(link, tsUs, tgUs);
    window.start();
    return QTest::qWaitFor([&window] { return !window.isRunning(); }, 60000);
}

// Empty parts are skipped, so the trailing newline adds no line. An unreadable file gives an empty
// list, which fails the caller's count check.
QStringList dataLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestBerCurvesKept : public QObject {
    Q_OBJECT

private slots:
    // Every point has its 95 % interval drawn around it.
    void measuredPointsHaveErrorBars() {
        BerCurveWindow window;
        setShortSweep(window);
        // {} is a default LinkSettings: no echo, zero guard fill.
        QVERIFY(run(window, {}));
        const std::vector<cofdm::BerPoint> points = window.points();
        const XYPlotChannel& measured = plotOf(window)->channel(kMeasured);
        QCOMPARE(int(measured.intervals().size()), int(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const XYPlotInterval bar = measured.intervals()[i];
            // Every point of this short sweep has errors. Only then does the strict check below,
            // with the rate inside its interval, hold.
            QVERIFY(points[i].errors > 0);
            QCOMPARE(measured.points()[i].y(), points[i].ber);
            QCOMPARE(bar.low, points[i].berLow);
            QCOMPARE(bar.high, points[i].berHigh);
            QVERIFY(bar.low < points[i].ber && points[i].ber < bar.high);
        }
    }

    // At 40 dB a thousand bits bring no error: the point is an upper bound,
    // 0 under the interval's top, which is above 0 (no error in 1000 bits
    // does not make the rate 0).
    void pointWithoutErrorIsAnUpperBound() {
        BerCurveWindow window;
        // One point at 40 dB, ending at 1 error or 1e3 bits, whichever comes first.
        setRange(window, 40, 40, 1, 1, 1e3);
        QVERIFY(run(window, {}));
        QCOMPARE(int(window.points().size()), 1);
        const cofdm::BerPoint point = window.points().front();
        QCOMPARE(point.errors, std::int64_t{0});
        const XYPlotChannel& measured = plotOf(window)->channel(kMeasured);
        QCOMPARE(measured.count(), 1);
        // With no error, the point is drawn at 0 and its bar runs from 0 up to berHigh.
        QCOMPARE(measured.points()[0].y(), 0.0);
        QCOMPARE(measured.intervals()[0].low, 0.0);
        QCOMPARE(measured.intervals()[0].high, point.berHigh);
        // The bound is above 0 yet below 0.1 for 1000 error-free bits.
        QVERIFY(point.berHigh > 0.0 && point.berHigh < 0.1);
        // The axis reaches down to the bound.
        QVERIFY(plotOf(window)->yAxis().min() < point.berHigh);
    }

    void legendNamesTheSettings_data() {
        QTest::addColumn<cofdm::LinkSettings>("link");
        QTest::addColumn<double>("tsUs");
        QTest::addColumn<double>("tgUs");
        QTest::addColumn<QString>("legend");
        using G = cofdm::GuardFill;
        QTest::newRow("no echo") << cofdm::LinkSettings{} << 896.0 << 28.0
                                 << QStringLiteral("sans écho · zéros");
        // A delay with zero gain is named as no echo at all.
        QTest::newRow("delay without gain")
            << echo(20, 0.0, G::Zeros) << 896.0 << 28.0 << QStringLiteral("sans écho · zéros");
        QTest::newRow("echo") << echo(20, 0.5, G::Zeros) << 896.0 << 28.0
                              << QStringLiteral("écho 20 µs 0,5 · zéros");
        // Gain 0.25 keeps two decimals, whereas 0.5 shows one.
        QTest::newRow("prefix, two decimals")
            << echo(100, 0.25, G::CyclicPrefix) << 896.0 << 28.0
            << QStringLiteral("écho 100 µs 0,25 · préfixe cyclique");
        cofdm::LinkSettings carrierOff;
        // Index 4 is "carrier 5" in the legend's name.
        carrierOff.carriersOn[4] = false;
        QTest::newRow("carrier 5 off") << carrierOff << 896.0 << 28.0
                                       << QStringLiteral("sans écho · zéros · porteuses 11110111");
        cofdm::LinkSettings plain = echo(20, 0.5, G::Zeros);
        plain.normalise = false;
        plain.equalise = false;
        // Turning off normalisation and equalisation each append their own part to the legend.
        QTest::newRow("not normalised, not equalised")
            << plain << 896.0 << 28.0
            << QStringLiteral("écho 20 µs 0,5 · zéros · non normalisé · sans égalisation");
        QTest::newRow("other timing") << cofdm::LinkSettings{} << 700.0 << 22.0
                                      << QStringLiteral("sans écho · zéros · Ts 700 µs, Tg 22 µs");
    }

    void legendNamesTheSettings() {
        QFETCH(cofdm::LinkSettings, link);
        QFETCH(double, tsUs);
        QFETCH(double, tgUs);
        QFETCH(QString, legend);
        BerCurveWindow window;
        // 0 to 0 dB, 10 errors or 1e4 bits: one point, enough for a curve.
        setRange(window, 0, 0, 1, 10, 1e4); // one point, enough for a curve
        QVERIFY(run(window, link, tsUs, tgUs));
        QTest::mouseClick(button(window, "ButtonKeepCurve"), Qt::LeftButton);
        // Keeping adds exactly one channel, right after the theory.
        QCOMPARE(plotOf(window)->channelCount(), kFirstKept + 1);
        QCOMPARE(plotOf(window)->channel(kFirstKept).name(), legend);
    }

    void keptCurvesStaySideBySideAndClear() {
        BerCurveWindow window;
        window.show();
        setShortSweep(window);
        XYPlot* plot = plotOf(window);
        // Both buttons stay disabled until a sweep has measured something.
        QVERIFY(!button(window, "ButtonKeepCurve")->isEnabled()); // nothing measured yet
        QVERIFY(!button(window, "ButtonClearCurves")->isEnabled());
        // Three links that differ by echo, so each kept curve gets a distinct legend.
        const cofdm::LinkSettings links[] = {
            {}, echo(20, 0.5, cofdm::GuardFill::Zeros), echo(100, 0.5, cofdm::GuardFill::Zeros)};
        std::vector<std::vector<cofdm::BerPoint>> measured;
        for (const cofdm::LinkSettings& link : links) {
            QVERIFY(run(window, link));
            // The points are copied before keeping, because keeping empties the current curve.
            measured.push_back(window.points());
            QVERIFY(button(window, "ButtonKeepCurve")->isEnabled());
            QTest::mouseClick(button(window, "ButtonKeepCurve"), Qt::LeftButton);
            // The kept copy replaces the current curve, which starts afresh.
            QCOMPARE(plot->channel(kMeasured).count(), 0);
            QVERIFY(!button(window, "ButtonKeepCurve")->isEnabled());
        }
        QCOMPARE(plot->channelCount(), kFirstKept + 3);
        QCOMPARE(int(window.keptCurves().size()), 3);
        // The set starts with the current and theory colours. Five distinct entries mean the three
        // kept curves differ from each other and from both.
        QSet<QRgb> colours{plot->channel(kMeasured).colour().rgb(),
                           plot->channel(kTheory).colour().rgb()};
        for (int i = 0; i < 3; ++i) {
            const XYPlotChannel& kept = plot->channel(kFirstKept + i);
            colours.insert(kept.colour().rgb());
            QCOMPARE(kept.count(), int(measured[std::size_t(i)].size()));
            QCOMPARE(int(kept.intervals().size()), kept.count());
            QVERIFY(kept.markersVisible());
            for (int j = 0; j < kept.count(); ++j)
                QCOMPARE(kept.points()[std::size_t(j)].y(),
                         measured[std::size_t(i)][std::size_t(j)].ber);
        }
        QCOMPARE(colours.size(), 5); // three kept, the current red, the theory's gold
        QCOMPARE(plot->channel(kTheory).colour(), QColor(255, 215, 0));
        QCOMPARE(plot->channel(kFirstKept).name(), QStringLiteral("sans écho · zéros"));
        QCOMPARE(plot->channel(kFirstKept + 1).name(), QStringLiteral("écho 20 µs 0,5 · zéros"));
        QCOMPARE(plot->channel(kFirstKept + 2).name(), QStringLiteral("écho 100 µs 0,5 · zéros"));

        QVERIFY(button(window, "ButtonClearCurves")->isEnabled());
        QTest::mouseClick(button(window, "ButtonClearCurves"), Qt::LeftButton);
        // Clearing removes every kept channel, leaving only the measured and theory channels.
        QCOMPARE(plot->channelCount(), kFirstKept);
        QVERIFY(window.keptCurves().empty());
        QVERIFY(!button(window, "ButtonClearCurves")->isEnabled());
        // Saving is disabled here: keeping emptied the current curve and clearing removed the kept
        // ones.
        QVERIFY(!button(window, "ButtonSaveCsv")->isEnabled()); // nothing left to save
        QCOMPARE(plot->channel(kTheory).name(), QStringLiteral("théorie"));

        // A curve kept after clearing takes the first colour again, on a fresh channel.
        QVERIFY(run(window, {}));
        QTest::mouseClick(button(window, "ButtonKeepCurve"), Qt::LeftButton);
        QCOMPARE(plot->channelCount(), kFirstKept + 1);
        // After the clear, the new curve is the only kept curve, so index 0 refers to it.
        QCOMPARE(plot->channel(kFirstKept).count(), int(window.keptCurves()[0].points.size()));
    }

    // One file: the header once, the kept curve's lines, then the current
    // curve's; the settings column tells them apart.
    void csvHoldsEveryCurve() {
        BerCurveWindow window;
        setShortSweep(window);
        // The kept curve uses a 20 µs echo with zero fill; the current one uses no echo with the
        // cyclic prefix.
        QVERIFY(run(window, echo(20, 0.5, cofdm::GuardFill::Zeros)));
        const std::size_t keptCount = window.points().size();
        QTest::mouseClick(button(window, "ButtonKeepCurve"), Qt::LeftButton);
        QVERIFY(run(window, echo(0, 0.0, cofdm::GuardFill::CyclicPrefix)));
        const std::size_t currentCount = window.points().size();
        QVERIFY(button(window, "ButtonSaveCsv")->isEnabled());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("courbes.csv"));
        QVERIFY(window.saveCsv(path));
        const QStringList lines = dataLines(path);
        // One header line plus every line of both curves.
        QCOMPARE(std::size_t(lines.size()), 1 + keptCount + currentCount);
        QVERIFY(lines[0].startsWith(QStringLiteral("snr_db;bits;errors;ber;")));
        QVERIFY(lines[0].endsWith(QStringLiteral(";settings;raw_ber")));
        // Exactly one line holds "snr_db", so the header is written once.
        QCOMPARE(lines.filter(QStringLiteral("snr_db")).size(), 1);
        for (int i = 1; i < lines.size(); ++i) {
            // Takes the second-to-last field, the settings column, since raw_ber comes last.
            const QString settings = lines[i].section(QLatin1Char(';'), -2, -2);
            const bool kept = std::size_t(i) <= keptCount;
            QVERIFY2(settings.contains(kept ? QStringLiteral("--echo-delay 20 --echo-gain 0.5")
                                            : QStringLiteral("--echo-delay 0 --echo-gain 0")),
                     qPrintable(lines[i]));
            QVERIFY2(settings.contains(kept ? QStringLiteral("--guard zeros")
                                            : QStringLiteral("--guard cp")),
                     qPrintable(lines[i]));
        }
    }
};

WINDOW_TEST_MAIN(TestBerCurvesKept)
#include "test_ber_curves_kept.moc"
