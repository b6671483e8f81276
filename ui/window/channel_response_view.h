#pragma once

// "Réponse du canal": the gain each carrier sees, in dB, for carriers 1 to 8,
// one stem each. A carrier in a notch has no level worth a stem (its gain is
// nothing, and the equaliser leaves it alone): it gets a mark of its own at
// the foot of the scale and the word "creux".
//
// CSV: carrier;gain_db;notch, one line per carrier as drawn: a carrier below
// the scale at its foot, a notch with no gain and 1 in the last column.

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
    // As shown (held while paused).
    double decibels(int carrier) const { return data_.shown().decibels[carrier]; }
    bool isNotch(int carrier) const { return data_.shown().notches[carrier]; }

    // The lowest level of the eight, or the carriers in a notch; each
    // carrier is an item.
    QString accessibleText() const override;
    double accessibleValue() const override;
    int accessibleItemCount() const override { return cofdm::kCarrierCount; }
    QString accessibleItemText(int index) const override;
    double accessibleItemValue(int index) const override { return decibels(index); }
    QRect accessibleItemRect(int index) const override;

    bool writeFigureCsv(QIODevice& device) const override;

protected:
    void holdData(bool held) override;
    void paintData(QPainter& painter, const XYPlotTheme& theme) override;
    QString tickLabel(Qt::Orientation axis, double value) const override;

private:
    struct Gains {
        std::array<double, cofdm::kCarrierCount> decibels{};
        Notches notches{};
    };
    void fitAxes();
    void announce();
    void paintNotch(QPainter& painter, int carrier, const XYPlotTheme& theme);

    HeldData<Gains> data_;
};
