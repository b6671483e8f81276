#pragma once

// "Courbe TEB": the bit error rate against SNR, measured by a sweep over the
// channel of "Canal et récepteur" and drawn over the exact curve of the
// sixteen points and the panel's mapping in noise alone.
//
// The owner hands the channel settings and the knobs' Ts and Tg over with
// setChannelSettings() before showing the window; the sweep runs on every
// core off the GUI thread.

#include <QWidget>

#include <optional>
#include <vector>

#include "ber_curve_controls.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/sweep/ber_sweep.h"

class BerSweepRunner;

class BerCurveWindow : public QWidget {
    Q_OBJECT

public:
    explicit BerCurveWindow(QWidget* parent = nullptr);
    ~BerCurveWindow() override;

    // The settings of the sweep as the boxes and the channel give them.
    cofdm::BerSweepSettings sweepSettings() const;
    // The points of the last sweep, complete ones only, in SNR order.
    std::vector<cofdm::BerPoint> points() const;
    bool isRunning() const;

    // Writes the CSV of the last sweep; false (and nothing written) on failure.
    bool saveCsv(const QString& path) const;

public slots:
    // Echo, guard, equalisation and seed of "Canal et récepteur"; Ts and Tg
    // of the panel's knobs. Used by the next sweep.
    void setChannelSettings(const cofdm::LinkSettings& link, double tsUs, double tgUs);
    void start();
    void stop();
    void saveCsvWithDialog();

private:
    void showTheory();
    void showMeasured();
    void showChannel();
    void pointDone(int index, const cofdm::BerPoint& point);
    void finished(const std::vector<cofdm::BerPoint>& points, bool stopped);
    void setRunning(bool running);

    cofdm::LinkSettings link_;
    double tsUs_ = 896.0;
    double tgUs_ = 28.0;
    std::vector<double> snrOfPoint_;
    std::vector<std::optional<cofdm::BerPoint>> results_;

    BerCurveControls c_;
    BerSweepRunner* runner_;
};
