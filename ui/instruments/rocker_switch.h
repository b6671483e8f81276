#pragma once

// A two-position rocker switch. A click (left press and release on the switch,
// or Space while it has focus) first reports clicked(), then flips Active, so a
// handler of clicked() still reads the position from before the click.

#include <QString>
#include <QWidget>

#include "instrument_accessible.h"

class RockerSwitch : public QWidget, public AccessibleInstrument {
    Q_OBJECT
    Q_PROPERTY(bool Active READ isActive WRITE setActive NOTIFY activeChanged)
    // What the switch reads as to assistive technology in each position.
    Q_PROPERTY(QString activeDescription READ activeDescription WRITE setActiveDescription)
    Q_PROPERTY(QString inactiveDescription READ inactiveDescription WRITE setInactiveDescription)

public:
    explicit RockerSwitch(QWidget* parent = nullptr);

    bool isActive() const { return active_; }
    void setActive(bool active);

    QString activeDescription() const { return activeDescription_; }
    void setActiveDescription(const QString& text) { activeDescription_ = text; }
    QString inactiveDescription() const { return inactiveDescription_; }
    void setInactiveDescription(const QString& text) { inactiveDescription_ = text; }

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
    // The lever's "I" side is down when active: the equipment is on.
    QString activeDescription_ = QStringLiteral("marche");
    QString inactiveDescription_ = QStringLiteral("arrêt");
};
