#pragma once

// Runs an error-rate sweep off the GUI thread and reports on it through
// queued signals: the window stays live and the panel keeps ticking while
// the sweep's workers use every core.

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "cofdm/sweep/ber_sweep.h"

class BerSweepRunner : public QObject {
    Q_OBJECT

public:
    explicit BerSweepRunner(QObject* parent = nullptr);
    ~BerSweepRunner() override;  // stops a sweep in progress and waits for it

    // Refused (false) while a sweep runs.
    bool start(const cofdm::BerSweepSettings& settings);
    // Asks the workers to finish the blocks in hand; finished() follows.
    void stop();
    bool isRunning() const { return running_; }

signals:
    void pointDone(int index, const cofdm::BerPoint& point);
    void progressChanged(double fraction);
    // Every point completed, in SNR order; stopped tells a stop cut it short.
    void finished(const std::vector<cofdm::BerPoint>& points, bool stopped);

private:
    void join();

    std::thread thread_;
    std::atomic<bool> stop_{false};
    bool running_ = false;
};
