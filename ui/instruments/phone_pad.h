#pragma once

// A telephone keypad: twelve buttons 1 2 3 / 4 5 6 / 7 8 9 / * 0 #. A left
// press and release over the same visible button reports keyClick once, with
// the button's own code and character whatever its caption says. Hidden
// buttons keep their cell, empty. The keypad takes no keyboard focus.

#include <QChar>
#include <QFont>
#include <QString>
#include <QWidget>
#include <array>

#include "instrument_accessible.h"

class PhonePad : public QWidget, public AccessibleInstrument {
    Q_OBJECT
    Q_PROPERTY(double OuterMargin READ outerMargin WRITE setOuterMargin)
    Q_PROPERTY(double ButtonSpacing READ buttonSpacing WRITE setButtonSpacing)

public:
    static constexpr int kKeyCount = 12;
    static constexpr int kStar = 10;  // key code of "*"
    static constexpr int kPound = 11; // key code of "#"

    explicit PhonePad(QWidget* parent = nullptr);

    double outerMargin() const { return outerMargin_; }
    void setOuterMargin(double fraction);
    double buttonSpacing() const { return buttonSpacing_; }
    void setButtonSpacing(double fraction);

    void setButtonVisible(int keyCode, bool visible);
    bool isButtonVisible(int keyCode) const;
    void setButtonCaption(int keyCode, const QString& caption);
    QString buttonCaption(int keyCode) const;

    // The character a key reports: '0'..'9', '*' or '#'.
    static QChar keyCharacter(int keyCode);
    // The key shown in a cell, cells counted row by row from the top left.
    static int keyInCell(int cell);
    // The button's cell in widget coordinates (also for a hidden button).
    QRect buttonRect(int keyCode) const;
    // The visible button under a point, or -1.
    int keyAt(QPoint point) const;
    // The key held down with the pointer over it (drawn sunken), or -1.
    int sunkenKey() const { return pointerOnPressed_ ? pressedKey_ : -1; }

    QSize sizeHint() const override { return {90, 121}; }
    QSize minimumSizeHint() const override { return {45, 60}; }

    // The pad reads as its visible captions; its items are the buttons, cell order.
    QString accessibleText() const override;
    double accessibleValue() const override;
    int accessibleItemCount() const override { return kKeyCount; }
    QString accessibleItemText(int item) const override;
    double accessibleItemValue(int item) const override { return keyInCell(item); }
    QRect accessibleItemRect(int item) const override { return buttonRect(keyInCell(item)); }

signals:
    void keyClick(int keyCode, QChar character);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static bool validKey(int keyCode) { return keyCode >= 0 && keyCode < kKeyCount; }
    void paintButton(QPainter& painter, int keyCode) const;

    double outerMargin_ = 0.05;
    double buttonSpacing_ = 0.1;
    std::array<bool, kKeyCount> visible_{};
    std::array<QString, kKeyCount> captions_;
    int pressedKey_ = -1;
    bool pointerOnPressed_ = false;
    QFont captionFont_;
};
