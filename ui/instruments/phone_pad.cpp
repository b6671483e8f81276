/*
 * Implements a twelve-key keypad whose visibility, captions and checked state are held in arrays
 * indexed by key code, while kCellKeys maps grid cells to codes. Three numberings meet here: the
 * key code, the cell (its grid position, row by row) and the accessible item (its rank among
 * visible keys). Geometry is recomputed from phonePadCells on every call. A click is emitted only
 * on release: either a mouse press and release on the same visible key, or Space, Return or Enter
 * pressed and released on the focused key.
 */
#include "phone_pad.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <cstdlib>

#include "caption_font.h"
#include "phone_pad_layout.h"

namespace {

// Row by row: 1 2 3 / 4 5 6 / 7 8 9 / * 0 #.
constexpr std::array<int, PhonePad::kKeyCount> kCellKeys{
    1, 2, 3, 4, 5, 6, 7, 8, 9, PhonePad::kStar, 0, PhonePad::kPound};

} // namespace

PhonePad::PhonePad(QWidget* parent) : QWidget(parent), captionFont_(captionFont(11)) {
    // Tab reaches the keys; a click does not move the focus, as on a real keypad.
    setFocusPolicy(Qt::TabFocus);
    // All keys start visible, each captioned with its own character.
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
    if (!visible && keyboardPressedKey_ == keyCode) keyboardPressedKey_ = -1;
    // Hiding the focused key sends the focus to the first visible key in cell order while the
    // keypad has focus; otherwise the focused key is cleared.
    if (!visible && focusedKey_ == keyCode) focusKey(hasFocus() ? visibleKeyFrom(-1, 1) : -1);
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

void PhonePad::setButtonChecked(int keyCode, bool checked) {
    if (!validKey(keyCode) || checked_[static_cast<size_t>(keyCode)] == checked) return;
    checked_[static_cast<size_t>(keyCode)] = checked;
    // Hidden keys have no accessible item, so only a visible key's change is announced, addressed
    // by its rank among the visible keys.
    if (QAccessible::isActive() && isButtonVisible(keyCode)) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(itemOfKey(keyCode));
        QAccessible::updateAccessibility(&event);
    }
}

bool PhonePad::isButtonChecked(int keyCode) const {
    return validKey(keyCode) && checked_[static_cast<size_t>(keyCode)];
}

QChar PhonePad::keyCharacter(int keyCode) {
    if (keyCode == kStar) return QLatin1Char('*');
    if (keyCode == kPound) return QLatin1Char('#');
    // Codes 0 to 9 print as their digit.
    return QLatin1Char(static_cast<char>('0' + keyCode));
}

int PhonePad::keyInCell(int cell) {
    return cell >= 0 && cell < kKeyCount ? kCellKeys[static_cast<size_t>(cell)] : -1;
}

QRect PhonePad::buttonRect(int keyCode) const {
    if (!validKey(keyCode)) return {};
    // The layout is recomputed from the current size and fractions on every call rather than
    // stored.
    const QVector<QRect> cells = phonePadCells(size(), outerMargin_, buttonSpacing_);
    for (int cell = 0; cell < kKeyCount; ++cell)
        if (kCellKeys[static_cast<size_t>(cell)] == keyCode) return cells[cell];
    return {};
}

int PhonePad::keyAt(QPoint point) const {
    const QVector<QRect> cells = phonePadCells(size(), outerMargin_, buttonSpacing_);
    for (int cell = 0; cell < kKeyCount; ++cell) {
        const int key = kCellKeys[static_cast<size_t>(cell)];
        // Hidden keys are never hit; gaps and margins give -1.
        if (isButtonVisible(key) && cells[cell].contains(point)) return key;
    }
    return -1;
}

QString PhonePad::accessibleText() const {
    QStringList shown;
    // Captions of the visible keys in cell order; by default "1 2 3 4 5 6 7 8 9 * 0 #".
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

int PhonePad::accessibleItemCount() const {
    // The item count is the visible-key count, so the items are exactly the visible keys.
    return static_cast<int>(accessibleValue());
}

QString PhonePad::accessibleItemName(int item) const {
    // Names are indexed by cell, not by item, so a name stays with its button when others are
    // hidden: with 2 hidden, item 1 is key 3 in cell 2 and takes name 2.
    return AccessibleInstrument::accessibleItemName(cellOf(keyOfItem(item)));
}

QString PhonePad::accessibleItemText(int item) const {
    const int key = keyOfItem(item);
    return isButtonVisible(key) ? captions_[static_cast<size_t>(key)] : QString();
}

QAccessible::State PhonePad::accessibleItemState(int item) const {
    const int key = keyOfItem(item);
    QAccessible::State state;
    state.focusable = true;
    state.focused = hasFocus() && key == focusedKey_;
    state.checkable = true;
    state.checked = isButtonChecked(key);
    // Pressed covers both a mouse press and a keyboard press.
    state.pressed = key == sunkenKey() || key == keyboardPressedKey_;
    return state;
}

int PhonePad::cellOf(int keyCode) const {
    for (int cell = 0; cell < kKeyCount; ++cell)
        if (kCellKeys[static_cast<size_t>(cell)] == keyCode) return cell;
    return -1;
}

int PhonePad::keyOfItem(int item) const {
    int seen = -1;
    for (int key : kCellKeys)
        if (isButtonVisible(key) && ++seen == item) return key;
    return -1;
}

int PhonePad::itemOfKey(int keyCode) const {
    int item = -1;
    for (int key : kCellKeys) {
        if (isButtonVisible(key)) ++item;
        // The visible keys up to and including this one set its rank; a hidden key has none.
        if (key == keyCode) return isButtonVisible(key) ? item : -1;
    }
    return -1;
}

int PhonePad::visibleKeyFrom(int fromCell, int steps) const {
    const int direction = steps < 0 ? -1 : 1;
    int cell = fromCell;
    // Hidden cells are passed over without counting. Starting at -1 and stepping +1 finds the
    // first visible key, starting at kKeyCount and stepping -1 finds the last, and running off
    // either end gives -1 with no wrapping.
    for (int remaining = std::abs(steps); remaining > 0;) {
        cell += direction;
        if (cell < 0 || cell >= kKeyCount) return -1;
        if (isButtonVisible(keyInCell(cell))) --remaining;
    }
    return keyInCell(cell);
}

void PhonePad::focusKey(int keyCode) {
    if (keyCode == focusedKey_) return;
    if (focusedKey_ >= 0) update(buttonRect(focusedKey_));
    focusedKey_ = keyCode;
    // A keyboard press does not follow the focus, so releasing Space after a move clicks nothing.
    keyboardPressedKey_ = -1;
    if (focusedKey_ < 0) return;
    update(buttonRect(focusedKey_));
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(itemOfKey(focusedKey_));
        QAccessible::updateAccessibility(&event);
    }
}

void PhonePad::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const int first = visibleKeyFrom(-1, 1);
    const int last = visibleKeyFrom(kKeyCount, -1);
    // Backtab enters at the last visible key, and Tab, or having no visible focused key, enters at
    // the first; any other reason keeps the previous key.
    if (event->reason() == Qt::BacktabFocusReason)
        focusKey(last);
    else if (event->reason() == Qt::TabFocusReason || !isButtonVisible(focusedKey_))
        focusKey(first);
    else
        update(buttonRect(focusedKey_));
    // Announces the focused key to accessibility clients in every branch, including when the key
    // did not change.
    if (focusedKey_ >= 0 && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(itemOfKey(focusedKey_));
        QAccessible::updateAccessibility(&focus);
    }
}

void PhonePad::focusOutEvent(QFocusEvent* event) {
    // Dropping the keyboard press means a release after focus is lost does not click.
    keyboardPressedKey_ = -1;
    if (focusedKey_ >= 0) update(buttonRect(focusedKey_));
    QWidget::focusOutEvent(event);
}

bool PhonePad::focusNextPrevChild(bool next) {
    // Tab steps through the keys before it leaves the keypad.
    const int key = hasFocus() ? visibleKeyFrom(cellOf(focusedKey_), next ? 1 : -1) : -1;
    if (key >= 0) {
        focusKey(key);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void PhonePad::keyPressEvent(QKeyEvent* event) {
    const int cell = cellOf(focusedKey_);
    int moveTo = -1;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Autorepeat is ignored; the click itself comes on release.
        if (focusedKey_ >= 0 && !event->isAutoRepeat()) {
            keyboardPressedKey_ = focusedKey_;
            update(buttonRect(focusedKey_));
        }
        return;
    case Qt::Key_Left:
        moveTo = visibleKeyFrom(cell, -1);
        break;
    case Qt::Key_Right:
        // With no key focused the cell is -1, so Right reaches the first visible key while Left
        // finds none.
        moveTo = visibleKeyFrom(cell, 1);
        break;
    case Qt::Key_Up:
        // Up and Down jump a whole row and do not skip hidden keys: the move is dropped when the
        // key above or below is hidden.
        moveTo = cell >= kPhonePadColumns ? keyInCell(cell - kPhonePadColumns) : -1;
        break;
    case Qt::Key_Down:
        moveTo = cell >= 0 && cell + kPhonePadColumns < kKeyCount
                     ? keyInCell(cell + kPhonePadColumns)
                     : -1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (isButtonVisible(moveTo)) focusKey(moveTo);
}

void PhonePad::keyReleaseEvent(QKeyEvent* event) {
    const bool clickKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter;
    // A release with no matching keypad press, such as one after the focus moved, goes to the base
    // class.
    if (!clickKey || event->isAutoRepeat() || keyboardPressedKey_ < 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    const int key = keyboardPressedKey_;
    keyboardPressedKey_ = -1;
    update(buttonRect(key));
    emit keyClick(key, keyCharacter(key));
}

void PhonePad::mousePressEvent(QMouseEvent* event) {
    // A press off every visible key leaves pressedKey_ at -1, so the moves and release that follow
    // are ignored.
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
    // Clicks only when released over the pressed key, so dragging off cancels the click; the state
    // is reset either way.
    if (keyAt(event->position().toPoint()) == key) emit keyClick(key, keyCharacter(key));
}
