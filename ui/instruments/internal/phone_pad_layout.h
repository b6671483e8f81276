#pragma once

// Where the keypad's cells go. The pitch of the tighter axis (size / cells)
// sets the gap between buttons (ButtonSpacing x pitch) and the outer margin
// (OuterMargin x pitch on each side), both snapped to whole pixels. Buttons then
// share what is left along each axis, rounded up to whole pixels: the margin
// gives up the odd pixels, so the buttons fill the pad. The grid is centred.
// For 90 x 121 this gives buttons of 27 x 28 with 3-pixel gaps.

#include <QRect>
#include <QSize>
#include <QVector>

inline constexpr int kPhonePadColumns = 3;
inline constexpr int kPhonePadRows = 4;

// The twelve cells, row by row from the top left.
QVector<QRect> phonePadCells(QSize size, double outerMargin, double buttonSpacing);
