// How the keypad looks: raised buttons with a two-step bevel, sunken while
// pressed, captions centred. Drawn pixel by pixel, without antialiasing, so
// each button covers exactly its cell.

#include <QPainter>

#include <QtMath>

#include "bevel.h"
#include "display_scale.h"
#include "phone_pad.h"

namespace {

const QColor kLight(255, 255, 255);
const QColor kMidlight(227, 227, 227);
const QColor kShadow(160, 160, 160);
const QColor kDark(64, 64, 64);

} // namespace

void PhonePad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font = captionFont_;
    const qreal scale = displayScale(this);
    // At any scale but 1 the caption font's pixel size is scaled and floored, never below 1: an
    // 11-pixel caption at scale 1.5 is drawn at 16 pixels.
    if (scale != 1.0) font.setPixelSize(qMax(1, qFloor(captionFont_.pixelSize() * scale)));
    painter.setFont(font);
    for (int key = 0; key < kKeyCount; ++key)
        if (isButtonVisible(key)) paintButton(painter, key);
}

void PhonePad::paintButton(QPainter& painter, int keyCode) const {
    const QRect r = buttonRect(keyCode);
    if (r.isEmpty()) return;
    // Sunken while the pointer holds the button and is still over it, or while Space or Enter
    // holds it as the focused key.
    const bool sunken = sunkenKey() == keyCode || keyboardPressedKey_ == keyCode;
    painter.fillRect(r, palette().color(QPalette::Button));
    // Sunken swaps the colours of each bevel pair, so the lit and shaded edges trade places.
    if (sunken)
        drawBevelRings(painter, r, {{kDark, kLight}, {kShadow, kMidlight}});
    else
        drawBevelRings(painter, r, {{kLight, kDark}, {kMidlight, kShadow}});

    painter.setPen(palette().color(QPalette::ButtonText));
    // While sunken, the caption moves one pixel right and down with the pressed face.
    const QRect text = sunken ? r.translated(1, 1) : r;
    painter.drawText(text, Qt::AlignCenter, captions_[static_cast<size_t>(keyCode)]);

    // The dotted frame shows only while the pad has focus; drawn without antialiasing, it stands
    // three pixels inside the cell on every side.
    if (hasFocus() && keyCode == focusedKey_) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(3, 3, -4, -4));
    }
}
