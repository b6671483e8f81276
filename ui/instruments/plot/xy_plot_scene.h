#pragma once

// Everything an XY plot shows, apart from how it is drawn: the title, the
// fonts, the two axes and the channels, and the frozen copy of the points
// the display keeps while it is paused.

#include "xy_plot_axis.h"
#include "xy_plot_channel.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct XYPlotFonts {
    QFont title;
    QFont axisTitle;
    QFont label;

    XYPlotFonts();
};

class XYPlotScene {
public:
    XYPlotScene();

    const QString& title() const { return title_; }
    void setTitle(const QString& title);

    const XYPlotFonts& fonts() const { return fonts_; }
    void setFonts(const XYPlotFonts& fonts);

    XYPlotAxis& xAxis() { return xAxis_; }
    XYPlotAxis& yAxis() { return yAxis_; }
    const XYPlotAxis& xAxis() const { return xAxis_; }
    const XYPlotAxis& yAxis() const { return yAxis_; }

    int channelCount() const { return int(channels_.size()); }
    XYPlotChannel& channel(int index) { return *channels_.at(std::size_t(index)); }
    const XYPlotChannel& channel(int index) const { return *channels_.at(std::size_t(index)); }
    XYPlotChannel& addChannel(const QString& name, QColor colour);

    // The points on display: the live ones, or the copy taken by freeze().
    const std::vector<QPointF>& shownPoints(int channel) const;
    bool shownSortedByX(int channel) const;
    // Changes whenever the shown point set is replaced rather than extended.
    std::uint64_t shownKey(int channel) const;

    void freeze();
    void unfreeze();
    bool isFrozen() const { return frozen_; }

    // Bumped by every change of the look other than the ranges (titles,
    // fonts, names); the cached static layer compares it.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

private:
    struct Frozen {
        std::vector<QPointF> points;
        bool sortedByX = true;
    };

    QString title_;
    XYPlotFonts fonts_;
    XYPlotAxis xAxis_{XYPlotAxis::Kind::X, 100.0};
    XYPlotAxis yAxis_{XYPlotAxis::Kind::Y, 1.0};
    std::vector<std::unique_ptr<XYPlotChannel>> channels_;
    std::vector<Frozen> frozenCopies_;
    bool frozen_ = false;
    std::uint64_t epoch_ = 0;
    std::uint64_t revision_ = 0;
};
