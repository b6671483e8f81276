#pragma once

// A row of vertical bars made of one-pixel ticks, lit from the bottom in
// proportion to each bar's level, inside a bevelled frame. Each tick takes the
// colour of its height in a three-colour gradient (high colours when lit, low
// colours when not); the topmost lit tick is white. No peak hold, no decay:
// the bars show the last levels set, nothing else.
//
// For assistive technology each bar is an item whose text and value are its
// level; the display as a whole reads as the levels in bar order and its value
// is the highest level.

#include "bar_spectrum_bevel.h"
#include "bar_spectrum_layout.h"
#include "instrument_accessible.h"

#include <QImage>
#include <QWidget>

class QPainter;

#include <array>
#include <memory>
#include <vector>

class BarSpectrum : public QWidget, public AccessibleInstrument {
    Q_OBJECT
    Q_PROPERTY(int Columns READ columns WRITE setColumns)
    Q_PROPERTY(int MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ maxValue WRITE setMaxValue)

public:
    struct ColorPair {
        QColor low;  // unlit ticks
        QColor high; // lit ticks
    };

    explicit BarSpectrum(QWidget* parent = nullptr);
    ~BarSpectrum() override;

    int columns() const { return static_cast<int>(levels_.size()); }
    void setColumns(int count); // at least 1; new bars start at MinValue
    int minValue() const { return minValue_; }
    void setMinValue(int value);
    int maxValue() const { return maxValue_; }
    void setMaxValue(int value);

    int position(int bar) const;          // MinValue for a bar that does not exist
    void setPosition(int bar, int level); // ignored for a bar that does not exist

    int ticksPerBar() const { return layout().ticks; }
    int litTicks(int bar) const;
    QRect barRect(int bar) const { return layout().barRect(bar); }
    QRect tickRect(int bar, int tick) const { return layout().tickRect(bar, tick); }

    // Pair 0 colours the bottom, pair 1 the middle, pair 2 the top.
    void setColorPair(int index, const QColor& low, const QColor& high);
    ColorPair colorPair(int index) const { return pairs_.at(static_cast<size_t>(index)); }

    void setOuterBevel(bars::Bevel style, int width);
    void setInnerBevel(bars::Bevel style, int width);
    void setBorderWidth(int width); // plain face between the two bevels
    int frameWidth() const { return outerWidth_ + borderWidth_ + innerWidth_; }

    QString accessibleText() const override;
    double accessibleValue() const override;
    int accessibleItemCount() const override { return columns(); }
    QString accessibleItemText(int index) const override {
        return QString::number(position(index));
    }
    double accessibleItemValue(int index) const override { return position(index); }
    QRect accessibleItemRect(int index) const override { return barRect(index); }

    QSize sizeHint() const override { return QSize(81, 301); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bars::Layout layout() const { return bars::layoutFor(size(), columns(), frameWidth()); }
    void refreshColumns(const bars::Layout& layout) const;
    void paintFrame(QPainter& painter) const;
    void paintBar(QPainter& painter, const bars::Layout& layout, int bar) const;
    void relevel(); // after a change of range: repaint every bar

    std::vector<int> levels_;
    int minValue_ = 0;
    int maxValue_ = 100;
    std::array<ColorPair, 3> pairs_;
    bars::Bevel outerBevel_ = bars::Bevel::Raised;
    bars::Bevel innerBevel_ = bars::Bevel::Lowered;
    int outerWidth_ = 1;
    int borderWidth_ = 2;
    int innerWidth_ = 2;

    // One whole column painted all lit and one all unlit, cut to each bar's
    // level when painting: two blits a bar instead of one fill per tick.
    mutable QImage litColumn_;
    mutable QImage unlitColumn_;
};
