#pragma once

// A telephone keypad: twelve buttons 1 2 3 / 4 5 6 / 7 8 9 / * 0 #. A left
// press and release over the same visible button reports keyClick once, with
// the button's own code and character whatever its caption says. Hidden
// buttons keep their cell, empty. Tab walks through the visible buttons one by
// one (the focused one shows a dotted frame), arrows move between them, and
// Space or Enter clicks the focused one; a mouse click takes no focus.

#include <QAccessible>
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
    // Whether what a button switches is on, for assistive technology: the
    // buttons then read as checkable, checked or not. Drawn the same either way.
    void setButtonChecked(int keyCode, bool checked);
    bool isButtonChecked(int keyCode) const;
    // The button the keyboard acts on, or -1.
    int focusedKey() const { return focusedKey_; }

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

    // The pad reads as its visible captions; its items are the visible
    // buttons in cell order, named by cell (names come one per cell).
    QString accessibleText() const override;
    double accessibleValue() const override;
    int accessibleItemCount() const override;
    QString accessibleItemName(int item) const override;
    QString accessibleItemText(int item) const override;
    double accessibleItemValue(int item) const override { return keyOfItem(item); }
    QRect accessibleItemRect(int item) const override { return buttonRect(keyOfItem(item)); }
    QAccessible::Role accessibleItemRole(int) const override { return QAccessible::Button; }
    QAccessible::State accessibleItemState(int item) const override;

signals:
    void keyClick(int keyCode, QChar character);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static bool validKey(int keyCode) { return keyCode >= 0 && keyCode < kKeyCount; }
    void paintButton(QPainter& painter, int keyCode) const;
    // The visible key `steps` cells away from `fromCell` (-1: before the
    // first), skipping hidden ones; -1 when there is none.
    int visibleKeyFrom(int fromCell, int steps) const;
    int cellOf(int keyCode) const;
    int keyOfItem(int item) const;
    int itemOfKey(int keyCode) const; // -1 for a hidden key
    void focusKey(int keyCode);

    double outerMargin_ = 0.05;
    double buttonSpacing_ = 0.1;
    std::array<bool, kKeyCount> visible_{};
    std::array<QString, kKeyCount> captions_;
    std::array<bool, kKeyCount> checked_{};
    int focusedKey_ = -1;
    int keyboardPressedKey_ = -1; // the focused key while Space or Enter is held, or -1
    int pressedKey_ = -1;
    bool pointerOnPressed_ = false;
    QFont captionFont_;
};
