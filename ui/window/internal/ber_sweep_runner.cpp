#include "ber_sweep_runner.h"

#include <QMetaObject>

BerSweepRunner::BerSweepRunner(QObject* parent) : QObject(parent) {
    qRegisterMetaType<cofdm::BerPoint>("cofdm::BerPoint");
    qRegisterMetaType<std::vector<cofdm::BerPoint>>("std::vector<cofdm::BerPoint>");
}

BerSweepRunner::~BerSweepRunner() {
    stop_ = true;
    join();
}

bool BerSweepRunner::start(const cofdm::BerSweepSettings& settings) {
    if (running_) return false;
    join();  // a sweep that finished leaves its thread to be joined
    running_ = true;
    stop_ = false;
    // Callbacks come from the workers: each is posted to this object's thread
    // (and dropped if the object is gone by then).
    thread_ = std::thread([this, settings] {
        cofdm::BerSweepObserver observer;
        observer.pointDone = [this](int index, const cofdm::BerPoint& point) {
            QMetaObject::invokeMethod(this, [this, index, point] { emit pointDone(index, point); },
                                      Qt::QueuedConnection);
        };
        observer.progress = [this](double fraction) {
            QMetaObject::invokeMethod(this, [this, fraction] { emit progressChanged(fraction); },
                                      Qt::QueuedConnection);
        };
        std::vector<cofdm::BerPoint> points = cofdm::BerSweep(settings).run(observer, &stop_);
        const bool stopped = stop_;
        QMetaObject::invokeMethod(this, [this, points = std::move(points), stopped] {
            running_ = false;
            emit finished(points, stopped);
        }, Qt::QueuedConnection);
    });
    return true;
}

void BerSweepRunner::stop() { stop_ = true; }

void BerSweepRunner::join() {
    if (thread_.joinable()) thread_.join();
}
