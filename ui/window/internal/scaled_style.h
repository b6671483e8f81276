#pragma once

// The application's style, with the few sizes a style keeps in fixed pixels
// (check box and radio button indicators, their label gaps, layout spacing,
// a combo box's arrow button) following the display scale of a scaled window (display_scale.h). At scale
// 1 it is the plain style.

#include <QProxyStyle>

class ScaledStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
};
