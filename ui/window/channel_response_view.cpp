/*
 * Draws the gain each carrier sees as a stem in dB on a ScopeView, with carriers in a notch drawn
 * as a separate mark at the foot of the scale. setMagnitudes converts magnitudes to decibels in
 * the live copy of a HeldData; while the view is paused, the shown copy stays put and nothing is
 * refitted or repainted. holdData(false) then refits the axes and announces the change. The axes,
 * the painting, the accessible texts and the CSV all read the shown copy, so they always agree
 * with the picture.
 */
#include "channel_response_view.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "display_scale.h"
#include "xy_plot_export.h"
#include "xy_plot_theme.h"

namespace {

// Passed through the theme's traceColour before use, so the export theme can alter it.
const QColor kStemColour(255, 0, 0);
const QColor kNotchColour(255, 170, 0);

} // namespace

ChannelResponseView::ChannelResponseView(QWidget* parent) : ScopeView(parent, false) {
    // One accessible name per carrier, numbered from 1, to match the items counted by
    // accessibleItemCount.
    QStringList names;
    for (int k = 1; k <= cofdm::kCarrierCount; ++k)
        names << QStringLiteral("Réponse porteuse %1").arg(k);
    setAccessibleItemNames(names);
    // The gains start at 0 dB, so the first scale runs from the floor to 10 dB.
    fitAxes();
}

void ChannelResponseView::setMagnitudes(const std::array<double, cofdm::kCarrierCount>& magnitudes,
                                        const Notches& notches) {
    Gains& gains = data_.live();
    gains.notches = notches;
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        // A magnitude of 0 gives minus infinity and a negative one gives NaN; both fail isfinite
        // and land on the floor. A finite level below the floor is raised to it: 0.005 gives about
        // -46 dB and is shown at -40.
        const double db = 20.0 * std::log10(magnitudes[k]);
        gains.decibels[k] = std::isfinite(db) && !notches[k] ? std::max(db, kFloorDb) : kFloorDb;
    }
    // While paused, only the live copy changes; the held picture is left alone until holdData
    // releases it.
    if (isPaused()) return;
    fitAxes();
    dataChanged();
    announce();
}

void ChannelResponseView::holdData(bool held) {
    data_.hold(held);
    // On release, the gains may have moved while the view was held, so the axes are fitted again.
    if (held) return;
    fitAxes();
    announce();
}

void ChannelResponseView::announce() {
    notifyAccessibleValueChanged(this, accessibleValue());
    notifyAccessibleDescriptionChanged(this);
}

// From the floor to 10 dB, or up to the next ten that holds the strongest
// carrier (an echo that adds in phase without normalisation).
void ChannelResponseView::fitAxes() {
    const auto& decibels = data_.shown().decibels;
    // For example, a strongest carrier at 3.2 dB gives a top of 10, and one at 14 dB gives 20. A
    // top below 10 is never used.
    const double top =
        std::max(10.0, 10.0 * std::ceil(*std::max_element(decibels.begin(), decibels.end()) / 10));
    QList<double> carriers;
    for (int k = 1; k <= cofdm::kCarrierCount; ++k)
        carriers << k;
    QList<double> levels;
    // For example, -40 to 10 spans 50 and gets ticks every 10 dB, while -40 to 30 spans 70 and
    // gets ticks at -40, -20, 0 and 20. The top itself is then not a tick.
    const double step = top - kFloorDb > 60 ? 20.0 : 10.0;
    for (double level = kFloorDb; level <= top; level += step)
        levels << level;
    // Half a carrier of margin on each side keeps stems 1 and 8 off the frame.
    setAxes({0.5, cofdm::kCarrierCount + 0.5, carriers, QStringLiteral("porteuse"), 1.0},
            {kFloorDb, top, levels, QString()});
}

QString ChannelResponseView::accessibleText() const {
    QStringList inNotch;
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        if (isNotch(k)) inNotch << QString::number(k + 1);
    }
    // Notches are reported before the minimum. Without this, a notch at the floor would be given
    // as the lowest level.
    if (!inNotch.isEmpty()) {
        return (inNotch.size() == 1 ? QStringLiteral("creux : porteuse %1")
                                    : QStringLiteral("creux : porteuses %1"))
            .arg(inNotch.join(QStringLiteral(", ")));
    }
    return QStringLiteral("minimum %1 dB").arg(locale().toString(accessibleValue(), 'f', 1));
}

double ChannelResponseView::accessibleValue() const {
    const auto& decibels = data_.shown().decibels;
    return *std::min_element(decibels.begin(), decibels.end());
}

QString ChannelResponseView::accessibleItemText(int index) const {
    if (isNotch(index)) return QStringLiteral("creux");
    return QStringLiteral("%1 dB").arg(locale().toString(decibels(index), 'f', 1));
}

QRect ChannelResponseView::accessibleItemRect(int index) const {
    // Each item's box spans 0.3 carrier on either side of its stem, from the top of the scale to
    // the floor, whatever the stem's height.
    const QPointF top = toPixel(index + 1 - 0.3, yAxis().max);
    const QPointF bottom = toPixel(index + 1 + 0.3, kFloorDb);
    return QRectF(top, bottom).toAlignedRect();
}

bool ChannelResponseView::writeFigureCsv(QIODevice& device) const {
    std::vector<double> cells;
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        const bool notch = isNotch(k);
        // Three cells per carrier. A notch writes NaN for its gain and 1 as its flag.
        cells.insert(cells.end(),
                     {double(k + 1), notch ? std::nan("") : decibels(k), notch ? 1.0 : 0.0});
    }
    return writeCsvTable(device, "carrier;gain_db;notch", cells, 3);
}

QString ChannelResponseView::tickLabel(Qt::Orientation axis, double value) const {
    if (axis == Qt::Vertical) return QStringLiteral("%1 dB").arg(value);
    return ScopeView::tickLabel(axis, value);
}

void ChannelResponseView::paintData(QPainter& painter, const XYPlotTheme& theme) {
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = displayScale(this);
    const QColor stem = theme.traceColour(kStemColour);
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        if (isNotch(k)) {
            paintNotch(painter, k, theme);
            continue;
        }
        // Stems start at 0 dB, so a loss points down from there and a gain above 0 dB points up.
        const QPointF base = toPixel(k + 1, 0.0);
        const QPointF tip = toPixel(k + 1, decibels(k));
        painter.setPen(QPen(stem, 2 * scale));
        painter.drawLine(base, tip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(stem);
        painter.drawEllipse(tip, 3.5 * scale, 3.5 * scale);
    }
}

// A hollow triangle pointing down onto the foot of the scale, in another
// colour than the stems, with "creux" above it: no level is claimed.
void ChannelResponseView::paintNotch(QPainter& painter, int carrier, const XYPlotTheme& theme) {
    const qreal scale = displayScale(this);
    const QPointF foot = toPixel(carrier + 1, kFloorDb);
    const double half = 5.0 * scale;
    // The apex sits 2 scaled pixels above the foot. The triangle is 10 scaled pixels wide and
    // tall, and the word is centred above it, clear of its descenders.
    const QPointF apex(foot.x(), foot.y() - 2.0 * scale);
    const QPolygonF triangle{apex, QPointF(apex.x() - half, apex.y() - 2 * half),
                             QPointF(apex.x() + half, apex.y() - 2 * half)};
    painter.setPen(QPen(theme.traceColour(kNotchColour), 2 * scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(triangle);
    const QString label = QStringLiteral("creux");
    const QFontMetricsF metrics(painter.font());
    const QPointF textAt(apex.x() - metrics.horizontalAdvance(label) / 2,
                         apex.y() - 2 * half - metrics.descent() - 2.0 * scale);
    painter.drawText(textAt, label);
}
