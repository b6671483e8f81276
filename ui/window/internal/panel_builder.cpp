/*
 * Turns a table of rows into a window's widgets. For each row in order, it finds the parent by
 * name among the rows built earlier, parses the settings, creates the widget of the row's kind,
 * names it, applies the remaining settings as Qt properties, sets an accessible name, places the
 * widget and passes it to the row's bind function, which fills PanelControls. A parent row must
 * therefore come before its children. Any malformed row throws std::logic_error naming the
 * control, so a table mistake shows the first time the panel is built.
 */
#include "panel_builder.h"

#include <stdexcept>
#include <utility>

#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>

#include "bar_spectrum.h"
#include "instrument_settings.h"
#include "led_matrix.h"
#include "pattern_selector.h"
#include "phone_pad.h"
#include "radio_group.h"
#include "rocker_switch.h"
#include "rotary_knob.h"
#include "seven_segment_binary.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"
#include "xy_plot.h"

namespace {

[[noreturn]] void refuse(const ControlRow& row, const QString& why) {
    throw std::logic_error(
        QStringLiteral("Contrôle %1 : %2").arg(QString::fromUtf8(row.name), why).toStdString());
}

// Splits on ';' and keeps the order: "max=10;value=5" gives (max, 10) then (value, 5). Empty items
// are skipped. An item with no '=', or one that starts with '=', is refused. Only the first '='
// splits, so a value may contain more of them.
Settings parseSettings(const ControlRow& row) {
    Settings settings;
    const QString text = QString::fromUtf8(row.settings);
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals <= 0) refuse(row, QStringLiteral("réglage illisible « %1 »").arg(item));
        settings.append({item.left(equals), item.mid(equals + 1)});
    }
    return settings;
}

QFrame* createPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// Kind-specific settings are taken out of `settings` here, before applyProperties sees the rest. A
// kind with no case in the switch reaches the refusal at the end.
QWidget* createControl(const ControlRow& row, QWidget* parent, Settings& settings) {
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ControlKind::Panel:
        return createPanel(parent);
    case ControlKind::Label:
        return new QLabel(text, parent);
    case ControlKind::Selector: {
        auto* box = new QComboBox(parent);
        configureSelector(box, text);
        return box;
    }
    case ControlKind::RadioGroup: {
        auto* group = new RadioGroup(parent);
        group->setTitle(text);
        // Named here, ahead of buildPanel's own naming, so the name is already in place when
        // setItems makes the buttons.
        group->setObjectName(QString::fromUtf8(row.name)); // names its buttons
        // items=a|b|c gives three buttons, in that order.
        group->setItems(takeSetting(settings, QStringLiteral("items")).split(QLatin1Char('|')));
        return group;
    }
    case ControlKind::RealReadout:
        return new SevenSegmentReal(parent);
    case ControlKind::IntegerReadout:
        return new SevenSegmentInteger(parent);
    case ControlKind::BitReadout:
        return new SevenSegmentBinary(parent);
    case ControlKind::Knob:
        return new RotaryKnob(parent);
    case ControlKind::BarDisplay: {
        auto* bars = new BarSpectrum(parent);
        configureBars(*bars, settings);
        return bars;
    }
    case ControlKind::RockerSwitch:
        return new RockerSwitch(parent);
    case ControlKind::Keypad: {
        auto* pad = new PhonePad(parent);
        configureKeypad(*pad, settings);
        return pad;
    }
    case ControlKind::LedMatrix:
        return new LedMatrix(parent);
    case ControlKind::Plot: {
        auto* plot = new XYPlot(parent);
        configurePlot(*plot, text, settings);
        return plot;
    }
    }
    refuse(row, QStringLiteral("genre inconnu"));
}

void applyProperties(const ControlRow& row, QWidget* widget, const Settings& settings) {
    // Applied in the written order, since some properties depend on earlier ones. A key that the
    // widget's meta-object does not declare is refused; otherwise setProperty would create a
    // dynamic property. A value that the property cannot take is refused as well.
    for (const auto& [key, value] : settings) {
        const QByteArray name = key.toLatin1();
        if (widget->metaObject()->indexOfProperty(name.constData()) < 0 ||
            !widget->setProperty(name.constData(), value))
            refuse(row, QStringLiteral("réglage %1=%2 refusé").arg(key, value));
    }
}

void nameForAssistiveTechnology(QWidget* widget, const QString& name) {
    widget->setAccessibleName(name);
    // On Linux a combo box reports its text as its name; its line edit keeps
    // the name we give it, so screen readers find the selector by name there.
    if (auto* box = qobject_cast<QComboBox*>(widget); box != nullptr && box->lineEdit() != nullptr)
        box->lineEdit()->setAccessibleName(name);
}

// A group's title is written once: it names the group unless the row says otherwise.
const char* accessibleNameOf(const ControlRow& row) {
    // accessibleName must be a non-null string, empty for none. An explicit name always wins; a
    // radio group otherwise takes its title; any other kind keeps the empty name, and buildPanel
    // then sets none.
    if (*row.accessibleName != '\0' || row.kind != ControlKind::RadioGroup)
        return row.accessibleName;
    return row.text;
}

void place(const ControlRow& row, QWidget* widget) {
    // A positive width means the designed rectangle is used; width 0 keeps the position and sizes
    // the widget to its content.
    if (row.width > 0) {
        widget->setGeometry(row.x, row.y, row.width, row.height);
        return;
    }
    widget->move(row.x, row.y);
    widget->adjustSize();
}

} // namespace

QString takeSetting(Settings& settings, const QString& key) {
    // Only the first match is taken; if a key is given twice, the later copy stays for
    // applyProperties.
    for (qsizetype i = 0; i < settings.size(); ++i) {
        if (settings[i].first == key) return settings.takeAt(i).second;
    }
    return {};
}

PanelControls buildPanel(QWidget* client, std::span<const ControlRow> rows) {
    PanelControls controls;
    // The rows' parents, by name: only while the panel is being built.
    QHash<QString, QWidget*> byName;
    for (const ControlRow& row : rows) {
        QWidget* parent = client;
        if (row.parent != nullptr) {
            // Only rows built earlier are found, so a parent that comes later or is misspelled is
            // refused.
            parent = byName.value(QString::fromUtf8(row.parent));
            if (parent == nullptr)
                refuse(row, QStringLiteral("parent %1 absent").arg(QString::fromUtf8(row.parent)));
        }
        Settings settings = parseSettings(row);
        QWidget* widget = createControl(row, parent, settings);
        widget->setObjectName(QString::fromUtf8(row.name));
        applyProperties(row, widget, settings);
        if (const char* name = accessibleNameOf(row); *name != '\0')
            nameForAssistiveTechnology(widget, QString::fromUtf8(name));
        place(row, widget);
        // QHash::insert replaces an existing entry, so if a later row reuses a name, the children
        // after it attach to the newer widget.
        byName.insert(widget->objectName(), widget);
        // A row without bind is built but is not placed in PanelControls.
        if (row.bind != nullptr) row.bind(controls, widget);
    }
    return controls;
}
