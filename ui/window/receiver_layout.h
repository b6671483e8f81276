#pragma once

// The "Canal et récepteur" window as data: one row per control at its
// designed geometry in a client area of kReceiverClientSize, in stacking order
// (frames first). A scaling container can scale every row from these numbers.

#include <QSize>
#include <span>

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
    int x, y, width, height; // width 0: sized to its text (labels)
    const char* text;        // caption, or the display's title
    const char* accessibleName;
    KnobRange knob; // knobs only
};

inline constexpr QSize kReceiverClientSize{650, 930};

std::span<const ReceiverRow> receiverLayout();
