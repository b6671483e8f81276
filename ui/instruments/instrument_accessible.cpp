/*
 * Supplies accessibility for widgets that implement AccessibleInstrument through a factory
 * installed once. The widget's interface reports the instrument's text and value. It exposes one
 * child per item, and these children are registered lazily with QAccessible and held by id. Each
 * item interface stores only its owner and index, and asks the owner's instrument for role, state,
 * text, rect and value each time it is queried. The item list is rebuilt whenever the instrument's
 * item count differs from the number held. The notify functions send events only while
 * accessibility is active.
 */
#include "instrument_accessible.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QWidget>

namespace {

AccessibleInstrument* instrumentOf(QObject* object) {
    return dynamic_cast<AccessibleInstrument*>(object);
}

// One item of an instrument (an LED, a bar, a key), read through its owner.
class AccessibleItem : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    AccessibleItem(QWidget* owner, int index) : owner_(owner), index_(index) {}

    bool isValid() const override { return owner_ != nullptr; }
    // Items have no QObject of their own; they exist only as accessible interfaces.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override {
        return instrumentOf(owner_)->accessibleItemRole(index_);
    }
    QAccessible::State state() const override {
        return instrumentOf(owner_)->accessibleItemState(index_);
    }

    QString text(QAccessible::Text t) const override {
        const AccessibleInstrument* instrument = instrumentOf(owner_);
        switch (t) {
        case QAccessible::Name: return instrument->accessibleItemName(index_);
        case QAccessible::Description:
        case QAccessible::Value: return instrument->accessibleItemText(index_);
        default: return {};
        }
    }

    QRect rect() const override {
        const QRect local = instrumentOf(owner_)->accessibleItemRect(index_);
        // The item's rect is local to the owner, so only its corner is mapped to screen
        // coordinates.
        return QRect(owner_->mapToGlobal(local.topLeft()), local.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : nullptr;
    }

    QVariant currentValue() const override {
        return instrumentOf(owner_)->accessibleItemValue(index_);
    }
    // The value interface is read-only: writes are ignored, and no range or step is reported.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    QWidget* owner_;
    int index_;
};

class AccessibleInstrumentWidget : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleInstrumentWidget(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Indicator) {}
    ~AccessibleInstrumentWidget() override { releaseItems(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description || t == QAccessible::Value)
            return instrument()->accessibleText();
        // An unnamed instrument falls back to its objectName, so it is never announced blank when
        // it has one.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->objectName();
        return QAccessibleWidget::text(t);
    }

    // The instrument's own items first, then its real child widgets (a
    // plot's toolbar buttons), so a screen reader reaches both.
    int childCount() const override {
        syncItems();
        return static_cast<int>(items_.size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        const int items = itemCount();
        if (index < 0 || index >= childCount())
            return nullptr;
        // Real child widgets come after the items. For example, with 8 items, index 9 maps to
        // QAccessibleWidget::child(1).
        if (index >= items) return QAccessibleWidget::child(index - items);
        return QAccessible::accessibleInterface(items_[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int items = itemCount();
        for (int i = 0; i < items; ++i)
            if (QAccessible::accessibleInterface(items_[static_cast<size_t>(i)]) == child)
                return i;
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        // A widget child's index is offset by the item count, mirroring child().
        return widgetIndex < 0 ? -1 : items + widgetIndex;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return instrument()->accessibleValue(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    AccessibleInstrument* instrument() const { return instrumentOf(widget()); }
    int itemCount() const {
        syncItems();
        return static_cast<int>(items_.size());
    }

    // Items follow the widget's current grid: a matrix resized after the
    // interface was created gets a fresh list of children.
    void syncItems() const {
        const int count = instrument()->accessibleItemCount();
        // Only the count is compared. Items keep no state beyond their index, so the same ids stay
        // valid while the count holds.
        if (count == static_cast<int>(items_.size()))
            return;
        // All old ids are deleted before new items are registered, so each index has exactly one
        // live item.
        releaseItems();
        for (int i = 0; i < count; ++i)
            items_.push_back(
                QAccessible::registerAccessibleInterface(new AccessibleItem(widget(), i)));
    }
    void releaseItems() const {
        for (QAccessible::Id id : items_)
            QAccessible::deleteAccessibleInterface(id);
        items_.clear();
    }

    // It is mutable because childCount and child are const but must resync the list.
    mutable std::vector<QAccessible::Id> items_;
};

QAccessibleInterface* instrumentFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Returning nullptr for other objects leaves them to Qt's other factories.
    if (widget && instrumentOf(object))
        return new AccessibleInstrumentWidget(widget);
    return nullptr;
}

} // namespace

void AccessibleInstrument::notifyAccessibleValueChanged(QWidget* widget, double value) {
    // Skips building the event when no assistive client is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(widget, value);
    QAccessible::updateAccessibility(&event);
}

void AccessibleInstrument::notifyAccessibleDescriptionChanged(QWidget* widget) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void installInstrumentAccessibility() {
    // The static flag ensures that repeated calls register the factory only once.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(instrumentFactory);
        installed = true;
    }
}
