#pragma once

// "Courbe TEB": the bit error rate against Es/N0 or Eb/N0, measured by a
// sweep over the link of "Canal et récepteur" and drawn with each point's
// 95 % interval over the exact curve of the sixteen points and the panel's
// mapping in noise alone. Curves can be kept side by side, each labelled
// with its settings, and saved together as one CSV.
//
// Each sweep takes the settings in force when it starts, from the source the
// owner sets (the receiver window's link, the keypad's carriers, the panel's
// Ts and Tg); the sweep runs on every core off the GUI thread.

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "ber_curve_controls.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/sweep/ber_sweep.h"

class BerSweepRunner;

class BerCurveWindow : public QWidget {
    Q_OBJECT

public:
    // The link, Ts and Tg in force; the window sets the axis, the range and
    // the budget from its own boxes.
    using SettingsSource = std::function<cofdm::BerSweepSettings()>;

    // A curve on the plot: the settings it ran with and its complete points.
    struct Curve {
        cofdm::BerSweepSettings settings;
        std::vector<cofdm::BerPoint> points;
    };

    explicit BerCurveWindow(QWidget* parent = nullptr);
    ~BerCurveWindow() override;

    void setSettingsSource(SettingsSource source);

    // The settings the next sweep would run with, as of now.
    cofdm::BerSweepSettings sweepSettings() const;
    // The settings of the running sweep, or of the last one; none before the first.
    const std::optional<cofdm::BerSweepSettings>& runSettings() const { return runSettings_; }
    // The points of the current curve, complete ones only, in SNR order.
    std::vector<cofdm::BerPoint> points() const;
    const std::vector<Curve>& keptCurves() const { return kept_; }
    cofdm::SweepAxis axis() const;
    bool isRunning() const;

    // Writes every curve on the plot, the kept ones first, then the current
    // one, in one CSV; false (and nothing written) on failure.
    bool saveCsv(const QString& path) const;

public slots:
    // Fixed settings in place of a source: echo, guard, equalisation and seed
    // of "Canal et récepteur"; Ts and Tg of the panel's knobs.
    void setChannelSettings(const cofdm::LinkSettings& link, double tsUs, double tgUs);
    void start();
    void stop();
    // The current curve joins the kept ones, in a colour of its own.
    void keepCurve();
    void clearKeptCurves();
    void saveCsvWithDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void axisChanged();
    void showTheory();
    void showMeasured();
    void showCurve(int channel, const std::vector<cofdm::BerPoint>& points);
    void showChannel();
    void fitAxes();
    void pointDone(int index, const cofdm::BerPoint& point);
    void finished(const std::vector<cofdm::BerPoint>& points, bool stopped);
    void setRunning(bool running);
    void refreshButtons();
    double onAxis(const cofdm::BerPoint& point) const;

    SettingsSource source_;
    std::optional<cofdm::BerSweepSettings> runSettings_;
    std::vector<double> snrOfPoint_; // on the running sweep's axis
    std::vector<std::optional<cofdm::BerPoint>> results_;
    std::vector<Curve> kept_;
    double lowestTheory_ = 1.0;

    BerCurveControls c_;
    BerSweepRunner* runner_;
};
