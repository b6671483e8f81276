#pragma once

// One trace of an XY plot: the points in the order they were appended, the
// name the legend shows and the colour of the line.
//
// Points come one at a time (addXY) or a whole segment or curve at once
// (appendPoints, setPoints); a batch gives the same points and the same axis
// ranges as its points through addXY one by one, but the plot hears of it
// once. Appending only stores the points and tells the plot, which tracks its
// axes and asks for one coalesced repaint. Reducing the points to what the
// pixels can show happens later, once per paint.

#include <cofdm/controls.h>

#include <QColor>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class XYPlotChannel : public cofdm::IPlotChannel {
public:
    // Told about every change; the plot implements it.
    class Observer {
    public:
        virtual void channelPointAdded(double x, double y) = 0;
        virtual void channelPointsAppended(std::span<const QPointF> points) = 0;
        virtual void channelCleared() = 0;
        virtual void channelAppearanceChanged() = 0; // name or colour

    protected:
        ~Observer() = default;
    };

    explicit XYPlotChannel(const QString& name = {}, QColor colour = Qt::red)
        : name_(name), colour_(colour) {}

    void addXY(double x, double y) {
        if (!points_.empty() && !(x >= points_.back().x())) sortedByX_ = false;
        points_.emplace_back(x, y);
        if (observer_) observer_->channelPointAdded(x, y);
    }
    // Appends a segment.
    void appendPoints(std::span<const QPointF> points);
    // Replaces every point with a curve: a clear and an append in one.
    void setPoints(std::span<const QPointF> points);
    void clear();
    int count() const { return int(points_.size()); }

    // AddXY and Clear as the simulation core calls them.
    void AddXY(double x, double y) override { addXY(x, y); }
    void Clear() override { clear(); }

    const std::vector<QPointF>& points() const { return points_; }
    // True while every X so far was at least the one before it (lets the
    // cursor search by bisection).
    bool isSortedByX() const { return sortedByX_; }
    // Changes on every clear, so a cached reduction knows to start over.
    std::uint64_t generation() const { return generation_; }

    const QString& name() const { return name_; }
    void setName(const QString& name);
    QColor colour() const { return colour_; }
    void setColour(QColor colour);

    void setObserver(Observer* observer) { observer_ = observer; }

private:
    std::vector<QPointF> points_;
    bool sortedByX_ = true;
    std::uint64_t generation_ = 0;
    QString name_;
    QColor colour_;
    Observer* observer_ = nullptr;
};
