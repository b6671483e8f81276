#pragma once

// "Constellation reçue": the received points of the last ticks, the older
// ones fading, over the sixteen reference points labelled with their patterns.
//
// The axes fit the points: ±1.5 while every point lies within it, else the
// next round extent that holds them all, with ticks that say so; no point is
// left out. The "Loupe" shows each point's error vector (received − decided)
// ten times longer, from its decided point, so that an EVM of a few percent,
// a dot's width at this scale, shows as a clear spread; the vectors may then
// reach past the frame, where they are cut.
//
// CSV: one line per point shown, oldest tick first: re;im;decided_re;decided_im.

#include <deque>
#include <vector>

#include "scope_view.h"

class QAction;

class ConstellationView : public ScopeView {
    Q_OBJECT

public:
    static constexpr int kTicksShown = 20;
    static constexpr double kLoupeMagnification = 10.0;
    // The extent while every point lies within it.
    static constexpr double kLeastExtent = 1.5;

    struct Point {
        QPointF received;
        QPointF decided;
    };

    explicit ConstellationView(QWidget* parent = nullptr);

    // The points of one tick (only the carriers that were counted).
    void addTick(const std::vector<Point>& points);
    void clear();

    int pointCount() const;
    // The axes span -extent() to extent() both ways, zoom aside.
    double extent() const { return extent_; }

    bool isLoupeOn() const;
    void setLoupeOn(bool on);
    QAction* loupe() const { return loupe_; }

    QString accessibleText() const override;
    double accessibleValue() const override { return pointCount(); }

    bool writeFigureCsv(QIODevice& device) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void holdData(bool held) override;
    void paintData(QPainter& painter, const XYPlotTheme& theme) override;

private:
    using Ticks = std::deque<std::vector<Point>>; // oldest first

    void fitAxes();
    void paintReferences(QPainter& painter, const XYPlotTheme& theme) const;
    void paintLoupeCaption(QPainter& painter, const XYPlotTheme& theme) const;

    HeldData<Ticks> ticks_;
    double extent_ = kLeastExtent;
    QAction* loupe_;
    QWidget* loupeButton_ = nullptr;
};
