#pragma once

// The panel's small captions (knob scale labels, keypad keys): the panel's
// family (see panel_font.h) at the given pixel size.

#include <QFont>

QFont captionFont(int pixelSize);
