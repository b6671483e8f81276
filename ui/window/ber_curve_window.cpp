#include "ber_curve_window.h"

#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ber_sweep_runner.h"
#include "cofdm/sweep/ber_csv.h"
#include "cofdm/link/error_theory.h"
#include "panel_font.h"
#include "panel_locale.h"
#include "xy_plot.h"

namespace {

constexpr int kMeasured = 0;
constexpr int kTheory = 1;
constexpr int kProgressSteps = 1000;
// The exact curve is drawn every tenth of a dB.
constexpr double kTheoryStepDb = 0.1;
// The exact curve stops below this rate.
constexpr double kLowestRate = 1e-12;

QDoubleSpinBox* spinBox(const QString& name, double low, double high, double value, int decimals,
                        double step, const QString& suffix, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(name);
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setGroupSeparatorShown(true);
    box->setKeyboardTracking(false);
    return box;
}

QPushButton* button(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(name, parent);
    b->setObjectName(name);
    b->setAccessibleName(name);
    return b;
}

} // namespace

BerCurveWindow::BerCurveWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), runner_(new BerSweepRunner(this)) {
    setWindowTitle(QStringLiteral("Courbe TEB"));
    setFont(panelFont());
    setLocale(panelLocale());
    buildLayout();
    connect(runner_, &BerSweepRunner::pointDone, this, &BerCurveWindow::pointDone);
    connect(runner_, &BerSweepRunner::progressChanged, this, [this](double fraction) {
        progress_->setValue(static_cast<int>(std::lround(fraction * kProgressSteps)));
    });
    connect(runner_, &BerSweepRunner::finished, this, &BerCurveWindow::finished);
    // The range cannot turn over: each end bounds the other.
    connect(snrMin_, &QDoubleSpinBox::valueChanged, snrMax_, &QDoubleSpinBox::setMinimum);
    connect(snrMax_, &QDoubleSpinBox::valueChanged, snrMin_, &QDoubleSpinBox::setMaximum);
    snrMax_->setMinimum(snrMin_->value());
    snrMin_->setMaximum(snrMax_->value());
    for (QDoubleSpinBox* box : {snrMin_, snrMax_, snrStep_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &BerCurveWindow::showTheory);
    showTheory();
    showChannel();
    setRunning(false);
}

BerCurveWindow::~BerCurveWindow() = default;

void BerCurveWindow::buildLayout() {
    snrMin_ = spinBox(QStringLiteral("SNR minimum"), -10, 40, 0, 1, 1, QStringLiteral(" dB"), this);
    snrMax_ = spinBox(QStringLiteral("SNR maximum"), -10, 40, 20, 1, 1, QStringLiteral(" dB"), this);
    snrStep_ = spinBox(QStringLiteral("Pas"), 0.1, 10, 1, 1, 0.5, QStringLiteral(" dB"), this);
    errors_ = spinBox(QStringLiteral("Erreurs par point"), 1, 1e7, 100, 0, 10, {}, this);
    maxBits_ = spinBox(QStringLiteral("Bits maximum par point"), 1e3, 1e12, 1e7, 0, 1e6, {}, this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("SNR minimum"), snrMin_);
    form->addRow(QStringLiteral("SNR maximum"), snrMax_);
    form->addRow(QStringLiteral("Pas"), snrStep_);
    form->addRow(QStringLiteral("Erreurs par point"), errors_);
    form->addRow(QStringLiteral("Bits maximum par point"), maxBits_);

    startButton_ = button(QStringLiteral("Lancer"), this);
    stopButton_ = button(QStringLiteral("Arrêter"), this);
    saveButton_ = button(QStringLiteral("Enregistrer CSV…"), this);
    connect(startButton_, &QPushButton::clicked, this, &BerCurveWindow::start);
    connect(stopButton_, &QPushButton::clicked, this, &BerCurveWindow::stop);
    connect(saveButton_, &QPushButton::clicked, this, &BerCurveWindow::saveCsvWithDialog);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Progression"));
    progress_->setAccessibleName(QStringLiteral("Progression"));
    progress_->setRange(0, kProgressSteps);
    progress_->setValue(0);

    channelLabel_ = new QLabel(this);
    channelLabel_->setObjectName(QStringLiteral("Canal"));
    channelLabel_->setWordWrap(true);

    auto* controls = new QVBoxLayout;
    controls->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startButton_);
    buttons->addWidget(stopButton_);
    controls->addLayout(buttons);
    controls->addWidget(progress_);
    controls->addWidget(saveButton_);
    controls->addWidget(channelLabel_);
    controls->addStretch();

    plot_ = new XYPlot(this);
    plot_->setObjectName(QStringLiteral("Taux d'erreur binaire"));
    plot_->setAccessibleName(QStringLiteral("Taux d'erreur binaire"));
    plot_->setTitle(QStringLiteral("Taux d'erreur binaire"));
    plot_->setLogarithmicY(true);
    plot_->channel(kMeasured).setName(QStringLiteral("mesure"));
    plot_->channel(kMeasured).setMarkersVisible(true);
    plot_->addChannel(QStringLiteral("théorie"), QColor(255, 215, 0));
    plot_->xAxis().setTitle(QStringLiteral("SNR (dB)"));
    plot_->yAxis().setTitle(QStringLiteral("TEB"));
    plot_->setMinimumSize(560, 360);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(plot_, 1);
}

cofdm::BerSweepSettings BerCurveWindow::sweepSettings() const {
    cofdm::BerSweepSettings s;
    s.snrMinDb = snrMin_->value();
    s.snrMaxDb = snrMax_->value();
    s.snrStepDb = snrStep_->value();
    s.errorsPerPoint = static_cast<std::int64_t>(errors_->value());
    s.maxBitsPerPoint = static_cast<std::int64_t>(maxBits_->value());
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
    channelLabel_->setText(QStringLiteral("Écho %1 µs, gain %2 ; garde : %3 ; égalisation %4 ; graine %5 ; Ts %6 µs, Tg %7 µs")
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

bool BerCurveWindow::isRunning() const { return runner_->isRunning(); }

void BerCurveWindow::start() {
    const cofdm::BerSweepSettings settings = sweepSettings();
    if (!runner_->start(settings)) return;
    snrOfPoint_ = cofdm::sweepSnrPoints(settings.snrMinDb, settings.snrMaxDb, settings.snrStepDb);
    results_.assign(snrOfPoint_.size(), std::nullopt);
    progress_->setValue(0);
    showMeasured();
    setRunning(true);
}

void BerCurveWindow::stop() { runner_->stop(); }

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
    if (!stopped) progress_->setValue(kProgressSteps);
    showMeasured();
    setRunning(false);
}

void BerCurveWindow::setRunning(bool running) {
    startButton_->setEnabled(!running);
    stopButton_->setEnabled(running);
    saveButton_->setEnabled(!running && !points().empty());
    for (QDoubleSpinBox* box : {snrMin_, snrMax_, snrStep_, errors_, maxBits_}) box->setEnabled(!running);
}

// Completed points in SNR order, joined and marked; a point without errors
// has no place on the logarithmic scale, which leaves it out of the drawing
// (not out of the CSV).
void BerCurveWindow::showMeasured() {
    std::vector<QPointF> measured;
    for (const auto& point : results_) {
        if (point) measured.emplace_back(point->snrDb, point->ber);
    }
    plot_->channel(kMeasured).setPoints(measured);
}

void BerCurveWindow::showTheory() {
    const double low = snrMin_->value();
    const double high = std::max(low, snrMax_->value());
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
    plot_->channel(kTheory).setPoints(theory);
    // The range of the boxes, and whole decades from the curve's lowest rate
    // up to 1: the measured points fall inside as they come.
    plot_->xAxis().setRange(low, high > low ? high : low + 1.0);
    plot_->yAxis().setRange(std::pow(10.0, std::floor(std::log10(lowestShown)) - 1.0), 1.0);
}

bool BerCurveWindow::saveCsv(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text = cofdm::berCsv(points());
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

void BerCurveWindow::saveCsvWithDialog() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer la courbe TEB"),
                                                      QStringLiteral("courbe_teb.csv"),
                                                      QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    if (!saveCsv(path)) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Impossible d'écrire %1.").arg(path));
    }
}
