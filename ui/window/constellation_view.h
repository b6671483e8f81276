#pragma once

// "Constellation reçue": the received points of the last ticks, the older
// ones fading, over the sixteen reference points labelled with their patterns.

#include <deque>
#include <vector>

#include "scope_view.h"

class ConstellationView : public ScopeView {
    Q_OBJECT

public:
    static constexpr int kTicksShown = 20;

    explicit ConstellationView(QWidget* parent = nullptr);

    // The points of one tick (only the carriers that were counted).
    void addTick(const std::vector<QPointF>& points);
    void clear();

    int pointCount() const;

    QString accessibleText() const override;
    double accessibleValue() const override { return pointCount(); }

protected:
    void paintData(QPainter& painter) override;

private:
    void paintReferences(QPainter& painter) const;

    std::deque<std::vector<QPointF>> ticks_; // oldest first
};
