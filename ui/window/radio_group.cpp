/*
 * Builds exclusive radio buttons whose group ids are their list positions, so the checked id
 * doubles as the item index.
 */
#include "radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    // Narrow margins: "séquence binaire constante" needs nearly the full width.
    layout->setContentsMargins(4, 2, 0, 2);
    // Only the newly checked button reports. The uncheck of the previous button is ignored, so
    // each choice emits exactly once.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit itemIndexChanged(id);
    });
}

void RadioGroup::setItems(const QStringList& captions) {
    // Every old button is removed and deleted before the new captions are added. Afterwards
    // nothing is checked, and itemIndex reads -1 until setItemIndex is called.
    for (QAbstractButton* old : buttons_->buttons()) {
        buttons_->removeButton(old);
        delete old;
    }
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], this);
        button->setObjectName(objectName() + QStringLiteral("Item%1").arg(i));
        buttons_->addButton(button, i);
        layout()->addWidget(button);
    }
}

int RadioGroup::itemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    // An index with no button, such as -1 or one past the end, changes nothing.
    if (QAbstractButton* button = buttons_->button(index)) button->setChecked(true);
}
