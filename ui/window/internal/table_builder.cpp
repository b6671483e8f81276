/*
 * Builds widgets from ControlDescription rows one at a time through TableBuilder::add. It resolves
 * the parent by name, parses the settings text into key/value pairs, lets the per-kind creation
 * step take the keys it handles, and then applies the rest as Qt properties. Panels are remembered
 * by name as they are built, so later rows can name them as parents. Any row that cannot be
 * honoured ends in refuse, which throws std::logic_error carrying the row's name.
 */
#include "table_builder.h"

#include <stdexcept>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSpinBox>

#include "bar_spectrum.h"
#include "channel_response_view.h"
#include "constellation_view.h"
#include "instrument_settings.h"
#include "led_matrix.h"
#include "pattern_selector.h"
#include "phone_pad.h"
#include "radio_group.h"
#include "received_signal_view.h"
#include "rocker_switch.h"
#include "rotary_knob.h"
#include "scientific_readout.h"
#include "seven_segment_binary.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"
#include "xy_plot.h"

namespace {

// The message names the row, so the faulty table entry can be found from the exception text alone.
[[noreturn]] void refuse(const ControlDescription& row, const QString& why) {
    throw std::logic_error(
        QStringLiteral("Contrôle %1 : %2").arg(QString::fromUtf8(row.name), why).toStdString());
}

// Empty items from stray or doubled ';' are skipped. Only the first '=' splits, so a=b=c gives key
// a and value b=c. An item with no '=', or one starting with '=', is refused. Keys are not
// trimmed, and duplicate keys are all kept in order.
Settings parseSettings(const ControlDescription& row) {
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

template <class View> QWidget* titled(View* view, const QString& title) {
    view->setTitle(title);
    return view;
}

// Takes the settings by reference because the configuring steps remove the keys they consume;
// whatever they leave is applied afterwards as properties.
QWidget* createControl(const ControlDescription& row, QWidget* parent, Settings& settings) {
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
        group->setObjectName(QString::fromUtf8(row.name)); // names its buttons
        group->setItems(takeSetting(settings, QStringLiteral("items")).split(QLatin1Char('|')));
        return group;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::SpinBox:
        return new QSpinBox(parent);
    case ControlKind::Button:
        return new QPushButton(text, parent);
    case ControlKind::RealReadout:
        return new SevenSegmentReal(parent);
    case ControlKind::IntegerReadout:
        return new SevenSegmentInteger(parent);
    case ControlKind::BitReadout:
        return new SevenSegmentBinary(parent);
    case ControlKind::ScientificReadout:
        return new ScientificReadout(parent);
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
    case ControlKind::Constellation:
        return titled(new ConstellationView(parent), text);
    case ControlKind::ReceivedSignal:
        return titled(new ReceivedSignalView(parent), text);
    case ControlKind::ChannelResponse:
        return titled(new ChannelResponseView(parent), text);
    case ControlKind::ComboBox: {
        auto* box = new QComboBox(parent);
        box->addItems(takeSetting(settings, QStringLiteral("items")).split(QLatin1Char('|')));
        return box;
    }
    }
    // Reached only for a kind value outside the enumerators listed, since every case above
    // returns.
    refuse(row, QStringLiteral("genre inconnu"));
}

// A key must be a property the widget's class declares, because dynamic properties are not looked
// up. setProperty must also accept the text value, and it refuses a value that cannot be converted
// to the property's type.
void applyProperties(const ControlDescription& row, QWidget* widget, const Settings& settings) {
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

// A caption is written once: it names its control unless the row gives
// another name. A label is its own caption and needs no name; a selector's
// text is what it starts with, not what it is.
const char* accessibleNameOf(const ControlDescription& row) {
    // Selectors and labels use only their accessible name field; when that is empty the widget is
    // left without an accessible name.
    const bool captioned = row.kind != ControlKind::Label && row.kind != ControlKind::Selector;
    return *row.accessibleName == '\0' && captioned ? row.text : row.accessibleName;
}

void place(const ControlDescription& row, QWidget* widget) {
    if (row.width > 0) {
        widget->setGeometry(row.x, row.y, row.width, row.height);
        return;
    }
    widget->move(row.x, row.y);
    widget->adjustSize();
}

} // namespace

// Removes and returns the first pair with the key, so a later duplicate stays behind and is then
// applied as a property. An absent key yields an empty string.
QString takeSetting(Settings& settings, const QString& key) {
    for (qsizetype i = 0; i < settings.size(); ++i) {
        if (settings[i].first == key) return settings.takeAt(i).second;
    }
    return {};
}

QWidget* TableBuilder::add(const ControlDescription& row) {
    QWidget* parent = client_;
    if (row.parent != nullptr) {
        // Only rows of kind Panel are registered, so naming any other control as parent is
        // refused, and so is naming a panel that comes later in the table.
        parent = panels_.value(QString::fromUtf8(row.parent));
        if (parent == nullptr)
            refuse(row, QStringLiteral("parent %1 absent").arg(QString::fromUtf8(row.parent)));
    }
    Settings settings = parseSettings(row);
    QWidget* widget = createControl(row, parent, settings);
    widget->setObjectName(QString::fromUtf8(row.name));
    // Properties go on after creation, so values set here override anything the creation step
    // chose.
    applyProperties(row, widget, settings);
    if (const char* name = accessibleNameOf(row); *name != '\0')
        nameForAssistiveTechnology(widget, QString::fromUtf8(name));
    place(row, widget);
    // A second panel with the same name replaces the first for the rows that follow.
    if (row.kind == ControlKind::Panel) panels_.insert(widget->objectName(), widget);
    return widget;
}
