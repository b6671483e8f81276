#include "xy_plot_export.h"

#include "xy_plot.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <charconv>

namespace {

void appendNumber(QByteArray& line, double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    line.append(buffer, result.ptr - buffer);
}

} // namespace

bool writeXYPlotCsv(const std::vector<QPointF>& points, QIODevice& device) {
    QByteArray text("x;y\n");
    text.reserve(qsizetype(points.size() * 24 + 8));
    for (const QPointF& p : points) {
        appendNumber(text, p.x());
        text.append(';');
        appendNumber(text, p.y());
        text.append('\n');
    }
    return device.write(text) == text.size();
}

bool saveXYPlotCsv(XYPlot& plot, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return writeXYPlotCsv(plot.shownPoints(0), file) && file.commit();
}

bool saveXYPlotPng(XYPlot& plot, const QString& path) {
    return plot.toImage().save(path, "PNG");
}

bool saveXYPlotSvg(XYPlot& plot, const QString& path) {
    const QSize size = plot.plotSize();
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(plot.title());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    plot.paintPlot(painter);
    return painter.end();
}

bool saveXYPlotPdf(XYPlot& plot, const QString& path) {
    const QSize size = plot.plotSize();
    QPdfWriter pdf(path);
    pdf.setTitle(plot.title());
    pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72); // one plot pixel per point
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    plot.paintPlot(painter);
    return painter.end();
}

bool saveXYPlot(XYPlot& plot, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) return saveXYPlotPng(plot, path);
    if (suffix == QLatin1String("svg")) return saveXYPlotSvg(plot, path);
    if (suffix == QLatin1String("pdf")) return saveXYPlotPdf(plot, path);
    if (suffix == QLatin1String("csv")) return saveXYPlotCsv(plot, path);
    return false;
}

QString xyPlotSavePath(const QString& typed, const QString& chosenFilter) {
    if (!QFileInfo(typed).suffix().isEmpty()) return typed;
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.\\w+)"));
    const QRegularExpressionMatch m = pattern.match(chosenFilter);
    return typed + (m.hasMatch() ? m.captured(1) : QStringLiteral(".png"));
}

void printXYPlot(XYPlot& plot, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QSizeF size = plot.plotSize();
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.translate((page.width() - size.width() * scale) / 2, 0);
    painter.scale(scale, scale);
    plot.paintPlot(painter);
    painter.end();
}
