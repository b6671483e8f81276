#include "phone_pad.h"

#include <QMouseEvent>
#include <QStringList>

#include "caption_font.h"
#include "phone_pad_layout.h"

namespace {

// Row by row: 1 2 3 / 4 5 6 / 7 8 9 / * 0 #.
constexpr std::array<int, PhonePad::kKeyCount> kCellKeys{
    1, 2, 3, 4, 5, 6, 7, 8, 9, PhonePad::kStar, 0, PhonePad::kPound};

} // namespace

PhonePad::PhonePad(QWidget* parent) : QWidget(parent), captionFont_(captionFont(11)) {
    setFocusPolicy(Qt::NoFocus);
    visible_.fill(true);
    for (int key = 0; key < kKeyCount; ++key)
        captions_[static_cast<size_t>(key)] = keyCharacter(key);
}

void PhonePad::setOuterMargin(double fraction) {
    outerMargin_ = fraction;
    update();
}

void PhonePad::setButtonSpacing(double fraction) {
    buttonSpacing_ = fraction;
    update();
}

void PhonePad::setButtonVisible(int keyCode, bool visible) {
    if (!validKey(keyCode)) return;
    visible_[static_cast<size_t>(keyCode)] = visible;
    if (!visible && pressedKey_ == keyCode)
        pressedKey_ = -1; // a press on a vanished button can no longer click
    update(buttonRect(keyCode));
}

bool PhonePad::isButtonVisible(int keyCode) const {
    return validKey(keyCode) && visible_[static_cast<size_t>(keyCode)];
}

void PhonePad::setButtonCaption(int keyCode, const QString& caption) {
    if (!validKey(keyCode)) return;
    captions_[static_cast<size_t>(keyCode)] = caption;
    update(buttonRect(keyCode));
}

QString PhonePad::buttonCaption(int keyCode) const {
    return validKey(keyCode) ? captions_[static_cast<size_t>(keyCode)] : QString();
}

QChar PhonePad::keyCharacter(int keyCode) {
    if (keyCode == kStar) return QLatin1Char('*');
    if (keyCode == kPound) return QLatin1Char('#');
    return QLatin1Char(static_cast<char>('0' + keyCode));
}

int PhonePad::keyInCell(int cell) {
    return cell >= 0 && cell < kKeyCount ? kCellKeys[static_cast<size_t>(cell)] : -1;
}

QRect PhonePad::buttonRect(int keyCode) const {
    if (!validKey(keyCode)) return {};
    const QVector<QRect> cells = phonePadCells(size(), outerMargin_, buttonSpacing_);
    for (int cell = 0; cell < kKeyCount; ++cell)
        if (kCellKeys[static_cast<size_t>(cell)] == keyCode) return cells[cell];
    return {};
}

int PhonePad::keyAt(QPoint point) const {
    const QVector<QRect> cells = phonePadCells(size(), outerMargin_, buttonSpacing_);
    for (int cell = 0; cell < kKeyCount; ++cell) {
        const int key = kCellKeys[static_cast<size_t>(cell)];
        if (isButtonVisible(key) && cells[cell].contains(point)) return key;
    }
    return -1;
}

QString PhonePad::accessibleText() const {
    QStringList shown;
    for (int key : kCellKeys)
        if (isButtonVisible(key)) shown << captions_[static_cast<size_t>(key)];
    return shown.join(QLatin1Char(' '));
}

double PhonePad::accessibleValue() const {
    int count = 0;
    for (bool visible : visible_)
        count += visible ? 1 : 0;
    return count;
}

QString PhonePad::accessibleItemText(int item) const {
    const int key = keyInCell(item);
    return isButtonVisible(key) ? captions_[static_cast<size_t>(key)] : QString();
}

void PhonePad::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressedKey_ = keyAt(event->position().toPoint());
    pointerOnPressed_ = pressedKey_ >= 0;
    if (pressedKey_ >= 0) update(buttonRect(pressedKey_));
}

void PhonePad::mouseMoveEvent(QMouseEvent* event) {
    if (pressedKey_ < 0) return;
    // Like any push button: sunken only while the pointer stays on it.
    const bool on = buttonRect(pressedKey_).contains(event->position().toPoint());
    if (on != pointerOnPressed_) {
        pointerOnPressed_ = on;
        update(buttonRect(pressedKey_));
    }
}

void PhonePad::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressedKey_ < 0) return;
    const int key = pressedKey_;
    pressedKey_ = -1;
    pointerOnPressed_ = false;
    update(buttonRect(key));
    if (keyAt(event->position().toPoint()) == key) emit keyClick(key, keyCharacter(key));
}
