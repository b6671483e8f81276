#pragma once

// The panel's small captions (knob scale labels, keypad keys) are set in Tahoma.
// The program registers a Tahoma file at start-up when one is installed; where
// none is, the application font stands in, at the same pixel size.

#include <QFont>

QFont captionFont(int pixelSize);
