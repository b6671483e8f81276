/*
 * Turns the receiver window's rows into widgets in one pass, all parented to the client area.
 * createControl picks the widget and its fixed defaults by kind. Each widget is then named, given
 * an accessible name and placed, and is finally handed to the row's binder, which fills the
 * ReceiverControls that is returned.
 */
#include "receiver_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "channel_response_view.h"
#include "constellation_view.h"
#include "radio_group.h"
#include "received_signal_view.h"
#include "rotary_knob.h"
#include "scientific_readout.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"

namespace {

// Copies a row's range onto a new knob; the wheel reuses the arrow step, so one notch moves as far
// as one arrow press.
RotaryKnob* createKnob(QWidget* parent, const KnobRange& range) {
    auto* knob = new RotaryKnob(parent);
    knob->setPositionMin(range.min);
    knob->setPositionMax(range.max);
    knob->setPosition(range.initial);
    knob->setKeyArrowStepSize(range.arrowStep);
    knob->setKeyPageStepSize(range.pageStep);
    knob->setMouseWheelStepSize(range.arrowStep);
    // Each receiver knob gets this same radius whatever its row's size.
    knob->setKnobRadius(22);
    // A scale narrower than a few units needs decimals on its labels (0.25, 0.5, ...).
    if (range.max - range.min < 10.0) knob->setLabelDecimals(2);
    return knob;
}

QWidget* createControl(const ReceiverRow& row, QWidget* parent) {
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ReceiverKind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return frame;
    }
    case ReceiverKind::Label:
        return new QLabel(text, parent);
    case ReceiverKind::CheckBox:
        return new QCheckBox(text, parent);
    case ReceiverKind::Knob:
        return createKnob(parent, row.knob);
    case ReceiverKind::GuardChoice: {
        auto* group = new RadioGroup(parent);
        group->setTitle(text);
        group->setObjectName(QString::fromUtf8(row.name)); // names its buttons
        group->setItems({QStringLiteral("zéros"), QStringLiteral("préfixe cyclique")});
        group->setItemIndex(0);
        return group;
    }
    case ReceiverKind::SpinBox: {
        auto* box = new QSpinBox(parent);
        // Spin boxes accept 1 to 999999 and start at 1, so none can be set to zero or below.
        box->setRange(1, 999999);
        box->setValue(1);
        return box;
    }
    case ReceiverKind::Button:
        return new QPushButton(text, parent);
    case ReceiverKind::IntegerReadout: {
        auto* readout = new SevenSegmentInteger(parent);
        // The digit count follows the row's width: a row 150 or more wide gets nine digits, so a
        // width of 150 gives 9 and 149 gives 5.
        readout->setDigitCount(row.width >= 150 ? 9 : 5);
        return readout;
    }
    case ReceiverKind::RealReadout: {
        auto* readout = new SevenSegmentReal(parent);
        readout->setDigitCount(6);
        readout->setPrecision(2);
        return readout;
    }
    case ReceiverKind::ScientificReadout:
        return new ScientificReadout(parent);
    case ReceiverKind::Constellation: {
        auto* view = new ConstellationView(parent);
        view->setTitle(text);
        return view;
    }
    case ReceiverKind::ReceivedSignal: {
        auto* view = new ReceivedSignalView(parent);
        view->setTitle(text);
        return view;
    }
    case ReceiverKind::ChannelResponse: {
        auto* view = new ChannelResponseView(parent);
        view->setTitle(text);
        return view;
    }
    }
    return nullptr;
}

// A caption is written once: a control that shows one is named by it unless
// the row says otherwise. Captions of their own (labels) need no name.
const char* accessibleNameOf(const ReceiverRow& row) {
    // An explicit accessible name wins. A label keeps its own field even when that is empty, and
    // any other control falls back to its caption, so a check box with a caption and no accessible
    // name is announced by its caption.
    if (*row.accessibleName != '\0' || row.kind == ReceiverKind::Label) return row.accessibleName;
    return row.text;
}

} // namespace

ReceiverControls buildReceiverControls(QWidget* client, std::span<const ReceiverRow> rows) {
    ReceiverControls controls;
    for (const ReceiverRow& row : rows) {
        QWidget* widget = createControl(row, client);
        widget->setObjectName(QString::fromUtf8(row.name));
        if (const char* name = accessibleNameOf(row); *name != '\0')
            widget->setAccessibleName(QString::fromUtf8(name));
        // A width of 0 means the control takes its natural size at its point, as labels do.
        if (row.width > 0) {
            widget->setGeometry(row.x, row.y, row.width, row.height);
        } else {
            widget->move(row.x, row.y);
            widget->adjustSize();
        }
        // Binding comes last, once the widget is named and placed.
        if (row.bind != nullptr) row.bind(controls, widget);
    }
    return controls;
}
