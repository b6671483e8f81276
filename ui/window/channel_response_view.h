#pragma once

// "Réponse du canal": |H_k| in dB for carriers 1 to 8, one stem each.

#include <array>

#include "cofdm/types.h"
#include "scope_view.h"

class ChannelResponseView : public ScopeView {
    Q_OBJECT

public:
    // Shown down to this level; a carrier in a notch of the echo sits on it.
    static constexpr double kFloorDb = -40.0;

    explicit ChannelResponseView(QWidget* parent = nullptr);

    void setMagnitudes(const std::array<double, cofdm::kCarrierCount>& magnitudes);
    double decibels(int carrier) const { return decibels_[carrier]; }

    // The lowest level of the eight; each carrier is an item.
    QString accessibleText() const override;
    double accessibleValue() const override;
    int accessibleItemCount() const override { return cofdm::kCarrierCount; }
    QString accessibleItemText(int index) const override;
    double accessibleItemValue(int index) const override { return decibels_.at(index); }
    QRect accessibleItemRect(int index) const override;

protected:
    void paintData(QPainter& painter) override;
    QString tickLabel(const Axis& axis, double value) const override;

private:
    std::array<double, cofdm::kCarrierCount> decibels_{};
};
