#pragma once

// A two-position rocker switch. A click (left press and release on the switch,
// or Space while it has focus) first reports clicked(), then flips Active, so a
// handler of clicked() still reads the position from before the click.

#include <QWidget>

#include "instrument_accessible.h"

class RockerSwitch : public QWidget, public AccessibleInstrument {
    Q_OBJECT
    Q_PROPERTY(bool Active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    explicit RockerSwitch(QWidget* parent = nullptr);

    bool isActive() const { return active_; }
    void setActive(bool active);

    QSize sizeHint() const override { return {38, 73}; }
    QSize minimumSizeHint() const override { return {19, 36}; }

    QString accessibleText() const override;
    double accessibleValue() const override { return active_ ? 1.0 : 0.0; }

signals:
    void clicked();
    void activeChanged(bool active);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void click();

    bool active_ = false;
    bool pressed_ = false;
};
