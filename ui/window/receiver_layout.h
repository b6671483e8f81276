#pragma once

// The "Canal et récepteur" window as data: one row per control at its
// designed geometry in a client area of kReceiverClientSize, in stacking order
// (frames first). A scaling container can scale every row from these numbers.
// A row the window works with after construction says which member of
// ReceiverControls holds its control.

#include <QSize>
#include <span>

#include "control_binding.h"
#include "receiver_controls.h"

enum class ReceiverKind {
    Frame,
    Label,
    CheckBox,
    Knob,
    GuardChoice,
    SpinBox,
    Button,
    IntegerReadout,
    RealReadout,
    ScientificReadout,
    Constellation,
    ReceivedSignal,
    ChannelResponse,
};

struct KnobRange {
    double min, max, initial, arrowStep, pageStep;
};

struct ReceiverRow {
    const char* name; // objectName
    ReceiverKind kind;
    int x, y, width, height;    // width 0: sized to its text (labels)
    const char* text;           // caption, or the display's title
    const char* accessibleName; // empty: the caption, if any
    KnobRange knob;             // knobs only
    BindControl<ReceiverControls> bind;
};

inline constexpr QSize kReceiverClientSize{650, 930};

std::span<const ReceiverRow> receiverLayout();
