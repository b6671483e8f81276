#pragma once

// Bevelled edges in the classic two-tone style: light on the top and left and
// dark on the bottom and right for a raised edge, the other way round for a
// lowered one. A two-pixel edge adds a second, deeper tone inside.

#include <QColor>
#include <QRect>

class QPainter;

namespace bars {

enum class Bevel { None, Lowered, Raised };

inline const QColor kFaceColor(240, 240, 240);

// Draws `width` rings inward from the edge of `outer`.
void drawBevel(QPainter& painter, const QRect& outer, Bevel style, int width);

} // namespace bars
