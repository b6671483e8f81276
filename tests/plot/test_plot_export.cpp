// Writing the plot out: CSV rows equal to the points; PNG (1x, 2x, 4x), SVG
// and PDF files that hold the picture; paper light by default; the clipboard
// with picture and points; safe file names; failures that say why.

#include "plot_samples.h"
#include "xy_plot_export.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QtEndian>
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
    // Counts pixels that are strongly red with little green or blue: (255, 0, 0) always counts,
    // while (150, 20, 20) counts only when least is lowered to 90. Each test asks for hundreds of
    // such pixels, so a blank or wrongly coloured picture fails.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > least && c.green() < 60 && c.blue() < 60;
        }
    return count;
}

// Returns an empty array when the file cannot be opened, so a missing output file makes the later
// content checks fail rather than crash the test.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The drawing operators of a PDF: its content streams, inflated.
QByteArray pdfContent(const QString& path) {
    const QByteArray pdf = readAll(path);
    QByteArray content;
    // Walks every "stream\n" marker in turn; from starts at 0 and each pass resumes at the
    // matching "endstream", so streams are inflated in file order and joined.
    for (qsizetype from = 0; (from = pdf.indexOf("stream\n", from)) >= 0;) {
        // Skips the seven bytes of "stream\n" so that the slice starts at the first compressed
        // byte.
        from += 7;
        const qsizetype end = pdf.indexOf("endstream", from);
        // A stream without its closing marker ends the scan and keeps what was already inflated.
        if (end < 0) break;
        const QByteArray deflated = pdf.mid(from, end - from);
        QByteArray sized(4, '\0'); // qUncompress wants the inflated size first; a bound will do
        // Takes 64 times the compressed size as the size hint, e.g. 3000 deflated bytes announce
        // 192000; the helper relies on drawing operators never inflating past that bound.
        qToBigEndian<quint32>(quint32(deflated.size() * 64), sized.data());
        content += qUncompress(sized + deflated);
        from = end;
    }
    return content;
}

// The colour of the first fill: the face around the data area.
QByteArray firstFill(const QByteArray& content) {
    // Finds the first " scn" (set fill colour) and the "cs " that selects its colour space just
    // before it, so "/CS0 cs 1 1 1 scn" yields "1 1 1".
    const qsizetype at = content.indexOf(" scn");
    const qsizetype start = content.lastIndexOf("cs ", at);
    // When no fill exists, at is -1 and lastIndexOf would search from the end, so the check on at
    // must come first; either marker missing gives an empty result that no expected face equals.
    return at < 0 || start < 0 ? QByteArray() : content.mid(start + 3, at - start - 3);
}

// 4x4 blocks that are not one colour: detail a stretched picture cannot have.
int detailedBlocks(const QImage& image) {
    // Checks only whole 4x4 blocks aligned on multiples of 4; a partial strip at the right or
    // bottom edge is ignored, so a 10x10 image is judged on four blocks.
    int count = 0;
    for (int y = 0; y + 4 <= image.height(); y += 4)
        for (int x = 0; x + 4 <= image.width(); x += 4) {
            const QRgb first = image.pixel(x, y);
            bool uniform = true;
            for (int dy = 0; dy < 4 && uniform; ++dy)
                for (int dx = 0; dx < 4 && uniform; ++dx)
                    uniform = image.pixel(x + dx, y + dy) == first;
            count += !uniform;
        }
    return count;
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
    void pngAtEachScale_data();
    void pngAtEachScale();
    void paperIsLightUnlessDarkIsAsked_data();
    void paperIsLightUnlessDarkIsAsked();
    void filtersNameTheirScale_data();
    void filtersNameTheirScale();
    void proposesSafeFileNames_data();
    void proposesSafeFileNames();
    void failedSaveSaysWhy();
    void saveDialogOffersScalesNameAndLook();

private:
    // One temporary directory serves every test function; files written by one test, such as
    // scaled.png, are overwritten by the next data row.
    QTemporaryDir dir_;
    // Created once in initTestCase and shared by all test functions, so any view change one test
    // makes stays in place for the tests that follow.
    std::unique_ptr<XYPlot> plot_;
};

void PlotExportTest::initTestCase() {
    plot_samples::loadFonts();
    QVERIFY(dir_.isValid());
    plot_ = std::make_unique<XYPlot>();
    plot_samples::setUpSpectrumPlot(*plot_);
    plot_->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot_.get()));
    // A fixed seed keeps the sample spectrum the same on every run, so pixel counts and CSV rows
    // can be checked against fixed thresholds.
    std::mt19937 random(1);
    plot_samples::appendSpectrum(plot_->channel(0), random);
}

void PlotExportTest::csvRowsEqualThePoints() {
    // The values include a third, a near-underflow negative and a large magnitude, so the exact
    // comparisons below pass only if the CSV writes enough digits to read each double back
    // unchanged.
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
    // Two lines are not data rows, the header and the empty piece after the final newline, so
    // 13999 points are expected, with x running from 1 to 13999 as the first and last rows check.
    QCOMPARE(lines.size() - 2, 13999);
    QCOMPARE(lines[1].split(';')[0], QByteArray("1"));
    QCOMPARE(lines[1].split(';')[1].toDouble(), plot_->channel(0).points()[0].y());
    QCOMPARE(lines[13999].split(';')[0], QByteArray("13999"));

    // Only the suffix differs between the three calls, so each passing call shows that saveXYPlot
    // picks the writer from the file name; QVERIFY2 names the failing suffix.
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
    // The saved picture has the plot's own size, so a 1x PNG is neither scaled nor cropped.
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
    // A polyline element and no embedded image together show that the trace is drawn as vector
    // paths.
    QVERIFY(svg.contains("<polyline"));
    QVERIFY(!svg.contains("<image")); // no pixmap pasted in

    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    // Rendering onto a white image gives redPixels the same kind of input as the PNG tests; the
    // lower threshold of 90 allows for the antialiased lines that the SVG renderer produces.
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
    // Both PDF checks ask for more than 2000 bytes, a floor meant to reject a document that holds
    // a header but no drawing.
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
    // An unrecognised suffix is refused before anything is written, which the next check confirms
    // by finding no file.
    QVERIFY(!saveXYPlot(*plot_, dir_.filePath(QStringLiteral("image.bmpx"))));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("image.bmpx"))));
    // QFile does not create missing directories, so a path under a nonexistent folder must make
    // the save return false.
    QVERIFY(!saveXYPlot(*plot_, dir_.filePath(QStringLiteral("missing/folder/points.csv"))));
}

void PlotExportTest::typedNameGetsTheChosenTypesSuffix_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("path");
    // Each row maps a typed name and a chosen filter to the final path: the filter's suffix is
    // added only when none was typed, and an empty filter falls back to PNG.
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
    // The clipboard picture must match a 1x PNG export in size and in red content.
    QCOMPARE(image.size(), plot_->plotSize());
    QVERIFY(redPixels(image) > 300);
    // And the points, as the CSV of the save, for a spreadsheet paste.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasImage() && data->hasText());
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(writeXYPlotCsv(plot_->shownPoints(0), csv));
    QCOMPARE(data->text(), QString::fromUtf8(csv.data()));
    QVERIFY(data->text().startsWith(QStringLiteral("x;y\n1;")));
    // One newline for the header and one per point: for the 13999 sample points that gives 14000.
    QCOMPARE(data->text().count(QLatin1Char('\n')), plot_->channel(0).count() + 1);
}

void PlotExportTest::pngAtEachScale_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << "Image PNG (*.png)" << 1;
    QTest::newRow("2x") << "Image PNG 2× (*.png)" << 2;
    QTest::newRow("4x") << "Image PNG 4× (*.png)" << 4;
}

void PlotExportTest::pngAtEachScale() {
    QFETCH(QString, filter);
    QFETCH(int, scale);
    const QString path = dir_.filePath(QStringLiteral("scaled.png"));
    // The options take the scale that xyPlotFilterScale reads from the filter label, so each row
    // also tests that the label carries its scale.
    QVERIFY(saveXYPlot(*plot_, path, {xyPlotFilterScale(filter), {}}));
    QImage image;
    QVERIFY(image.load(path));
    QCOMPARE(image.size(), plot_->plotSize() * scale);
    // The threshold scales with the factor because a larger picture draws the same trace with more
    // pixels.
    QVERIFY(redPixels(image) > 300 * scale);
    if (scale == 4) {
        // Drawn at that size: lines and letters have detail inside each 4x4
        // block of pixels, where a stretched 1x picture has none.
        QVERIFY2(detailedBlocks(image) > 2000, qPrintable(QString::number(detailedBlocks(image))));
        // QImage::scaled defaults to fast, unsmoothed scaling, so each 1x pixel becomes an aligned
        // 4x4 block of one colour and the count must be zero; this shows the block test tells the
        // two pictures apart.
        QImage stretched = plot_->toImage().scaled(image.size());
        QCOMPARE(detailedBlocks(stretched), 0);
    }
}

void PlotExportTest::paperIsLightUnlessDarkIsAsked_data() {
    QTest::addColumn<bool>("print");
    // Only -1 and 1 are used: -1 calls the overload or leaves options.dark unset, so the default
    // itself is tested, not merely an explicit false.
    QTest::addColumn<int>("dark"); // -1: as by default
    QTest::addColumn<QByteArray>("face");
    QTest::newRow("PDF by default: white") << false << -1 << QByteArray("1 1 1");
    QTest::newRow("PDF, dark asked") << false << 1 << QByteArray("0 0 0");
    QTest::newRow("print by default: white") << true << -1 << QByteArray("1 1 1");
    QTest::newRow("print, dark asked") << true << 1 << QByteArray("0 0 0");
}

void PlotExportTest::paperIsLightUnlessDarkIsAsked() {
    QFETCH(bool, print);
    QFETCH(int, dark);
    QFETCH(QByteArray, face);
    const QString path = dir_.filePath(QStringLiteral("paper.pdf"));
    if (print) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (dark < 0)
            printXYPlot(*plot_, printer);
        else
            printXYPlot(*plot_, printer, dark == 1);
    } else {
        XYPlotSaveOptions options;
        if (dark >= 0) options.dark = dark == 1;
        QVERIFY(saveXYPlot(*plot_, path, options));
    }
    // Compares decoded drawing operators, because the face colour cannot be read from the
    // compressed file bytes.
    const QByteArray content = pdfContent(path);
    QVERIFY(content.size() > 1000);
    QCOMPARE(firstFill(content), face);
    // Light paper: a grey grid rather than the screen's green one.
    const bool light = face == "1 1 1";
    QCOMPARE(content.contains("0 0.50196"), !light);
    QCOMPARE(content.contains("0.549019634 0.549019634 0.549019634 SCN"), light);
}

void PlotExportTest::filtersNameTheirScale_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("scale");
    // The order of the six filters matters: the scales array pairs by position, with the three PNG
    // scales first and scale 1 for the rest.
    const QStringList filters = xyPlotSaveFilters();
    const int scales[] = {1, 2, 4, 1, 1, 1};
    // A QCOMPARE in a data function aborts the test when the count differs, so a filter list of
    // the wrong length never feeds misaligned rows to the test.
    QCOMPARE(filters.size(), 6);
    for (int i = 0; i < filters.size(); ++i)
        QTest::newRow(qPrintable(filters[i])) << filters[i] << scales[i];
}

void PlotExportTest::filtersNameTheirScale() {
    QFETCH(QString, filter);
    QFETCH(int, scale);
    QCOMPARE(xyPlotFilterScale(filter), scale);
}

void PlotExportTest::proposesSafeFileNames_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    // The rows cover lower-casing, non-ASCII letters reduced to plain ones, runs of spaces or
    // punctuation collapsed to one hyphen, and titles with nothing usable falling back to "trace".
    QTest::newRow("time plot") << "Signal COFDM" << "signal-cofdm";
    QTest::newRow("spectrum") << "spectre" << "spectre";
    QTest::newRow("micro sign") << "Temps (µs)" << "temps-us";
    QTest::newRow("accents and double space") << "Énergie  reçue" << "energie-recue";
    QTest::newRow("apostrophe") << "Taux d'erreur binaire" << "taux-d-erreur-binaire";
    QTest::newRow("path separators") << "a/b\\c:d*e?" << "a-b-c-d-e";
    QTest::newRow("empty") << "" << "trace";
    QTest::newRow("nothing usable") << " -- « » " << "trace";
}

void PlotExportTest::proposesSafeFileNames() {
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(xyPlotFileName(title), name);
}

void PlotExportTest::failedSaveSaysWhy() {
    const QString path = dir_.filePath(QStringLiteral("missing/folder/image.png"));
    QString error;
    // Empty braces leave the options at their defaults; the fourth argument receives the reason
    // for the failure.
    QVERIFY(!saveXYPlot(*plot_, path, {}, &error));
    QVERIFY(!error.isEmpty());
    // Opening the same path directly with QFile gives the system's own reason, so the comparison
    // shows the save reports the file error as given, not a generic message.
    QFile same(path);
    QVERIFY(!same.open(QIODevice::WriteOnly));
    QCOMPARE(error, same.errorString());

    // Through the toolbar's path: a message box with the file and the reason.
    QString shown;
    // The zero-delay timer fires only once the message box's own event loop is running, so the
    // lambda finds the box as the active modal widget and closes it; if no box appears, shown
    // stays empty and QVERIFY2 prints it.
    QTimer::singleShot(0, this, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->close();
        }
    });
    QVERIFY(!plot_->saveReportingErrors(path, {}));
    QVERIFY2(shown.contains(error) && shown.contains(QStringLiteral("image.png")), qPrintable(shown));
}

void PlotExportTest::saveDialogOffersScalesNameAndLook() {
    QStringList filters, names;
    QList<bool> looks;
    // This runs inside the dialog's event loop; it records the proposed file name and the dark
    // option, first as the dialog opens and then after switching to PDF and to PNG 4×, which
    // yields three entries in each list.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        filters = dialog->nameFilters();
        // A missing checkbox counts as unchecked, so the looks comparison still fails cleanly
        // rather than dereferencing null.
        auto* dark = dialog->findChild<QCheckBox*>(QStringLiteral("darkLook"));
        for (const QString& filter : {QStringLiteral("Document PDF (*.pdf)"),
                                      QStringLiteral("Image PNG 4× (*.png)")}) {
            names << QFileInfo(dialog->selectedFiles().value(0)).fileName();
            looks << (dark && dark->isChecked());
            dialog->selectNameFilter(filter);
            // The signal is emitted by hand after selecting the filter, so that the dialog's
            // handlers react as they would to a user's choice.
            emit dialog->filterSelected(filter);
        }
        names << QFileInfo(dialog->selectedFiles().value(0)).fileName();
        looks << (dark && dark->isChecked());
        // Rejecting the dialog ends saveWithDialog without writing any file, so this test leaves
        // nothing in the directory.
        dialog->reject();
    });
    plot_->saveWithDialog();
    QCOMPARE(filters, xyPlotSaveFilters());
    // The proposed name comes from the plot's title; only the suffix follows the chosen filter.
    QCOMPARE(names, (QStringList{"spectre.png", "spectre.pdf", "spectre.png"}));
    QCOMPARE(looks, (QList<bool>{true, false, true})); // paper light, pictures as on screen
}

QTEST_MAIN(PlotExportTest)
#include "test_plot_export.moc"
