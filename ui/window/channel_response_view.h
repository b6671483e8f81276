#pragma once

// "Réponse du canal": the gain each carrier sees, in dB, for carriers 1 to 8,
// one stem each. A carrier in a notch has no level worth a stem (its gain is
// nothing, and the equaliser leaves it alone): it gets a mark of its own at
// the foot of the scale and the word "creux".

#include <array>

#include "cofdm/types.h"
#include "scope_view.h"

class ChannelResponseView : public ScopeView {
    Q_OBJECT

public:
    // Shown down to this level; a carrier below it (not in a notch) sits on it.
    static constexpr double kFloorDb = -40.0;
    using Notches = std::array<bool, cofdm::kCarrierCount>;

    explicit ChannelResponseView(QWidget* parent = nullptr);

    // |gain_k|; a carrier flagged in `notches` is drawn as a notch whatever
    // its magnitude.
    void setMagnitudes(const std::array<double, cofdm::kCarrierCount>& magnitudes,
                       const Notches& notches = {});
    double decibels(int carrier) const { return decibels_[carrier]; }
    bool isNotch(int carrier) const { return notches_[carrier]; }

    // The lowest level of the eight, or the carriers in a notch; each
    // carrier is an item.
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
    void paintNotch(QPainter& painter, int carrier);

    std::array<double, cofdm::kCarrierCount> decibels_{};
    Notches notches_{};
};
