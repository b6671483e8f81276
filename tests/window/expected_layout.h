/*
 * Lists the panel's expected state as three constant tables, keyed by objectName: each control's
 * parent and geometry, each caption's parent, position and text, and individual property values of
 * controls. The parent "clientArea" stands for the window's client area rather than a named
 * control. A test can walk these arrays and compare each entry against the built window.
 */
#pragma once

// The panel as it should be, written out independently of the window's own
// layout table so that a slip in either shows up.

#include <QPoint>
#include <QRect>
#include <QVariant>

namespace expected {

// The geometry is x, y, width and height relative to the named parent. ComboBox1 sits at (10, 10)
// in Panel2, which sits at (102, 49) in Panel1, which sits at (0, -1). So the combo box's top-left
// corner lands at (112, 58) in the client area.
struct Placed {
    const char* name;
    const char* parent; // "clientArea" for the window itself
    QRect geometry;
};

// Some controls in the same row as Panel1's controls are placed on clientArea, for example
// iSevenSegmentBinary5 and 6 and iSevenSegmentAnalog11 and 12. Their coordinates are in window
// space, not Panel1's. Panel1's top edge lies one pixel above the client area.
const Placed kPlaced[] = {
    {"Panel1", "clientArea", {0, -1, 961, 283}},
    {"Panel2", "Panel1", {102, 49, 108, 185}},
    {"Panel3", "Panel1", {208, 50, 110, 184}},
    {"Panel4", "Panel1", {316, 49, 111, 185}},
    {"Panel5", "Panel1", {424, 49, 119, 185}},
    {"Panel6", "Panel1", {539, 49, 102, 185}},
    {"Panel7", "Panel1", {642, 50, 106, 185}},
    {"Panel8", "Panel1", {748, 49, 101, 185}},
    {"Panel9", "Panel1", {851, 49, 101, 185}},
    {"ComboBox1", "Panel2", {10, 10, 90, 24}},
    {"ComboBox2", "Panel3", {10, 10, 91, 24}},
    {"ComboBox3", "Panel4", {10, 10, 91, 24}},
    {"ComboBox4", "Panel5", {10, 10, 95, 24}},
    {"ComboBox5", "Panel6", {10, 10, 87, 24}},
    {"ComboBox6", "Panel7", {10, 10, 87, 24}},
    {"ComboBox7", "Panel8", {10, 10, 87, 24}},
    {"ComboBox8", "Panel9", {10, 10, 87, 24}},
    {"iSevenSegmentAnalog1", "Panel2", {10, 41, 85, 35}},
    {"iSevenSegmentAnalog2", "Panel2", {8, 84, 86, 35}},
    {"iSevenSegmentAnalog3", "Panel3", {10, 41, 85, 35}},
    {"iSevenSegmentAnalog4", "Panel3", {8, 84, 84, 35}},
    {"iSevenSegmentAnalog5", "Panel4", {10, 41, 85, 35}},
    {"iSevenSegmentAnalog6", "Panel4", {11, 84, 84, 35}},
    {"iSevenSegmentAnalog7", "Panel5", {10, 41, 85, 35}},
    {"iSevenSegmentAnalog8", "Panel5", {10, 84, 85, 34}},
    {"iSevenSegmentAnalog9", "Panel6", {10, 41, 85, 35}},
    {"iSevenSegmentAnalog10", "Panel6", {10, 84, 85, 34}},
    {"iSevenSegmentAnalog11", "clientArea", {657, 93, 85, 34}},
    {"iSevenSegmentAnalog12", "clientArea", {657, 133, 85, 34}},
    {"iSevenSegmentAnalog15", "Panel8", {6, 44, 85, 34}},
    {"iSevenSegmentAnalog16", "Panel8", {6, 84, 85, 34}},
    {"iSevenSegmentAnalog18", "Panel9", {4, 44, 85, 34}},
    {"iSevenSegmentAnalog17", "Panel9", {4, 84, 85, 34}},
    {"iSevenSegmentInteger13", "Panel2", {10, 133, 85, 34}},
    {"iSevenSegmentInteger14", "Panel3", {10, 134, 85, 34}},
    {"iSevenSegmentInteger15", "Panel4", {10, 134, 85, 34}},
    {"iSevenSegmentInteger16", "Panel5", {10, 134, 85, 34}},
    {"iSevenSegmentInteger17", "Panel6", {10, 133, 85, 34}},
    {"iSevenSegmentInteger18", "Panel7", {10, 134, 85, 34}},
    // Narrowed to end inside their panel's frame, so all five digits show.
    {"iSevenSegmentInteger1", "Panel8", {6, 134, 94, 35}},
    {"iSevenSegmentInteger2", "Panel9", {4, 134, 96, 35}},
    {"iSevenSegmentBinary1", "Panel1", {117, 240, 85, 37}},
    {"iSevenSegmentBinary2", "Panel1", {216, 240, 85, 37}},
    {"iSevenSegmentBinary3", "Panel1", {324, 240, 87, 37}},
    {"iSevenSegmentBinary4", "Panel1", {433, 240, 87, 37}},
    {"iSevenSegmentBinary5", "clientArea", {549, 240, 84, 37}},
    {"iSevenSegmentBinary6", "clientArea", {658, 240, 84, 37}},
    {"iSevenSegmentBinary7", "Panel1", {761, 240, 84, 37}},
    {"iSevenSegmentBinary8", "Panel1", {855, 240, 84, 37}},
    {"RadioGroup1", "clientArea", {959, 0, 185, 120}},
    {"iSevenSegmentAnalog13", "clientArea", {1150, 8, 100, 28}},
    {"iSevenSegmentAnalog14", "clientArea", {1150, 70, 100, 28}},
    {"iKnob1", "clientArea", {967, 129, 149, 134}},
    {"iKnob2", "clientArea", {1126, 126, 130, 137}},
    {"VrSpectrum1", "clientArea", {1075, 289, 81, 301}},
    {"iSwitchRocker1", "clientArea", {1181, 326, 38, 73}},
    {"iPhonePad1", "clientArea", {1160, 416, 90, 121}},
    {"iLedMatrix1", "clientArea", {686, 596, 266, 24}},
    {"iXYPlot2", "clientArea", {8, 288, 577, 302}},
    {"iXYPlot1", "clientArea", {584, 288, 497, 302}},
    {"Label18", "clientArea", {10, 596, 63, 16}},
};

// Only the top-left point is given, not a size. The text must match exactly, including the
// trailing space of Label15.
struct Caption {
    const char* name;
    const char* parent;
    QPoint position;
    const char* text;
};

// The label named "fgh" is matched by that name as it stands.
const Caption kCaptions[] = {
    {"Label1", "Panel1", {12, 10}, "Réglage séquence binaire constante"},
    {"Label14", "Panel1", {467, 6}, "Modulation 16QAM"},
    {"Label8", "Panel1", {0, 70}, "Séquence binaire"},
    {"Label9", "Panel1", {12, 100}, "Constellation"},
    {"Label10", "Panel1", {12, 121}, "partie réelle"},
    {"Label11", "Panel1", {10, 141}, "Constellation"},
    {"Label12", "Panel1", {1, 163}, "partie imaginaire"},
    {"Label13", "Panel1", {13, 200}, "Fréquence"},
    {"Label2", "Panel1", {124, 27}, "Porteuse 1"},
    {"Label3", "Panel1", {209, 28}, "Porteuse 2"},
    {"Label4", "Panel1", {316, 28}, "Porteuse 3"},
    {"Label5", "Panel1", {436, 28}, "Porteuse 4"},
    {"Label6", "Panel1", {551, 28}, "Porteuse 5"},
    {"Label7", "Panel1", {658, 28}, "Porteuse 6"},
    {"Label20", "Panel1", {759, 27}, "Porteuse 7"},
    {"Label21", "Panel1", {872, 27}, "Porteuse 8"},
    {"Label16", "clientArea", {1150, 42}, "Débit par porteuse"},
    {"Label17", "clientArea", {1172, 104}, "Débit total"},
    {"Label15", "clientArea", {976, 261}, "Période symbole US "},
    {"Label19", "clientArea", {1132, 260}, "Période de garde US"},
    {"Label22", "clientArea", {1172, 282}, "Acquisition"},
    {"fgh", "clientArea", {1181, 304}, "On/Off"},
    {"Label23", "clientArea", {1177, 543}, "choix des"},
    {"Label24", "clientArea", {1174, 560}, "Porteuses"},
};

// A property read from the named control by its name, paired with the value it should hold at
// start.
struct Setting {
    const char* name;
    const char* property;
    QVariant expected;
};

// iKnob1 starts at 896 within 600 to 1000, and iKnob2 starts at 28 within 20 to 30. These are the
// same 896 and 28 that the curve window's tests pass as symbol and guard periods.
const Setting kSettings[] = {
    {"iKnob1", "Position", 896.0},
    {"iKnob1", "PositionMin", 600.0},
    {"iKnob1", "PositionMax", 1000.0},
    {"iKnob1", "KeyArrowStepSize", 0.1},
    {"iKnob1", "KeyPageStepSize", 1.0},
    {"iKnob1", "MouseWheelStepSize", 1.0},
    {"iKnob1", "KnobRadius", 22},
    {"iKnob2", "Position", 28.0},
    {"iKnob2", "PositionMin", 20.0},
    {"iKnob2", "PositionMax", 30.0},
    {"iKnob2", "KeyArrowStepSize", 0.1},
    {"iKnob2", "KeyPageStepSize", 1.0},
    {"iKnob2", "MouseWheelStepSize", 1.0},
    {"iKnob2", "KnobRadius", 25},
    {"iSevenSegmentAnalog13", "Precision", 0},
    {"iSevenSegmentAnalog13", "DigitCount", 5},
    {"iSevenSegmentAnalog14", "Precision", 0},
    {"iSevenSegmentAnalog14", "DigitCount", 5},
    {"iSevenSegmentAnalog1", "Precision", 2},
    {"iSevenSegmentAnalog1", "DigitCount", 4},
    {"iSevenSegmentInteger1", "DigitCount", 5},
    {"iSevenSegmentInteger2", "DigitCount", 5},
    {"iSevenSegmentInteger13", "DigitCount", 4},
    {"iSevenSegmentBinary1", "DigitCount", 4},
    {"iLedMatrix1", "ColCount", 8},
    {"iLedMatrix1", "RowCount", 1},
    {"iLedMatrix1", "IndicatorWidth", 12},
    {"iLedMatrix1", "IndicatorHeight", 12},
    {"iLedMatrix1", "SpacingHorizontal", 20},
    {"iPhonePad1", "OuterMargin", 0.05},
    {"iPhonePad1", "ButtonSpacing", 0.1},
    {"VrSpectrum1", "Columns", 8},
    {"VrSpectrum1", "MinValue", 0},
    {"VrSpectrum1", "MaxValue", 100},
    {"iSwitchRocker1", "Active", false},
    {"iSwitchRocker1", "activeDescription", QStringLiteral("acquisition arrêtée")},
    {"iSwitchRocker1", "inactiveDescription", QStringLiteral("acquisition en cours")},
    {"RadioGroup1", "ItemIndex", 0},
};

} // namespace expected
