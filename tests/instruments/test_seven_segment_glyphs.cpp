// The readouts blit cached glyphs of their cells; what they show must be the
// very pixels that painting each segment gives, whatever the size, colours
// and sequence of values (a glyph made for one readout is reused by others).

#include "seven_segment_geometry.h"
#include "seven_segment_real.h"

#include <QPainter>
#include <QTest>

using segments::CellKind;
using segments::Sign;

namespace {

// The readout painted stroke by stroke, without any cache.
QImage paintedDirectly(const SevenSegmentReal& readout) {
    QImage image(readout.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(image.rect(), readout.backgroundColor());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const segments::Row& row = readout.row();
    const QColor lit = readout.segmentColor();
    const QColor unlit = readout.unlitColor();
    const QList<QRectF> rects = segments::cellRects(readout.size(), int(row.cells.size()) + 1);
    painter.setBrush(row.sign == Sign::Plus ? lit : unlit);
    painter.drawPolygon(segments::signUpperStroke(rects[0]));
    painter.drawPolygon(segments::signLowerStroke(rects[0]));
    painter.setBrush(row.sign == Sign::Dark ? unlit : lit);
    painter.drawPolygon(segments::signBar(rects[0]));
    for (int i = 0; i < row.cells.size(); ++i) {
        const segments::Cell& cell = row.cells[i];
        const unsigned mask = cell.kind == CellKind::Digit ? segments::segmentMask(cell.digit) : 0;
        for (int s = 0; s < segments::kSegmentCount; ++s) {
            painter.setBrush((mask >> s) & 1u ? lit : unlit);
            painter.drawPolygon(
                segments::segmentPolygon(static_cast<segments::Segment>(s), rects[i + 1]));
        }
    }
    const int mark = row.decimalMarkBefore;
    painter.setBrush(lit);
    painter.drawPolygon(
        segments::decimalMark(rects[mark], rects[mark + 1], row.decimalMark == u','));
    return image;
}

QImage shown(SevenSegmentReal& readout) {
    return readout.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class SevenSegmentGlyphsTest : public QObject {
    Q_OBJECT

private slots:
    void blittedCellsMatchPaintedCells_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("panel readout") << QSize(85, 35) << QColor(Qt::white);
        QTest::newRow("odd size") << QSize(87, 34) << QColor(Qt::white);
        QTest::newRow("wide and tall") << QSize(201, 77) << QColor(Qt::white);
        QTest::newRow("other colour") << QSize(85, 35) << QColor(255, 128, 0);
    }

    void blittedCellsMatchPaintedCells() {
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        SevenSegmentReal first;
        SevenSegmentReal second;
        for (SevenSegmentReal* readout : {&first, &second}) {
            readout->resize(size);
            readout->setSegmentColor(colour);
        }
        // The second readout meets glyphs the first one made, in a new order.
        for (double value : {-0.3, 1.0, 0.3, -1.0, 12.5, 0.0}) {
            first.setValue(value);
            QCOMPARE(shown(first), paintedDirectly(first));
        }
        for (double value : {0.0, 12.5, -1.0, 0.3}) {
            second.setValue(value);
            QCOMPARE(shown(second), paintedDirectly(second));
        }
    }
};

QTEST_MAIN(SevenSegmentGlyphsTest)
#include "test_seven_segment_glyphs.moc"
