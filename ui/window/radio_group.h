#pragma once

// A captioned group of exclusive radio buttons chosen by index, the way the
// tick reads the source choice.

#include <QGroupBox>
#include <QStringList>

#include "cofdm/controls.h"

class QButtonGroup;

class RadioGroup : public QGroupBox, public cofdm::IRadioGroup {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& captions);
    int itemIndex() const; // -1 while nothing is checked
    void setItemIndex(int index);

    int ItemIndex() const override { return itemIndex(); }

signals:
    void itemIndexChanged(int index);

private:
    QButtonGroup* buttons_;
};
