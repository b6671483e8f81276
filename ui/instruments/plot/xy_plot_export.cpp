/*
 * Writes plot figures to files and printers, and numbers as semicolon-separated text. Each save
 * opens a QSaveFile, lets the figure paint itself into an image, SVG generator or PDF writer, or
 * write its own CSV. It then hands the outcome to commit, which either puts the file in place or
 * drops it and reports why. savePlotFigure picks the format by suffix, and the XY plot functions
 * forward to the figure ones. The last helpers turn save-dialog choices and titles into scales,
 * paths and file names.
 */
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

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Without a format argument, to_chars writes the shortest text that reads back as the same double,
// always with a point as the decimal mark whatever the locale.
void appendNumber(QByteArray& line, double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    line.append(buffer, result.ptr - buffer);
}

} // namespace

bool writeXYPlotCsv(const std::vector<QPointF>& points, QIODevice& device) {
    return writeXYPlotCsv(points, {}, device);
}

bool writeXYPlotCsv(const std::vector<QPointF>& points,
                    const std::vector<XYPlotInterval>& intervals, QIODevice& device) {
    const bool withIntervals = !intervals.empty();
    QByteArray text(withIntervals ? "x;y;low;high\n" : "x;y\n");
    text.reserve(qsizetype(points.size() * (withIntervals ? 48 : 24) + 16));
    for (std::size_t i = 0; i < points.size(); ++i) {
        appendNumber(text, points[i].x());
        text.append(';');
        appendNumber(text, points[i].y());
        if (withIntervals) {
            // A point past the end of intervals gets a default-constructed interval. Both of its
            // cells stay blank while isEmpty reports true, yet the line keeps its four columns.
            const XYPlotInterval interval = i < intervals.size() ? intervals[i] : XYPlotInterval{};
            for (double end : {interval.low, interval.high}) {
                text.append(';');
                if (!interval.isEmpty()) appendNumber(text, end);
            }
        }
        text.append('\n');
    }
    return device.write(text) == text.size();
}

bool writeCsvTable(QIODevice& device, const QByteArray& header, std::span<const double> cells,
                   int columns) {
    QByteArray text = header;
    text.append('\n');
    text.reserve(qsizetype(cells.size() * 20 + 16));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!std::isnan(cells[i])) appendNumber(text, cells[i]);
        // A zero or negative column count is treated as one; with columns 3, cells 1 to 6 come out
        // as the lines "1;2;3" and "4;5;6".
        text.append((i + 1) % std::size_t(std::max(columns, 1)) == 0 ? '\n' : ';');
    }
    return device.write(text) == text.size();
}

QImage PlotFigure::screenImage() {
    return plotFigureImage(*this, 1, true);
}

namespace {

// Opens the file for writing, or says why it cannot.
bool openFile(QSaveFile& file, QString* error) {
    if (file.open(QIODevice::WriteOnly)) return true;
    if (error) *error = file.errorString();
    return false;
}

// QSaveFile writes to a temporary file, and commit puts it in place only when everything was
// written. Otherwise cancelWriting drops the temporary file and any existing file is left as it
// was. When the failure came from painting rather than the file, errorString can be empty, hence
// the generic message.
bool commit(QSaveFile& file, bool written, QString* error) {
    if (written && file.commit()) return true;
    if (error)
        *error = file.errorString().isEmpty() ? QStringLiteral("écriture impossible")
                                              : file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace

QImage plotFigureImage(PlotFigure& figure, int scale, bool screenLook) {
    const QSize size = figure.figureSize();
    // The image has scale times the pixels with a matching device pixel ratio, so the figure
    // paints in its own size and is drawn sharp rather than stretched. A 400×300 figure at scale 2
    // gives an 800×600 image, filled white before painting.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    figure.paintFigure(painter, screenLook);
    return image;
}

bool savePlotFigureCsv(PlotFigure& figure, const QString& path, QString* error) {
    QSaveFile file(path);
    if (!openFile(file, error)) return false;
    return commit(file, figure.writeFigureCsv(file), error);
}

bool savePlotFigurePng(PlotFigure& figure, const QString& path, int scale, bool screenLook,
                       QString* error) {
    QSaveFile file(path);
    if (!openFile(file, error)) return false;
    // At 1x in the screen's look the file is the very picture on screen.
    const QImage image = scale == 1 && screenLook ? figure.screenImage()
                                                  : plotFigureImage(figure, scale, screenLook);
    return commit(file, image.save(&file, "PNG"), error);
}

bool savePlotFigureSvg(PlotFigure& figure, const QString& path, bool screenLook, QString* error) {
    QSaveFile file(path);
    if (!openFile(file, error)) return false;
    const QSize size = figure.figureSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(figure.figureTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return commit(file, false, error);
    figure.paintFigure(painter, screenLook);
    return commit(file, painter.end(), error);
}

bool savePlotFigurePdf(PlotFigure& figure, const QString& path, bool screenLook, QString* error) {
    QSaveFile file(path);
    if (!openFile(file, error)) return false;
    const QSize size = figure.figureSize();
    bool written = false;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(figure.figureTitle());
        // The page is the figure's size in points, and at 72 dots per inch one figure pixel is one
        // point. So a 600×400 figure gives a 600×400 point page with no margins.
        pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(72); // one plot pixel per point
        QPainter painter;
        if (painter.begin(&pdf)) {
            figure.paintFigure(painter, screenLook);
            written = painter.end();
        }
    } // the writer finishes the document when it goes
    // The writer is already destroyed here, so the document is finished before commit moves the
    // file into place.
    return commit(file, written, error);
}

bool savePlotFigure(PlotFigure& figure, const QString& path, const XYPlotSaveOptions& options,
                    QString* error) {
    // The suffix is lowered, so "Plot.PNG" saves as PNG. Without a dark choice, PNG and SVG get
    // the screen look and PDF the paper look; CSV ignores the options.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return savePlotFigurePng(figure, path, options.scale, options.dark.value_or(true), error);
    if (suffix == QLatin1String("svg"))
        return savePlotFigureSvg(figure, path, options.dark.value_or(true), error);
    if (suffix == QLatin1String("pdf"))
        return savePlotFigurePdf(figure, path, options.dark.value_or(false), error);
    if (suffix == QLatin1String("csv")) return savePlotFigureCsv(figure, path, error);
    if (error) *error = QStringLiteral("type de fichier inconnu : « .%1 »").arg(suffix);
    return false;
}

void printPlotFigure(PlotFigure& figure, QPrinter& printer, bool screenLook) {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QSizeF size = figure.figureSize();
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The smaller ratio makes the whole figure fit with its proportions kept. An 800×600 figure on
    // a 5000×3000 page scales by 5 to 4000×3000, is shifted 500 across to centre it, and stays at
    // the top.
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.translate((page.width() - size.width() * scale) / 2, 0);
    painter.scale(scale, scale);
    figure.paintFigure(painter, screenLook);
    painter.end();
}

bool saveXYPlotCsv(XYPlot& plot, const QString& path, QString* error) {
    return savePlotFigureCsv(plot, path, error);
}

bool saveXYPlotPng(XYPlot& plot, const QString& path, int scale, bool dark, QString* error) {
    return savePlotFigurePng(plot, path, scale, dark, error);
}

bool saveXYPlotSvg(XYPlot& plot, const QString& path, bool dark, QString* error) {
    return savePlotFigureSvg(plot, path, dark, error);
}

bool saveXYPlotPdf(XYPlot& plot, const QString& path, bool dark, QString* error) {
    return savePlotFigurePdf(plot, path, dark, error);
}

bool saveXYPlot(XYPlot& plot, const QString& path, const XYPlotSaveOptions& options,
                QString* error) {
    return savePlotFigure(plot, path, options, error);
}

QStringList xyPlotSaveFilters() {
    return {QStringLiteral("Image PNG (*.png)"),    QStringLiteral("Image PNG 2× (*.png)"),
            QStringLiteral("Image PNG 4× (*.png)"), QStringLiteral("Image SVG (*.svg)"),
            QStringLiteral("Document PDF (*.pdf)"), QStringLiteral("Points CSV (*.csv)")};
}

int xyPlotFilterScale(const QString& filter) {
    // One digit after "PNG " and before the times sign: "Image PNG 4× (*.png)" gives 4, while
    // "Image PNG (*.png)" does not match and gives 1.
    static const QRegularExpression pattern(QStringLiteral("PNG (\\d)×"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1).toInt() : 1;
}

QString xyPlotFileName(const QString& title) {
    QString ascii;
    // NFKD splits an accented letter into its base letter and a non-spacing mark, and the mark is
    // skipped; it also turns the micro sign into Greek mu. Traced through, "Débit (µs)" becomes
    // "debit-us-" and, after the trim below, "debit-us": each run of other characters leaves one
    // hyphen.
    for (const QChar c : title.normalized(QString::NormalizationForm_KD)) {
        if (c == QChar(0x00b5) || c == QChar(0x03bc)) // micro sign, Greek mu
            ascii += QLatin1Char('u');
        else if (c.unicode() < 128 && c.isLetterOrNumber())
            ascii += c.toLower();
        else if (c.category() != QChar::Mark_NonSpacing && !ascii.endsWith(QLatin1Char('-')))
            ascii += QLatin1Char('-'); // spaces, punctuation and other scripts
    }
    while (ascii.startsWith(QLatin1Char('-')))
        ascii.remove(0, 1);
    while (ascii.endsWith(QLatin1Char('-')))
        ascii.chop(1);
    return ascii.isEmpty() ? QStringLiteral("trace") : ascii;
}

QString xyPlotSavePath(const QString& typed, const QString& chosenFilter) {
    // Any suffix counts, since QFileInfo takes what follows the last dot, so "run.v2" is returned
    // as typed. Otherwise the filter's "*.ext" is appended, or ".png" when it has none.
    if (!QFileInfo(typed).suffix().isEmpty()) return typed;
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.\\w+)"));
    const QRegularExpressionMatch m = pattern.match(chosenFilter);
    return typed + (m.hasMatch() ? m.captured(1) : QStringLiteral(".png"));
}

void printXYPlot(XYPlot& plot, QPrinter& printer, bool dark) {
    printPlotFigure(plot, printer, dark);
}
