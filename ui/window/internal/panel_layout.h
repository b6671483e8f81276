#pragma once

// The panel as data: one row per control, in stacking order (a later row is
// drawn over an earlier sibling). The builder turns these rows into widgets.

#include <span>

enum class ControlKind {
    Panel,
    Label,
    Selector,
    RadioGroup,
    RealReadout,
    IntegerReadout,
    BitReadout,
    Knob,
    BarDisplay,
    RockerSwitch,
    Keypad,
    LedMatrix,
    Plot,
};

struct ControlRow {
    const char* name; // objectName
    ControlKind kind;
    const char* parent;      // nullptr: the window's client area
    int x, y, width, height; // width 0: sized to its text (labels)
    const char* text;        // caption, initial text or title
    const char* settings;    // "Key=value;Key=value", applied left to right
    const char* accessibleName;
};

std::span<const ControlRow> panelLayout();
