/*
 * These tests check the seven-segment readouts on two levels. The pure formatters formatReal and
 * formatInteger turn a number into a segments::Row of sign, cells, decimal-mark place and
 * accessible text. The Real, Integer and Binary widgets check and hold a value, keep its Row, emit
 * signals, repaint and expose the Row text to assistive technology. picture() flattens a Row into
 * a short string, so the expected rows read like the display, and the geometry functions give the
 * exact segment polygons whose pixels the paint tests sample.
 */
#include "seven_segment_binary.h"
#include "seven_segment_format.h"
#include "seven_segment_geometry.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using segments::CellKind;
using segments::Sign;

namespace {

// A row written as text: the sign cell (+, -, ? when dark), then one character
// per cell (blank, digit, '-' dash, '^' / 'v' overflow), the decimal mark in
// front of the cell it precedes.
QString picture(const segments::Row& row) {
    QString text;
    // A sign other than these three adds nothing, as in the bit rows, which start straight with a
    // digit.
    if (row.sign == Sign::Plus) text += u'+';
    if (row.sign == Sign::Minus) text += u'-';
    if (row.sign == Sign::Dark) text += u'?';
    for (int i = 0; i < row.cells.size(); ++i) {
        // The mark is written before cell i when decimalMarkBefore equals i; an index that matches
        // no cell writes no mark.
        if (i == row.decimalMarkBefore) text += row.decimalMark;
        const segments::Cell cell = row.cells[i];
        switch (cell.kind) {
        case CellKind::Blank:
            text += u' ';
            break;
        case CellKind::Digit:
            // A digit 0 to 9 becomes the character '0' to '9'.
            text += QChar(u'0' + cell.digit);
            break;
        case CellKind::Dash:
            text += u'-';
            break;
        case CellKind::OverflowUp:
            text += u'^';
            break;
        case CellKind::OverflowDown:
            text += u'v';
            break;
        case CellKind::Exponent:
            text += u'E';
            break;
        }
    }
    return text;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returning false lets the paint still reach the widget; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

QColor colourAt(QWidget& widget, QPointF point) {
    // grab renders even a widget that was never shown, and toPoint rounds to the nearest pixel.
    return widget.grab().toImage().pixelColor(point.toPoint());
}

QPointF segmentCentre(QWidget& widget, int cellCount, int cell, segments::Segment segment) {
    // cellRects splits the widget into cellCount cells, the sign cell included, and the
    // bounding-box centre of the segment's polygon is the pixel sampled.
    const QRectF rect = segments::cellRects(widget.size(), cellCount)[cell];
    return segments::segmentPolygon(segment, rect).boundingRect().center();
}

// A readout that shows whatever row it is given.
class RowReadout : public SevenSegmentDisplay {
public:
    RowReadout() : SevenSegmentDisplay(nullptr) {}
    // Exposes showRow, so the test can paint any Row, including ones no formatter builds.
    void show(const segments::Row& row) { showRow(row); }
    // Returns a fixed 0; the accessible value is not under test for this class.
    double accessibleValue() const override { return 0.0; }
};

QAccessibleInterface* accessibleOf(QWidget& widget) {
    // Accessibility is installed before each query so that the instruments' interfaces are found.
    installInstrumentAccessibility();
    return QAccessible::queryAccessibleInterface(&widget);
}

} // namespace

class TestSevenSegment : public QObject {
    Q_OBJECT

private slots:
    void formatsReals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        // Every overflowing row carries this text instead of a number.
        const QString over = segments::kOverflowText;
        // The picture keeps a blank padding cell after the sign; the text drops the padding: "-
        // 0.30" against "-0.30".
        QTest::newRow("-0.3") << -0.3 << 4 << 2 << "."
                              << "- 0.30"
                              << "-0.30";
        QTest::newRow("1.0") << 1.0 << 4 << 2 << "."
                             << "+ 1.00"
                             << "+1.00";
        QTest::newRow("-1.0") << -1.0 << 4 << 2 << "."
                              << "- 1.00"
                              << "-1.00";
        QTest::newRow("4329.0043 p0") << 4329.0043 << 5 << 0 << "."
                                      << "+ 4329"
                                      << "+4329";
        QTest::newRow("34632.03 p0") << 34632.03 << 5 << 0 << "."
                                     << "+34632"
                                     << "+34632";
        // 123.40 needs five digit cells but only four are given, so every cell shows ^ for a
        // positive value and v for a negative one.
        QTest::newRow("123.4 overflows") << 123.4 << 4 << 2 << "."
                                         << "+^^^^" << over;
        QTest::newRow("-123.4 overflows") << -123.4 << 4 << 2 << "."
                                          << "-vvvv" << over;
        // Halves round away from zero: 0.005 → 0.01, −0.005 → −0.01, 2.5 → 3, −2.5 → −3, and the
        // exactly stored 0.125 → 0.13.
        QTest::newRow("0.005 half up") << 0.005 << 4 << 2 << "."
                                       << "+ 0.01"
                                       << "+0.01";
        QTest::newRow("-0.005 half down") << -0.005 << 4 << 2 << "."
                                          << "- 0.01"
                                          << "-0.01";
        QTest::newRow("2.5 exact half") << 2.5 << 4 << 0 << "."
                                        << "+   3"
                                        << "+3";
        QTest::newRow("-2.5 exact half") << -2.5 << 4 << 0 << "."
                                         << "-   3"
                                         << "-3";
        QTest::newRow("0.125 exact half") << 0.125 << 4 << 2 << "."
                                          << "+ 0.13"
                                          << "+0.13";
        QTest::newRow("99.994 fits") << 99.994 << 4 << 2 << "."
                                     << "+99.99"
                                     << "+99.99";
        // 99.999 rounds to 100.00, which needs five cells, so the overflow is judged after
        // rounding.
        QTest::newRow("99.999 carries over") << 99.999 << 4 << 2 << "."
                                             << "+^^^^" << over;
        QTest::newRow("comma") << -12.75 << 4 << 2 << ","
                               << "-12,75"
                               << "-12,75";
        QTest::newRow("no decimals") << 7.0 << 4 << 0 << "."
                                     << "+   7"
                                     << "+7";
        QTest::newRow("wide") << 123456789.0 << 12 << 2 << "."
                              << "+ 123456789.00"
                              << "+123456789.00";
        // 0.50 needs three cells counting its leading zero, but only two are given.
        QTest::newRow("precision fills cells") << 0.5 << 2 << 2 << "."
                                               << "+^^" << over;
        // NaN shows a dark sign, a dash in every cell and the text "indéfini".
        QTest::newRow("NaN") << std::nan("") << 4 << 2 << "."
                             << "?----"
                             << "indéfini";
        QTest::newRow("+inf") << inf << 4 << 2 << "."
                              << "+^^^^" << over;
        QTest::newRow("-inf") << -inf << 4 << 2 << "."
                              << "-vvvv" << over;
        // Negative zero shows a plus, while −0.001 below rounds to 0.00 yet keeps its minus.
        QTest::newRow("-0.0") << -0.0 << 4 << 2 << "."
                              << "+ 0.00"
                              << "+0.00";
        QTest::newRow("tiny negative") << -0.001 << 4 << 2 << "."
                                       << "- 0.00"
                                       << "-0.00";
        QTest::newRow("1e300") << 1e300 << 4 << 2 << "."
                               << "+^^^^" << over;
        // Even the largest double only overflows, filling all 18 cells with ^.
        QTest::newRow("max double") << std::numeric_limits<double>::max() << 18 << 2 << "."
                                    << "+" + QString(18, u'^') << over;
    }
    void formatsReals() {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(int, precision);
        QFETCH(QString, mark);
        // The first character of the mark column is used as the decimal mark.
        const segments::Row row = segments::formatReal(value, digits, precision, mark[0]);
        QTEST(picture(row), "shown");
        QTEST(row.text, "text");
    }

    void formatsIntegers_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("shown");
        // Integers are right-aligned with blank padding and overflow to ^ or v, as reals do.
        QTest::newRow("8658 in 4") << 8658 << 4 << "+8658";
        QTest::newRow("12903 in 4") << 12903 << 4 << "+^^^^";
        QTest::newRow("12903 in 5") << 12903 << 5 << "+12903";
        QTest::newRow("-42") << -42 << 4 << "-  42";
        QTest::newRow("-12903 in 4") << -12903 << 4 << "-vvvv";
        QTest::newRow("zero") << 0 << 4 << "+   0";
        // The magnitude 2147483648 is one more than the largest int, yet all ten digits show.
        QTest::newRow("min int in 10") << std::numeric_limits<int>::min() << 10 << "-2147483648";
    }
    void formatsIntegers() {
        QFETCH(int, value);
        QFETCH(int, digits);
        QTEST(picture(segments::formatInteger(value, digits)), "shown");
    }

    // The readout starts at "0110"; a refused text leaves it there.
    void checksBitTexts_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        // Short texts gain leading zeros up to the four default cells; empty or blank texts are
        // accepted as 0000.
        QTest::newRow("11") << "11" << true << "0011"
                            << "0011";
        QTest::newRow("empty") << "" << true << "0000"
                               << "0000";
        QTest::newRow("blank") << "  " << true << "0000"
                               << "0000";
        // Five bits in four cells are accepted, but shown as overflow with the text "dépassement".
        QTest::newRow("00000") << "00000" << true << "^^^^"
                               << "dépassement";
        // A character other than 0 or 1, or a blank between bits, is refused; a 0b prefix is
        // accepted.
        QTest::newRow("2") << "2" << false << "0110"
                           << "0110";
        QTest::newRow("séquence 1") << "séquence 1" << false << "0110"
                                    << "0110";
        QTest::newRow("0b101") << "0b101" << true << "0101"
                               << "0101";
        QTest::newRow("1") << "1" << true << "0001"
                           << "0001";
        QTest::newRow("inner blank") << "1 1" << false << "0110"
                                     << "0110";
    }
    void checksBitTexts() {
        QFETCH(QString, input);
        QFETCH(bool, accepted);
        SevenSegmentBinary readout;
        // Starting from 0110 lets a refusal be told apart from the default 0001.
        QVERIFY(readout.setValue("0110"));
        QSignalSpy checked(&readout, &SevenSegmentBinary::textChecked);
        QSignalSpy changed(&readout, &SevenSegmentBinary::valueChanged);
        QCOMPARE(readout.setValue(input), accepted);
        // textChecked fires once per setValue and carries the verdict, while valueChanged fires
        // only when a text is accepted.
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.first().first().toBool(), accepted);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        QTEST(picture(readout.row()), "shown");
        QTEST(readout.row().text, "text");
    }

    void bitReadoutKeepsItsValueOnRefusal() {
        SevenSegmentBinary readout;
        QCOMPARE(picture(readout.row()), u"0001"_s);
        QVERIFY(!readout.setValue(u"séquence 1"_s));
        // The refused text leaves the earlier value "1" in place.
        QCOMPARE(readout.value(), u"1"_s);
        QVERIFY(readout.setValue(u"1011"_s));
        QCOMPARE(readout.value(), u"1011"_s);
        // setProperty returns true only for declared Q_PROPERTY names, so these calls check that
        // the names exist.
        QVERIFY(readout.setProperty("DigitCount", 6));
        QVERIFY(readout.setProperty("Value", u"0b11"_s));
        // Six cells are set, so 0b11 is padded to 000011.
        QCOMPARE(picture(readout.row()), u"000011"_s);
    }

    void propertiesByName() {
        SevenSegmentReal real;
        QVERIFY(real.setProperty("DigitCount", 5));
        QVERIFY(real.setProperty("Precision", 0));
        QVERIFY(real.setProperty("Value", 4329.0043));
        QCOMPARE(picture(real.row()), u"+ 4329"_s);
        // A precision of 40 is clamped to kMaxPrecision.
        QVERIFY(real.setProperty("Precision", 40));
        QCOMPARE(real.precision(), SevenSegmentReal::kMaxPrecision);

        SevenSegmentInteger integer;
        QCOMPARE(picture(integer.row()), u"+   0"_s);
        QVERIFY(integer.setProperty("DigitCount", 5));
        QVERIFY(integer.setProperty("Value", 12903));
        QCOMPARE(picture(integer.row()), u"+12903"_s);
    }

    void realFollowsTheLocale() {
        const QLocale saved;
        // The comma is taken from the default locale in force while the readout is built and set;
        // restoring the locale afterwards leaves the row unchanged.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        SevenSegmentReal readout;
        readout.setValue(-0.3);
        QLocale::setDefault(saved);
        QCOMPARE(picture(readout.row()), u"- 0,30"_s);
    }

    void signalsOnlyOnChange() {
        SevenSegmentReal readout;
        QSignalSpy changed(&readout, &SevenSegmentReal::valueChanged);
        readout.setValue(0.0);
        readout.setValue(std::nan(""));
        readout.setValue(std::nan(""));
        // Setting 0.0 emits nothing, since it matches the start value. The first NaN emits, and
        // the second does not even though NaN != NaN, giving one signal in all.
        QCOMPARE(changed.count(), 1);
    }

    // Setting the same value, or one that shows the same digits, must not repaint.
    void repaintsOnlyWhenTheShownValueChanges() {
        SevenSegmentReal readout;
        readout.resize(85, 35);
        readout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&readout));
        PaintCounter counter;
        readout.installEventFilter(&counter);
        // The lambda resets the count, sets the value, then processes events so that any queued
        // update actually paints.
        auto paintsAfter = [&](double value) {
            counter.paints = 0;
            readout.setValue(value);
            QCoreApplication::processEvents();
            return counter.paints;
        };
        QVERIFY(paintsAfter(1.0) > 0);
        QCOMPARE(paintsAfter(1.0), 0);
        // At the default two decimals, 1.001 shows as 1.00, the same digits as before, so nothing
        // repaints.
        QCOMPARE(paintsAfter(1.001), 0);
        QVERIFY(paintsAfter(1.01) > 0);
    }

    void rejectedBitsDoNotRepaint() {
        SevenSegmentBinary readout;
        readout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&readout));
        PaintCounter counter;
        readout.installEventFilter(&counter);
        // "2" is refused, and "0b1" equals the default value "1", so neither call paints.
        readout.setValue("2");
        readout.setValue("0b1");
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        readout.setValue("11");
        QCoreApplication::processEvents();
        QVERIFY(counter.paints > 0);
    }

    // "- 1.00" on a large readout: the sign cell, then four digit cells.
    void paintsLitAndUnlitSegments() {
        SevenSegmentReal readout;
        readout.resize(300, 110);
        readout.setValue(-1.0);
        // Lit segments are white and unlit ones grey 85 on a black background.
        const QColor white(255, 255, 255), unlit(85, 85, 85), black(0, 0, 0);
        QCOMPARE(colourAt(readout, {1, 1}), black);
        // Cell 2 holds the '1', lighting B and leaving A dark; cell 1 is blank padding, so its G
        // stays dark.
        QCOMPARE(colourAt(readout, segmentCentre(readout, 5, 2, segments::SegB)), white);
        QCOMPARE(colourAt(readout, segmentCentre(readout, 5, 2, segments::SegA)), unlit);
        QCOMPARE(colourAt(readout, segmentCentre(readout, 5, 1, segments::SegG)), unlit);
        const QRectF sign = segments::cellRects(readout.size(), 5)[0];
        // A minus lights only the sign's bar; its upper stroke lights for a plus.
        QCOMPARE(colourAt(readout, segments::signBar(sign).boundingRect().center()), white);
        const QPointF upright = segments::signUpperStroke(sign).boundingRect().center();
        QCOMPARE(colourAt(readout, upright), unlit);
        readout.setValue(1.0);
        QCOMPARE(colourAt(readout, upright), white);
        // 500 overflows the four digit cells, and the triangle drawn with true is lit in cell 3.
        readout.setValue(500.0);
        const QRectF cell = segments::cellRects(readout.size(), 5)[3];
        QCOMPARE(colourAt(readout, segments::overflowTriangle(cell, true).boundingRect().center()),
                 white);
    }

    // The exponent's letter lights the segments of an E and leaves the right side dark.
    void paintsTheExponentLetter() {
        RowReadout readout;
        readout.resize(200, 60);
        segments::Row row;
        // The row holds only a digit 1 and an exponent cell, laid out as two cells.
        row.cells = {segments::Cell{CellKind::Digit, 1}, segments::Cell{CellKind::Exponent, 0}};
        readout.show(row);
        const QColor white(255, 255, 255), unlit(85, 85, 85);
        for (const auto segment :
             {segments::SegA, segments::SegD, segments::SegE, segments::SegF, segments::SegG})
            QCOMPARE(colourAt(readout, segmentCentre(readout, 2, 1, segment)), white);
        for (const auto segment : {segments::SegB, segments::SegC})
            QCOMPARE(colourAt(readout, segmentCentre(readout, 2, 1, segment)), unlit);
    }

    void accessibleTextAndValue() {
        SevenSegmentReal real;
        real.setValue(-0.3);
        QAccessibleInterface* realAccess = accessibleOf(real);
        QVERIFY(realAccess);
        // The description is the row's text, while the value interface holds the exact double.
        QCOMPARE(realAccess->text(QAccessible::Description), u"-0.30"_s);
        QCOMPARE(realAccess->valueInterface()->currentValue().toDouble(), -0.3);
        real.setValue(123.4);
        QCOMPARE(realAccess->text(QAccessible::Description), u"dépassement"_s);

        SevenSegmentInteger integer;
        integer.setDigitCount(5);
        integer.setValue(4329);
        QCOMPARE(accessibleOf(integer)->text(QAccessible::Description), u"+4329"_s);
        QCOMPARE(accessibleOf(integer)->valueInterface()->currentValue().toInt(), 4329);

        SevenSegmentBinary bits;
        bits.setValue("11");
        QCOMPARE(accessibleOf(bits)->text(QAccessible::Description), u"0011"_s);
        // The bits 0011 are read as a binary number, giving 3.
        QCOMPARE(accessibleOf(bits)->valueInterface()->currentValue().toInt(), 3);
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed for the Q_OBJECT class in this file.
QTEST_MAIN(TestSevenSegment)
#include "test_seven_segment.moc"
