#pragma once

// A window drawn at designed positions, as data: one row per control, in
// stacking order (a later row is drawn over an earlier sibling). The table
// builder turns the rows into widgets and hands back the window's typed
// handles; a row the window works with after construction says which member
// of them holds its control.

#include "control_binding.h"

enum class ControlKind {
    Panel, // a raised frame; its children are rows naming it as parent
    Label,
    Selector,
    RadioGroup,
    CheckBox,
    SpinBox,
    Button,
    RealReadout,
    IntegerReadout,
    BitReadout,
    ScientificReadout,
    Knob,
    BarDisplay,
    RockerSwitch,
    Keypad,
    LedMatrix,
    Plot,
    Constellation,
    ReceivedSignal,
    ChannelResponse,
    ComboBox, // a fixed list: settings "items=a|b|c", then Qt properties (currentIndex)
};

// What the builder needs of a row to create its control.
struct ControlDescription {
    const char* name; // objectName, a stable identifier
    ControlKind kind;
    const char* parent;      // nullptr: the window's client area
    int x, y, width, height; // width 0: sized to its text (labels)
    // Caption, title or initial text; a caption or title also names the
    // control for assistive technology unless accessibleName says otherwise.
    const char* text;
    const char* settings; // "Key=value;Key=value", applied left to right
    const char* accessibleName;
};

template <class Handles> struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* parent;
    int x, y, width, height;
    const char* text;
    const char* settings;
    const char* accessibleName;
    BindControl<Handles> bind; // nullptr: never touched after construction

    ControlDescription description() const {
        return {name, kind, parent, x, y, width, height, text, settings, accessibleName};
    }
};
