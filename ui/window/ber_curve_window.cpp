#include "ber_curve_window.h"

#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ber_curve_builder.h"
#include "ber_sweep_runner.h"
#include "cofdm/sweep/ber_csv.h"
#include "cofdm/link/error_theory.h"
#include "panel_font.h"
#include "panel_locale.h"
#include "xy_plot.h"

namespace {

// The exact curve is drawn every tenth of a dB.
constexpr double kTheoryStepDb = 0.1;
// The exact curve stops below this rate.
constexpr double kLowestRate = 1e-12;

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

cofdm::BerSweepSettings BerCurveWindow::sweepSettings() const {
    cofdm::BerSweepSettings s;
    s.snrMinDb = c_.snrMin->value();
    s.snrMaxDb = c_.snrMax->value();
    s.snrStepDb = c_.snrStep->value();
    s.errorsPerPoint = static_cast<std::int64_t>(c_.errors->value());
    s.maxBitsPerPoint = static_cast<std::int64_t>(c_.maxBits->value());
    s.link = link_;
    s.tsUs = tsUs_;
    s.tgUs = tgUs_;
    return s;
}

void BerCurveWindow::setChannelSettings(const cofdm::LinkSettings& link, double tsUs, double tgUs) {
    link_ = cofdm::clampedSettings(link);
    tsUs_ = tsUs;
    tgUs_ = tgUs;
    showChannel();
}

void BerCurveWindow::showChannel() {
    const bool prefix = link_.guardFill == cofdm::GuardFill::CyclicPrefix;
    c_.channel->setText(
        QStringLiteral(
            "Écho %1 µs, gain %2 ; garde : %3 ; égalisation %4 ; graine %5 ; Ts %6 µs, Tg %7 µs")
            .arg(link_.echoDelayUs)
            .arg(locale().toString(link_.echoGain, 'f', 2))
            .arg(prefix ? QStringLiteral("préfixe cyclique") : QStringLiteral("zéros"))
            .arg(link_.equalise ? QStringLiteral("oui") : QStringLiteral("non"))
            .arg(link_.seed)
            .arg(locale().toString(tsUs_, 'f', 1))
            .arg(locale().toString(tgUs_, 'f', 1)));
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
    snrOfPoint_ = cofdm::sweepSnrPoints(settings.snrMinDb, settings.snrMaxDb, settings.snrStepDb);
    results_.assign(snrOfPoint_.size(), std::nullopt);
    c_.progress->setValue(0);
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
    results_.assign(snrOfPoint_.size(), std::nullopt);
    for (const cofdm::BerPoint& p : points) {
        for (std::size_t i = 0; i < snrOfPoint_.size(); ++i) {
            if (snrOfPoint_[i] == p.snrDb) results_[i] = p;
        }
    }
    if (!stopped) c_.progress->setValue(kBerProgressSteps);
    showMeasured();
    setRunning(false);
}

void BerCurveWindow::setRunning(bool running) {
    c_.start->setEnabled(!running);
    c_.stop->setEnabled(running);
    c_.saveCsv->setEnabled(!running && !points().empty());
    for (QDoubleSpinBox* box : {c_.snrMin, c_.snrMax, c_.snrStep, c_.errors, c_.maxBits})
        box->setEnabled(!running);
}

// Completed points in SNR order, joined and marked; a point without errors
// has no place on the logarithmic scale, which leaves it out of the drawing
// (not out of the CSV).
void BerCurveWindow::showMeasured() {
    std::vector<QPointF> measured;
    for (const auto& point : results_) {
        if (point) measured.emplace_back(point->snrDb, point->ber);
    }
    c_.plot->channel(kBerMeasuredChannel).setPoints(measured);
}

void BerCurveWindow::showTheory() {
    const double low = c_.snrMin->value();
    const double high = std::max(low, c_.snrMax->value());
    const int steps = static_cast<int>(std::ceil((high - low) / kTheoryStepDb));
    std::vector<QPointF> theory;
    double lowestShown = 1.0;
    for (int i = 0; i <= steps; ++i) {
        const double snr = std::min(high, low + i * kTheoryStepDb);
        const double rate = cofdm::theoreticalBitErrorRate(snr);
        if (rate < kLowestRate) break;
        theory.emplace_back(snr, rate);
        lowestShown = std::min(lowestShown, rate);
    }
    c_.plot->channel(kBerTheoryChannel).setPoints(theory);
    // The range of the boxes, and whole decades from the curve's lowest rate
    // up to 1: the measured points fall inside as they come.
    c_.plot->xAxis().setRange(low, high > low ? high : low + 1.0);
    c_.plot->yAxis().setRange(std::pow(10.0, std::floor(std::log10(lowestShown)) - 1.0), 1.0);
}

bool BerCurveWindow::saveCsv(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text = cofdm::berCsv(points());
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
