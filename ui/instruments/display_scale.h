#pragma once

// A panel shown larger or smaller than designed tells its instruments by how
// much, so that what they draw in fixed pixels (a knob's radius, caption
// fonts, LED squares) keeps its proportion to the rest. 1 at the designed size.

#include <QtGlobal>

class QWidget;

// The scale set on the widget or its nearest ancestor that has one; 1 when none.
qreal displayScale(const QWidget* widget);
void setDisplayScale(QWidget* widget, qreal scale);
