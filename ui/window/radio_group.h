#pragma once

// A captioned group of exclusive radio buttons chosen by index, the way the
// tick reads the source choice.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& captions);
    int itemIndex() const; // -1 while nothing is checked
    void setItemIndex(int index);

signals:
    void itemIndexChanged(int index);

private:
    QButtonGroup* buttons_;
};
