#include "ber_curve_window.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "ber_curve_builder.h"
#include "ber_curve_text.h"
#include "ber_sweep_runner.h"
#include "cofdm/sweep/ber_csv.h"
#include "cofdm/sweep/sweep_link.h"
#include "panel_font.h"
#include "panel_locale.h"
#include "xy_plot.h"

namespace {

// The exact curve is drawn every tenth of a dB.
constexpr double kTheoryStepDb = 0.1;
// The exact curve stops below this rate.
constexpr double kLowestRate = 1e-12;

// Kept curves, in the order they are kept: apart from the current curve's
// red and the theory's gold, and from each other on the plot's dark ground
// and on the light one of its exports.
const QColor kKeptColours[] = {
    QColor(0, 160, 255),   // blue
    QColor(0, 200, 80),    // green
    QColor(220, 0, 220),   // magenta
    QColor(0, 210, 210),   // cyan
    QColor(255, 120, 0),   // orange
    QColor(150, 110, 255), // violet
    QColor(140, 140, 140), // grey
    QColor(180, 120, 60),  // brown
};

cofdm::SweepAxis axisOfItem(int index) {
    return index == 1 ? cofdm::SweepAxis::EbN0 : cofdm::SweepAxis::EsN0;
}

QString axisName(cofdm::SweepAxis axis) {
    return axis == cofdm::SweepAxis::EbN0 ? QStringLiteral("Eb/N0") : QStringLiteral("Es/N0");
}

// The lowest rate a point shows: its interval's foot, or its top when it
// has no error (an upper bound).
double lowestShown(const cofdm::BerPoint& p) {
    if (p.errors == 0) return p.berHigh;
    return p.berLow > 0.0 ? p.berLow : p.ber;
}

} // namespace

BerCurveWindow::BerCurveWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), runner_(new BerSweepRunner(this)) {
    setWindowTitle(QStringLiteral("Courbe TEB"));
    setFont(panelFont());
    setLocale(panelLocale());
    setObjectName(QStringLiteral("FormCourbeTeb"));
    c_ = buildBerCurveControls(this);
    connect(c_.start, &QPushButton::clicked, this, &BerCurveWindow::start);
    connect(c_.stop, &QPushButton::clicked, this, &BerCurveWindow::stop);
    connect(c_.saveCsv, &QPushButton::clicked, this, &BerCurveWindow::saveCsvWithDialog);
    connect(c_.keepCurve, &QPushButton::clicked, this, &BerCurveWindow::keepCurve);
    connect(c_.clearCurves, &QPushButton::clicked, this, &BerCurveWindow::clearKeptCurves);
    connect(c_.axis, &QComboBox::currentIndexChanged, this, &BerCurveWindow::axisChanged);
    connect(runner_, &BerSweepRunner::pointDone, this, &BerCurveWindow::pointDone);
    connect(runner_, &BerSweepRunner::progressChanged, this, [this](double fraction) {
        c_.progress->setValue(static_cast<int>(std::lround(fraction * kBerProgressSteps)));
    });
    connect(runner_, &BerSweepRunner::finished, this, &BerCurveWindow::finished);
    // The range cannot turn over: each end bounds the other.
    connect(c_.snrMin, &QDoubleSpinBox::valueChanged, c_.snrMax, &QDoubleSpinBox::setMinimum);
    connect(c_.snrMax, &QDoubleSpinBox::valueChanged, c_.snrMin, &QDoubleSpinBox::setMaximum);
    c_.snrMax->setMinimum(c_.snrMin->value());
    c_.snrMin->setMaximum(c_.snrMax->value());
    for (QDoubleSpinBox* box : {c_.snrMin, c_.snrMax, c_.snrStep})
        connect(box, &QDoubleSpinBox::valueChanged, this, &BerCurveWindow::showTheory);
    showTheory();
    showChannel();
    setRunning(false);
}

BerCurveWindow::~BerCurveWindow() = default;

void BerCurveWindow::setSettingsSource(SettingsSource source) {
    source_ = std::move(source);
    if (!runSettings_) {
        showChannel();
        showTheory();
    }
}

void BerCurveWindow::setChannelSettings(const cofdm::LinkSettings& link, double tsUs, double tgUs) {
    cofdm::BerSweepSettings fixed;
    fixed.link = cofdm::clampedSettings(link);
    fixed.tsUs = tsUs;
    fixed.tgUs = tgUs;
    setSettingsSource([fixed] { return fixed; });
}

cofdm::BerSweepSettings BerCurveWindow::sweepSettings() const {
    cofdm::BerSweepSettings s = source_ ? source_() : cofdm::BerSweepSettings{};
    s.link = cofdm::clampedSettings(s.link);
    s.axis = axis();
    s.snrMinDb = c_.snrMin->value();
    s.snrMaxDb = c_.snrMax->value();
    s.snrStepDb = c_.snrStep->value();
    s.errorsPerPoint = static_cast<std::int64_t>(c_.errors->value());
    s.maxBitsPerPoint = static_cast<std::int64_t>(c_.maxBits->value());
    s.threads = 0;
    return s;
}

cofdm::SweepAxis BerCurveWindow::axis() const {
    return axisOfItem(c_.axis->currentIndex());
}

double BerCurveWindow::onAxis(const cofdm::BerPoint& point) const {
    return axis() == cofdm::SweepAxis::EbN0 ? point.ebN0Db : point.snrDb;
}

// The line tells what the curve on display was measured with; before the
// first sweep, what the next one would use.
void BerCurveWindow::showChannel() {
    const QString line = berSettingsLine(runSettings_ ? *runSettings_ : sweepSettings(), locale());
    c_.channel->setText(line);
    c_.channel->setAccessibleDescription(line);
}

void BerCurveWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!runSettings_) {
        showChannel();
        showTheory();
    }
}

std::vector<cofdm::BerPoint> BerCurveWindow::points() const {
    std::vector<cofdm::BerPoint> done;
    for (const auto& point : results_) {
        if (point) done.push_back(*point);
    }
    return done;
}

bool BerCurveWindow::isRunning() const {
    return runner_->isRunning();
}

void BerCurveWindow::start() {
    const cofdm::BerSweepSettings settings = sweepSettings();
    if (!runner_->start(settings)) return;
    runSettings_ = settings;
    snrOfPoint_ = cofdm::sweepSnrPoints(settings.snrMinDb, settings.snrMaxDb, settings.snrStepDb);
    results_.assign(snrOfPoint_.size(), std::nullopt);
    c_.progress->setValue(0);
    showChannel();
    showTheory();
    showMeasured();
    setRunning(true);
}

void BerCurveWindow::stop() {
    runner_->stop();
}

void BerCurveWindow::pointDone(int index, const cofdm::BerPoint& point) {
    if (index < 0 || index >= static_cast<int>(results_.size())) return;
    results_[static_cast<std::size_t>(index)] = point;
    showMeasured();
}

void BerCurveWindow::finished(const std::vector<cofdm::BerPoint>& points, bool stopped) {
    // The final list is the reference: the queued point signals all came first.
    const bool ebN0 = runSettings_ && runSettings_->axis == cofdm::SweepAxis::EbN0;
    results_.assign(snrOfPoint_.size(), std::nullopt);
    for (const cofdm::BerPoint& p : points) {
        const double given = ebN0 ? p.ebN0Db : p.snrDb;
        for (std::size_t i = 0; i < snrOfPoint_.size(); ++i) {
            if (snrOfPoint_[i] == given) results_[i] = p;
        }
    }
    if (!stopped) c_.progress->setValue(kBerProgressSteps);
    showMeasured();
    setRunning(false);
}

void BerCurveWindow::setRunning(bool running) {
    for (QDoubleSpinBox* box : {c_.snrMin, c_.snrMax, c_.snrStep, c_.errors, c_.maxBits})
        box->setEnabled(!running);
    c_.axis->setEnabled(!running);
    refreshButtons();
}

void BerCurveWindow::refreshButtons() {
    const bool running = isRunning();
    const bool current = !points().empty();
    c_.start->setEnabled(!running);
    c_.stop->setEnabled(running);
    c_.keepCurve->setEnabled(!running && current);
    c_.clearCurves->setEnabled(!kept_.empty());
    c_.saveCsv->setEnabled(!running && (current || !kept_.empty()));
}

void BerCurveWindow::keepCurve() {
    std::vector<cofdm::BerPoint> done = points();
    if (isRunning() || done.empty() || !runSettings_) return;
    const std::size_t index = kept_.size();
    kept_.push_back({*runSettings_, std::move(done)});
    const QColor colour = kKeptColours[index % std::size(kKeptColours)];
    const int channel = c_.plot->addChannel(berCurveLabel(kept_.back().settings, locale()), colour);
    c_.plot->channel(channel).setMarkersVisible(true);
    showCurve(channel, kept_.back().points);
    // The curve now lives on in its kept copy; the next sweep starts afresh.
    results_.clear();
    showMeasured();
    refreshButtons();
}

void BerCurveWindow::clearKeptCurves() {
    kept_.clear();
    c_.plot->removeChannelsFrom(kBerFirstKeptChannel);
    fitAxes();
    refreshButtons();
}

void BerCurveWindow::axisChanged() {
    const QString name = axisName(axis());
    const QString minimum = QStringLiteral("%1 minimum").arg(name);
    const QString maximum = QStringLiteral("%1 maximum").arg(name);
    c_.snrMinCaption->setText(minimum);
    c_.snrMin->setAccessibleName(minimum);
    c_.snrMaxCaption->setText(maximum);
    c_.snrMax->setAccessibleName(maximum);
    c_.plot->xAxis().setTitle(QStringLiteral("%1 (dB)").arg(name));
    // Every point carries both ratios: the curves move, nothing is run again.
    for (std::size_t i = 0; i < kept_.size(); ++i)
        showCurve(kBerFirstKeptChannel + static_cast<int>(i), kept_[i].points);
    showMeasured();
    showTheory();
}

// Points in SNR order, joined and marked, each with its 95 % interval; a
// point without errors has no place on the logarithmic scale and shows as
// an upper bound: 0 under its interval's top.
void BerCurveWindow::showCurve(int channel, const std::vector<cofdm::BerPoint>& points) {
    std::vector<QPointF> shown;
    std::vector<XYPlotInterval> intervals;
    for (const cofdm::BerPoint& p : points) {
        if (p.errors == 0) {
            shown.emplace_back(onAxis(p), 0.0);
            intervals.push_back({0.0, p.berHigh});
        } else {
            shown.emplace_back(onAxis(p), p.ber);
            intervals.push_back({p.berLow, p.berHigh});
        }
    }
    c_.plot->channel(channel).setPoints(shown, intervals);
    fitAxes();
}

void BerCurveWindow::showMeasured() {
    showCurve(kBerMeasuredChannel, points());
}

void BerCurveWindow::showTheory() {
    // The exact uncoded rate of the settings the curve on display ran with (or
    // of those in force before any sweep), on the axis shown: the line the
    // CSV's ber_theory follows.
    cofdm::BerSweepSettings s = runSettings_ ? *runSettings_ : sweepSettings();
    s.axis = axis();
    const double low = c_.snrMin->value();
    const double high = std::max(low, c_.snrMax->value());
    const int steps = static_cast<int>(std::ceil((high - low) / kTheoryStepDb));
    std::vector<QPointF> theory;
    lowestTheory_ = 1.0;
    for (int i = 0; i <= steps; ++i) {
        const double x = std::min(high, low + i * kTheoryStepDb);
        const double rate = cofdm::sweepTheoryBerAt(s, x);
        if (rate < kLowestRate) break;
        theory.emplace_back(x, rate);
        lowestTheory_ = std::min(lowestTheory_, rate);
    }
    c_.plot->channel(kBerTheoryChannel).setPoints(theory);
    fitAxes();
}

// The range of the boxes, widened to every curve on the plot; whole decades
// from below the lowest rate shown up to 1.
void BerCurveWindow::fitAxes() {
    double low = c_.snrMin->value();
    double high = std::max(low, c_.snrMax->value());
    double lowest = lowestTheory_;
    const auto widen = [&](const std::vector<cofdm::BerPoint>& points) {
        for (const cofdm::BerPoint& p : points) {
            low = std::min(low, onAxis(p));
            high = std::max(high, onAxis(p));
            if (const double rate = lowestShown(p); rate > 0.0) lowest = std::min(lowest, rate);
        }
    };
    for (const Curve& curve : kept_)
        widen(curve.points);
    widen(points());
    c_.plot->xAxis().setRange(low, high > low ? high : low + 1.0);
    c_.plot->yAxis().setRange(std::pow(10.0, std::floor(std::log10(lowest)) - 1.0), 1.0);
}

bool BerCurveWindow::saveCsv(const QString& path) const {
    std::vector<cofdm::BerPoint> all;
    for (const Curve& curve : kept_)
        all.insert(all.end(), curve.points.begin(), curve.points.end());
    const std::vector<cofdm::BerPoint> current = points();
    all.insert(all.end(), current.begin(), current.end());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text = cofdm::berCsv(all);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

void BerCurveWindow::saveCsvWithDialog() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Enregistrer la courbe TEB"), QStringLiteral("courbe_teb.csv"),
        QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    if (!saveCsv(path)) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Impossible d'écrire %1.").arg(path));
    }
}
