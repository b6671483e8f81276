#pragma once

// A grid of square LEDs, lime when active and dark green when not, each with a
// small glint near its top left corner. The grid is centred in the widget;
// every LED starts inactive. Clicks pass through untouched: the LEDs only
// report, the keypad next to them does the switching.

#include "instrument_accessible.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QPainter;

class LedMatrix : public QWidget, public AccessibleInstrument {
    Q_OBJECT
    Q_PROPERTY(int ColCount READ colCount WRITE setColCount)
    Q_PROPERTY(int RowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int IndicatorWidth READ indicatorWidth WRITE setIndicatorWidth)
    Q_PROPERTY(int IndicatorHeight READ indicatorHeight WRITE setIndicatorHeight)
    Q_PROPERTY(int SpacingHorizontal READ spacingHorizontal WRITE setSpacingHorizontal)
    Q_PROPERTY(int spacingVertical READ spacingVertical WRITE setSpacingVertical)
    Q_PROPERTY(QColor activeColor READ activeColor WRITE setActiveColor)
    Q_PROPERTY(QColor inactiveColor READ inactiveColor WRITE setInactiveColor)

public:
    explicit LedMatrix(QWidget* parent = nullptr);

    int colCount() const { return cols_; }
    void setColCount(int count);
    int rowCount() const { return rows_; }
    void setRowCount(int count);
    int indicatorWidth() const { return indicatorWidth_; }
    void setIndicatorWidth(int pixels);
    int indicatorHeight() const { return indicatorHeight_; }
    void setIndicatorHeight(int pixels);
    int spacingHorizontal() const { return spacingH_; }
    void setSpacingHorizontal(int pixels);
    int spacingVertical() const { return spacingV_; }
    void setSpacingVertical(int pixels);
    QColor activeColor() const { return activeColor_; }
    void setActiveColor(const QColor& color);
    QColor inactiveColor() const { return inactiveColor_; }
    void setInactiveColor(const QColor& color);

    // Indices outside the grid are ignored (setter) or read as inactive.
    void setIndicatorActive(int row, int col, bool active);
    bool indicatorActive(int row, int col) const;

    int activeCount() const;

    // The square the LED is painted in, in widget coordinates.
    QRect indicatorRect(int row, int col) const;

    // "3 allumés sur 8"; the value is the number of lit LEDs.
    QString accessibleText() const override;
    double accessibleValue() const override { return activeCount(); }
    // Items row by row: "allumé" / "éteint", 1 / 0.
    int accessibleItemCount() const override { return rows_ * cols_; }
    QString accessibleItemText(int index) const override;
    double accessibleItemValue(int index) const override;
    QRect accessibleItemRect(int index) const override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void resizeGrid(int rows, int cols);
    void relayout();
    bool contains(int row, int col) const;
    void paintLed(QPainter& painter, const QRect& square, bool active) const;

    int cols_ = 8;
    int rows_ = 1;
    int indicatorWidth_ = 12;
    int indicatorHeight_ = 12;
    int spacingH_ = 8;
    int spacingV_ = 8;
    QColor activeColor_{0, 255, 0};
    QColor inactiveColor_{0, 85, 0};
    QList<bool> active_; // row-major
};
