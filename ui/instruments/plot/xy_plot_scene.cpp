/*
 * Holds what the plot shows: the title, the fonts, both axes and the channels. Every change of the
 * look bumps the revision. freeze() copies each channel's points and sort flag, and shownPoints()
 * and shownSortedByX() serve those copies until unfreeze(). Each freeze and unfreeze increments
 * the epoch that shownKey() mixes in.
 */
#include "xy_plot_scene.h"

namespace {

QFont pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

XYPlotFonts::XYPlotFonts()
    : title(pixelFont(QStringLiteral("Arial"), 19, true)),
      axisTitle(pixelFont(QStringLiteral("Arial"), 13, true)),
      label(pixelFont(QStringLiteral("Tahoma"), 11, false)) {}

XYPlotScene::XYPlotScene() = default;

void XYPlotScene::setTitle(const QString& title) {
    title_ = title;
    touch();
}

void XYPlotScene::setFonts(const XYPlotFonts& fonts) {
    fonts_ = fonts;
    touch();
}

XYPlotChannel& XYPlotScene::addChannel(const QString& name, QColor colour) {
    channels_.push_back(std::make_unique<XYPlotChannel>(name, colour));
    // A channel added while frozen gets an empty copy, so the copies' indices still match the
    // channels.
    if (frozen_) frozenCopies_.push_back({});
    touch();
    return *channels_.back();
}

const std::vector<QPointF>& XYPlotScene::shownPoints(int channel) const {
    return frozen_ ? frozenCopies_.at(std::size_t(channel)).points
                   : this->channel(channel).points();
}

bool XYPlotScene::shownSortedByX(int channel) const {
    return frozen_ ? frozenCopies_.at(std::size_t(channel)).sortedByX
                   : this->channel(channel).isSortedByX();
}

std::uint64_t XYPlotScene::shownKey(int channel) const {
    // Generations only grow, so mixing in the epoch keeps keys distinct
    // across freezing and thawing.
    return (epoch_ << 40) ^ (frozen_ ? 0 : this->channel(channel).generation());
}

void XYPlotScene::freeze() {
    // A second freeze keeps the first copies and leaves the epoch unchanged.
    if (frozen_) return;
    frozenCopies_.clear();
    for (const auto& channel : channels_)
        frozenCopies_.push_back({channel->points(), channel->isSortedByX()});
    frozen_ = true;
    ++epoch_;
}

void XYPlotScene::unfreeze() {
    if (!frozen_) return;
    frozenCopies_.clear();
    // Clearing alone keeps the capacity; shrinking releases the memory of the copied points.
    frozenCopies_.shrink_to_fit();
    frozen_ = false;
    ++epoch_;
}
