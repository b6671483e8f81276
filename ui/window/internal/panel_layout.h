#pragma once

// The panel as data: one row per control, in stacking order (a later row is
// drawn over an earlier sibling). The builder turns these rows into widgets;
// a row the program works with after construction says which member of
// PanelControls holds its control.

#include <span>

#include "control_binding.h"
#include "panel_controls.h"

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
    const char* parent;         // nullptr: the window's client area
    int x, y, width, height;    // width 0: sized to its text (labels)
    const char* text;           // caption, initial text or title
    const char* settings;       // "Key=value;Key=value", applied left to right
    const char* accessibleName; // empty: a group is named by its title
    BindControl<PanelControls> bind;
};

std::span<const ControlRow> panelLayout();
