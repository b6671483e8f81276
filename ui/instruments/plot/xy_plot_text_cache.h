#pragma once

// Laid-out texts kept from one static-layer rebuild to the next. The time
// plot's X range grows every tick, so its axes are redrawn ten times a
// second, but the labels read the same ("10000", "20000", ...) most of the
// time: shaping them once and drawing the prepared glyphs makes the rebuild
// several times cheaper.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

#include <vector>

class QPainter;
class QRect;

class XYPlotTextCache {
public:
    // Like QPainter::drawText(box, flags, text) with the painter's font, for
    // the horizontal and vertical alignment flags.
    void draw(QPainter& painter, const QRect& box, int flags, const QString& text);

private:
    struct FontTexts {
        QFont font;
        QHash<QString, QStaticText> texts;
    };
    QStaticText& prepared(const QFont& font, const QString& text);

    std::vector<FontTexts> fonts_;
};
