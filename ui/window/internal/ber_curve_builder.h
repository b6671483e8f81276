#pragma once

#include "ber_curve_controls.h"

class QWidget;

// Creates the controls of "Courbe TEB" in `window`'s Qt layouts, each with its
// stable objectName and its caption, which is also its accessible name.
BerCurveControls buildBerCurveControls(QWidget* window);

// The measured points and the exact curve on the plot; the curves kept for
// comparison follow, oldest first.
inline constexpr int kBerMeasuredChannel = 0;
inline constexpr int kBerTheoryChannel = 1;
inline constexpr int kBerFirstKeptChannel = 2;
// The progress bar's range.
inline constexpr int kBerProgressSteps = 1000;
