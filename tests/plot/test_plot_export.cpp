// Writing the plot out: CSV rows equal to the points, and PNG, SVG and PDF
// files that hold the picture.

#include "plot_samples.h"
#include "xy_plot_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QtTest>

#include <limits>

namespace {

// Pixels where red dominates; `least` is lower for antialiased renderings,
// where a 1-pixel line between pixel centres shows at half strength.
int redPixels(const QImage& image, int least = 200) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > least && c.green() < 60 && c.blue() < 60;
        }
    return count;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PlotExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void csvRowsEqualThePoints();
    void savesEachFormatBySuffix();
    void pngIsThePlotAsShown();
    void svgDrawsTheTraceAsVectors();
    void pdfAndPrintWriteADocument();
    void refusesUnknownSuffixAndUnwritablePath();
    void typedNameGetsTheChosenTypesSuffix_data();
    void typedNameGetsTheChosenTypesSuffix();
    void copyPutsThePictureOnTheClipboard();

private:
    QTemporaryDir dir_;
    std::unique_ptr<XYPlot> plot_;
};

void PlotExportTest::initTestCase() {
    plot_samples::loadFonts();
    QVERIFY(dir_.isValid());
    plot_ = std::make_unique<XYPlot>();
    plot_samples::setUpSpectrumPlot(*plot_);
    plot_->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot_.get()));
    std::mt19937 random(1);
    plot_samples::appendSpectrum(plot_->channel(0), random);
}

void PlotExportTest::csvRowsEqualThePoints() {
    const std::vector<QPointF> points{{1, 0.1}, {2, 1.0 / 3.0}, {-3.5, -1e-300}, {1e15, 2.5e-7}};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writeXYPlotCsv(points, buffer));
    const QList<QByteArray> lines = buffer.data().split('\n');
    QCOMPARE(lines.size(), 6); // header, four rows, nothing after the last newline
    QCOMPARE(lines[0], QByteArray("x;y"));
    QVERIFY(lines[5].isEmpty());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QList<QByteArray> fields = lines[qsizetype(i) + 1].split(';');
        QCOMPARE(fields.size(), 2);
        bool okX = false, okY = false;
        QCOMPARE(fields[0].toDouble(&okX), points[i].x()); // exact: the doubles read back unchanged
        QCOMPARE(fields[1].toDouble(&okY), points[i].y());
        QVERIFY(okX && okY);
    }
}

void PlotExportTest::savesEachFormatBySuffix() {
    const QString csv = dir_.filePath(QStringLiteral("spectre.csv"));
    QVERIFY(saveXYPlot(*plot_, csv));
    const QList<QByteArray> lines = readAll(csv).split('\n');
    QCOMPARE(lines.first(), QByteArray("x;y"));
    QCOMPARE(lines.size() - 2, 13999);
    QCOMPARE(lines[1].split(';')[0], QByteArray("1"));
    QCOMPARE(lines[1].split(';')[1].toDouble(), plot_->channel(0).points()[0].y());
    QCOMPARE(lines[13999].split(';')[0], QByteArray("13999"));

    for (const char* suffix : {"png", "svg", "pdf"})
        QVERIFY2(
            saveXYPlot(*plot_, dir_.filePath(QStringLiteral("spectre.") + QLatin1String(suffix))),
            suffix);
}

void PlotExportTest::pngIsThePlotAsShown() {
    const QString path = dir_.filePath(QStringLiteral("image.png"));
    QVERIFY(saveXYPlotPng(*plot_, path));
    QImage image;
    QVERIFY(image.load(path));
    QCOMPARE(image.size(), plot_->plotSize());
    QVERIFY(redPixels(image) > 300); // the spectrum's lobes
}

void PlotExportTest::svgDrawsTheTraceAsVectors() {
    const QString path = dir_.filePath(QStringLiteral("image.svg"));
    QVERIFY(saveXYPlotSvg(*plot_, path));
    const QByteArray svg = readAll(path);
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("spectre"));
    QVERIFY(svg.contains("fréquence"));
    QVERIFY(svg.contains("<polyline"));
    QVERIFY(!svg.contains("<image")); // no pixmap pasted in

    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QImage image(plot_->plotSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QVERIFY(redPixels(image, 90) > 300);
}

void PlotExportTest::pdfAndPrintWriteADocument() {
    const QString pdf = dir_.filePath(QStringLiteral("image.pdf"));
    QVERIFY(saveXYPlotPdf(*plot_, pdf));
    QByteArray bytes = readAll(pdf);
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.size() > 2000);

    const QString printed = dir_.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printXYPlot(*plot_, printer);
    bytes = readAll(printed);
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.size() > 2000);
}

void PlotExportTest::refusesUnknownSuffixAndUnwritablePath() {
    QVERIFY(!saveXYPlot(*plot_, dir_.filePath(QStringLiteral("image.bmpx"))));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("image.bmpx"))));
    QVERIFY(!saveXYPlot(*plot_, dir_.filePath(QStringLiteral("missing/folder/points.csv"))));
}

void PlotExportTest::typedNameGetsTheChosenTypesSuffix_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("path");
    QTest::newRow("no suffix, SVG chosen") << "/tmp/trace"
                                           << "Image SVG (*.svg)"
                                           << "/tmp/trace.svg";
    QTest::newRow("no suffix, CSV chosen") << "/tmp/trace"
                                           << "Points CSV (*.csv)"
                                           << "/tmp/trace.csv";
    QTest::newRow("typed suffix wins") << "/tmp/trace.pdf"
                                       << "Image PNG (*.png)"
                                       << "/tmp/trace.pdf";
    QTest::newRow("no filter") << "/tmp/trace"
                               << ""
                               << "/tmp/trace.png";
}

void PlotExportTest::typedNameGetsTheChosenTypesSuffix() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, path);
    QCOMPARE(xyPlotSavePath(typed, filter), path);
}

void PlotExportTest::copyPutsThePictureOnTheClipboard() {
    QGuiApplication::clipboard()->clear();
    plot_->copyToClipboard();
    const QImage image = QGuiApplication::clipboard()->image();
    QCOMPARE(image.size(), plot_->plotSize());
    QVERIFY(redPixels(image) > 300);
}

QTEST_MAIN(PlotExportTest)
#include "test_plot_export.moc"
