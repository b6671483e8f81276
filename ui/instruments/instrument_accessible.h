#pragma once

// Lets assistive technology (screen readers, UI automation over AT-SPI) read
// what an instrument shows. A widget opts in by also deriving from
// AccessibleInstrument; installInstrumentAccessibility() then gives every such
// widget an accessible interface whose description is the shown text and whose
// value interface carries the number. Items (LEDs of a matrix, bars of a bar
// display, keypad buttons) appear as children with their own text and value.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

class AccessibleInstrument {
public:
    virtual ~AccessibleInstrument() = default;

    // The text the operator sees ("0.30", "dépassement", ...) and its number.
    virtual QString accessibleText() const = 0;
    virtual double accessibleValue() const = 0;

    // Items shown inside the widget; none by default. Items are indicators
    // unless the widget says otherwise.
    virtual int accessibleItemCount() const { return 0; }
    virtual QString accessibleItemText(int) const { return {}; }
    virtual double accessibleItemValue(int) const { return 0.0; }
    virtual QRect accessibleItemRect(int) const { return {}; } // widget coordinates
    virtual QAccessible::Role accessibleItemRole(int) const { return QAccessible::Indicator; }
    virtual QAccessible::State accessibleItemState(int) const { return {}; }

    // Names given to the items by the window ("Voyant porteuse 1", ...).
    void setAccessibleItemNames(const QStringList& names) { itemNames_ = names; }
    virtual QString accessibleItemName(int index) const { return itemNames_.value(index); }

protected:
    // Call after the shown value changed, so clients hear about it.
    static void notifyAccessibleValueChanged(QWidget* widget, double value);
    // Call after the shown text changed without the value changing with it.
    static void notifyAccessibleDescriptionChanged(QWidget* widget);

private:
    QStringList itemNames_;
};

// Installs the factory once; call before the first instrument is shown.
void installInstrumentAccessibility();
