/*
 * Keeps, for each font, a hash from text to a QStaticText prepared once for that font. Each text
 * is drawn at a position worked out here from the alignment flags, since QStaticText takes a point
 * rather than a box. prepared() searches the fonts linearly and then looks up the text. Both
 * levels are emptied wholesale when full rather than evicting one entry at a time.
 */
#include "xy_plot_text_cache.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A plot shows a few dozen different texts; a cache that outgrows this is
// seeing zooms through ever new labels and starts afresh.
constexpr qsizetype kMostTexts = 256;

} // namespace

QStaticText& XYPlotTextCache::prepared(const QFont& font, const QString& text) {
    auto it = std::find_if(fonts_.begin(), fonts_.end(),
                           [&](const FontTexts& f) { return f.font == font; });
    if (it == fonts_.end()) {
        // A ninth font drops every font's texts at once.
        if (fonts_.size() >= 8) fonts_.clear();
        fonts_.push_back({font, {}});
        it = fonts_.end() - 1;
    }
    QHash<QString, QStaticText>& texts = it->texts;
    auto found = texts.find(text);
    if (found == texts.end()) {
        // A full hash for this font is emptied before the new text goes in.
        if (texts.size() >= kMostTexts) texts.clear();
        QStaticText prepared(text);
        prepared.setTextFormat(Qt::PlainText);
        prepared.setPerformanceHint(QStaticText::AggressiveCaching);
        // Prepared under the identity transform; the painter's own transform applies when the text
        // is drawn.
        prepared.prepare(QTransform(), font);
        found = texts.insert(text, prepared);
    }
    return *found;
}

void XYPlotTextCache::draw(QPainter& painter, const QRect& box, int flags, const QString& text) {
    if (text.isEmpty()) return;
    const QStaticText& prepared = this->prepared(painter.font(), text);
    const QSizeF size = prepared.size();
    double x = box.left(), y = box.top();
    // With a box 200 wide and a text 46 wide, centring gives x = left + 77. Rounding below keeps
    // the glyphs on whole pixels.
    if (flags & Qt::AlignHCenter)
        x += (box.width() - size.width()) / 2;
    else if (flags & Qt::AlignRight)
        x = box.left() + box.width() - size.width();
    if (flags & Qt::AlignVCenter)
        y += (box.height() - size.height()) / 2;
    else if (flags & Qt::AlignBottom)
        y = box.top() + box.height() - size.height();
    painter.drawStaticText(QPointF(std::round(x), std::round(y)), prepared);
}
