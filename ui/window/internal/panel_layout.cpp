/*
 * Holds the transmitter panel's whole layout as one constant table of rows, which panelLayout
 * hands out as a span for the panel builder to turn into widgets. Each row reads as name, kind,
 * parent name, x, y, width, height, text, settings, accessible name and binder, in that order. A
 * parent must come earlier in the table than its children, because a row naming a panel not yet
 * built throws at start-up. Rows with a binder fill the PanelControls the builder returns; labels
 * and panels carry none and are left out of it.
 */
#include "panel_layout.h"

// The controls' types, for the bindings to check.
#include <QComboBox>

#include "bar_spectrum.h"
#include "led_matrix.h"
#include "phone_pad.h"
#include "radio_group.h"
#include "rocker_switch.h"
#include "rotary_knob.h"
#include "seven_segment_binary.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"
#include "xy_plot.h"

namespace {

using K = ControlKind;
using C = PanelControls;

// Settings strings are ';'-separated key=value pairs with no spaces, since a key is taken exactly
// as written up to its first '='. Each key that the control's configuring step does not take must
// name a property of the widget, here RotaryKnob, and its text must convert, or the build throws.
// This knob spans 600 to 1000 µs and starts at 896. An arrow key moves it 0.1, so ten presses go
// from 896 to 897, the same as one page key or one wheel notch.
constexpr const char* kKnob1 = "PositionMin=600;PositionMax=1000;Position=896;KeyArrowStepSize=0.1;"
                               "KeyPageStepSize=1;MouseWheelStepSize=1;KnobRadius=22;unit=µs";
// The guard period spans only 20 to 30 µs, starting at 28, yet keeps the first knob's steps. Its
// whole range is therefore 100 arrow presses or 10 page steps, against 4000 and 400 for the symbol
// period. The µs unit travels as a setting like any other, so both strings rely on the knob
// accepting a property named unit.
constexpr const char* kKnob2 = "PositionMin=20;PositionMax=30;Position=28;KeyArrowStepSize=0.1;"
                               "KeyPageStepSize=1;MouseWheelStepSize=1;KnobRadius=25;unit=µs";
// Shared by the two bit-rate readouts, so a change here changes both: five digits with no
// decimals, which holds whole values up to 99999. These keys go to the readout as properties, like
// the knobs'. Readouts given no settings string, such as the carriers' real and imaginary parts,
// keep whatever digit count and precision SevenSegmentReal starts with.
constexpr const char* kRate = "DigitCount=5;Precision=0";

// Pixel positions as designed; some controls overlap their neighbours by a
// pixel or two on purpose.
constexpr PanelRow kRows[] = {
    // The carrier band.
    {"Panel1", K::Panel, nullptr, 0, -1, 961, 283, "", "", "", nullptr},
    {"Label1", K::Label, "Panel1", 12, 10, 0, 0, "Réglage séquence binaire constante", "", "",
     nullptr},
    {"Label14", K::Label, "Panel1", 467, 6, 0, 0, "Modulation 16QAM", "", "", nullptr},
    {"Label8", K::Label, "Panel1", 0, 70, 0, 0, "Séquence binaire", "", "", nullptr},
    {"Label9", K::Label, "Panel1", 12, 100, 0, 0, "Constellation", "", "", nullptr},
    {"Label10", K::Label, "Panel1", 12, 121, 0, 0, "partie réelle", "", "", nullptr},
    {"Label11", K::Label, "Panel1", 10, 141, 0, 0, "Constellation", "", "", nullptr},
    {"Label12", K::Label, "Panel1", 1, 163, 0, 0, "partie imaginaire", "", "", nullptr},
    {"Label13", K::Label, "Panel1", 13, 200, 0, 0, "Fréquence", "", "", nullptr},
    {"Label2", K::Label, "Panel1", 124, 27, 0, 0, "Porteuse 1", "", "", nullptr},
    {"Label3", K::Label, "Panel1", 209, 28, 0, 0, "Porteuse 2", "", "", nullptr},
    {"Label4", K::Label, "Panel1", 316, 28, 0, 0, "Porteuse 3", "", "", nullptr},
    {"Label5", K::Label, "Panel1", 436, 28, 0, 0, "Porteuse 4", "", "", nullptr},
    {"Label6", K::Label, "Panel1", 551, 28, 0, 0, "Porteuse 5", "", "", nullptr},
    {"Label7", K::Label, "Panel1", 658, 28, 0, 0, "Porteuse 6", "", "", nullptr},
    {"Label20", K::Label, "Panel1", 759, 27, 0, 0, "Porteuse 7", "", "", nullptr},
    {"Label21", K::Label, "Panel1", 872, 27, 0, 0, "Porteuse 8", "", "", nullptr},

    // One column panel per carrier: selector, real part, imaginary part, frequency.
    {"Panel2", K::Panel, "Panel1", 102, 49, 108, 185, "", "", "", nullptr},
    {"ComboBox1", K::Selector, "Panel2", 10, 10, 90, 24, "séquence 1", "", "Sélecteur porteuse 1",
     bindItem<&C::selectors, 0>},
    {"iSevenSegmentAnalog1", K::RealReadout, "Panel2", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 1", bindItem<&C::realParts, 0>},
    {"iSevenSegmentAnalog2", K::RealReadout, "Panel2", 8, 84, 86, 35, "", "",
     "Partie imaginaire porteuse 1", bindItem<&C::imaginaryParts, 0>},
    {"iSevenSegmentInteger13", K::IntegerReadout, "Panel2", 10, 133, 85, 34, "", "",
     "Fréquence porteuse 1", bindItem<&C::frequencies, 0>},

    {"Panel3", K::Panel, "Panel1", 208, 50, 110, 184, "", "", "", nullptr},
    {"ComboBox2", K::Selector, "Panel3", 10, 10, 91, 24, "séquence 2", "", "Sélecteur porteuse 2",
     bindItem<&C::selectors, 1>},
    {"iSevenSegmentAnalog3", K::RealReadout, "Panel3", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 2", bindItem<&C::realParts, 1>},
    {"iSevenSegmentAnalog4", K::RealReadout, "Panel3", 8, 84, 84, 35, "", "",
     "Partie imaginaire porteuse 2", bindItem<&C::imaginaryParts, 1>},
    {"iSevenSegmentInteger14", K::IntegerReadout, "Panel3", 10, 134, 85, 34, "", "",
     "Fréquence porteuse 2", bindItem<&C::frequencies, 1>},

    {"Panel4", K::Panel, "Panel1", 316, 49, 111, 185, "", "", "", nullptr},
    {"ComboBox3", K::Selector, "Panel4", 10, 10, 91, 24, "séquence 3", "", "Sélecteur porteuse 3",
     bindItem<&C::selectors, 2>},
    {"iSevenSegmentAnalog5", K::RealReadout, "Panel4", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 3", bindItem<&C::realParts, 2>},
    {"iSevenSegmentAnalog6", K::RealReadout, "Panel4", 11, 84, 84, 35, "", "",
     "Partie imaginaire porteuse 3", bindItem<&C::imaginaryParts, 2>},
    {"iSevenSegmentInteger15", K::IntegerReadout, "Panel4", 10, 134, 85, 34, "", "",
     "Fréquence porteuse 3", bindItem<&C::frequencies, 2>},

    {"Panel5", K::Panel, "Panel1", 424, 49, 119, 185, "", "", "", nullptr},
    {"ComboBox4", K::Selector, "Panel5", 10, 10, 95, 24, "séquence 4", "", "Sélecteur porteuse 4",
     bindItem<&C::selectors, 3>},
    {"iSevenSegmentAnalog7", K::RealReadout, "Panel5", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 4", bindItem<&C::realParts, 3>},
    {"iSevenSegmentAnalog8", K::RealReadout, "Panel5", 10, 84, 85, 34, "", "",
     "Partie imaginaire porteuse 4", bindItem<&C::imaginaryParts, 3>},
    {"iSevenSegmentInteger16", K::IntegerReadout, "Panel5", 10, 134, 85, 34, "", "",
     "Fréquence porteuse 4", bindItem<&C::frequencies, 3>},

    {"Panel6", K::Panel, "Panel1", 539, 49, 102, 185, "", "", "", nullptr},
    {"ComboBox5", K::Selector, "Panel6", 10, 10, 87, 24, "séquence 5", "", "Sélecteur porteuse 5",
     bindItem<&C::selectors, 4>},
    {"iSevenSegmentAnalog9", K::RealReadout, "Panel6", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 5", bindItem<&C::realParts, 4>},
    {"iSevenSegmentAnalog10", K::RealReadout, "Panel6", 10, 84, 85, 34, "", "",
     "Partie imaginaire porteuse 5", bindItem<&C::imaginaryParts, 4>},
    {"iSevenSegmentInteger17", K::IntegerReadout, "Panel6", 10, 133, 85, 34, "", "",
     "Fréquence porteuse 5", bindItem<&C::frequencies, 4>},

    {"Panel7", K::Panel, "Panel1", 642, 50, 106, 185, "", "", "", nullptr},
    {"ComboBox6", K::Selector, "Panel7", 10, 10, 87, 24, "séquence 6", "", "Sélecteur porteuse 6",
     bindItem<&C::selectors, 5>},
    {"iSevenSegmentInteger18", K::IntegerReadout, "Panel7", 10, 134, 85, 34, "", "",
     "Fréquence porteuse 6", bindItem<&C::frequencies, 5>},

    {"Panel8", K::Panel, "Panel1", 748, 49, 101, 185, "", "", "", nullptr},
    {"ComboBox7", K::Selector, "Panel8", 10, 10, 87, 24, "séquence 7", "", "Sélecteur porteuse 7",
     bindItem<&C::selectors, 6>},
    {"iSevenSegmentAnalog15", K::RealReadout, "Panel8", 6, 44, 85, 34, "", "",
     "Partie réelle porteuse 7", bindItem<&C::realParts, 6>},
    {"iSevenSegmentAnalog16", K::RealReadout, "Panel8", 6, 84, 85, 34, "", "",
     "Partie imaginaire porteuse 7", bindItem<&C::imaginaryParts, 6>},
    // The five-digit frequency readouts of carriers 7 and 8 were designed 100
    // wide, past their 101-px panel's right frame, which cut off the last
    // digit; they keep their left edge and end inside the frame.
    {"iSevenSegmentInteger1", K::IntegerReadout, "Panel8", 6, 134, 94, 35, "", "DigitCount=5",
     "Fréquence porteuse 7", bindItem<&C::frequencies, 6>},

    {"Panel9", K::Panel, "Panel1", 851, 49, 101, 185, "", "", "", nullptr},
    {"ComboBox8", K::Selector, "Panel9", 10, 10, 87, 24, "séquence 8", "", "Sélecteur porteuse 8",
     bindItem<&C::selectors, 7>},
    {"iSevenSegmentAnalog18", K::RealReadout, "Panel9", 4, 44, 85, 34, "", "",
     "Partie réelle porteuse 8", bindItem<&C::realParts, 7>},
    {"iSevenSegmentAnalog17", K::RealReadout, "Panel9", 4, 84, 85, 34, "", "",
     "Partie imaginaire porteuse 8", bindItem<&C::imaginaryParts, 7>},
    {"iSevenSegmentInteger2", K::IntegerReadout, "Panel9", 4, 134, 96, 35, "", "DigitCount=5",
     "Fréquence porteuse 8", bindItem<&C::frequencies, 7>},

    // Bit patterns along the bottom of the band; those of carriers 5 and 6 sit
    // in the window itself, over the band, like the two readouts of carrier 6.
    {"iSevenSegmentBinary1", K::BitReadout, "Panel1", 117, 240, 85, 37, "", "",
     "Séquence binaire porteuse 1", bindItem<&C::bits, 0>},
    {"iSevenSegmentBinary2", K::BitReadout, "Panel1", 216, 240, 85, 37, "", "",
     "Séquence binaire porteuse 2", bindItem<&C::bits, 1>},
    {"iSevenSegmentBinary3", K::BitReadout, "Panel1", 324, 240, 87, 37, "", "",
     "Séquence binaire porteuse 3", bindItem<&C::bits, 2>},
    {"iSevenSegmentBinary4", K::BitReadout, "Panel1", 433, 240, 87, 37, "", "",
     "Séquence binaire porteuse 4", bindItem<&C::bits, 3>},
    {"iSevenSegmentBinary7", K::BitReadout, "Panel1", 761, 240, 84, 37, "", "",
     "Séquence binaire porteuse 7", bindItem<&C::bits, 6>},
    {"iSevenSegmentBinary8", K::BitReadout, "Panel1", 855, 240, 84, 37, "", "",
     "Séquence binaire porteuse 8", bindItem<&C::bits, 7>},
    {"iSevenSegmentBinary5", K::BitReadout, nullptr, 549, 240, 84, 37, "", "",
     "Séquence binaire porteuse 5", bindItem<&C::bits, 4>},
    {"iSevenSegmentAnalog11", K::RealReadout, nullptr, 657, 93, 85, 34, "", "",
     "Partie réelle porteuse 6", bindItem<&C::realParts, 5>},
    {"iSevenSegmentAnalog12", K::RealReadout, nullptr, 657, 133, 85, 34, "", "",
     "Partie imaginaire porteuse 6", bindItem<&C::imaginaryParts, 5>},
    {"iSevenSegmentBinary6", K::BitReadout, nullptr, 658, 240, 84, 37, "", "",
     "Séquence binaire porteuse 6", bindItem<&C::bits, 5>},

    // Source choice, rates and timing knobs on the right.
    {"RadioGroup1", K::RadioGroup, nullptr, 959, 0, 185, 120, "Choix signal binaire",
     "items=séquence binaire aléatoire|séquence binaire constante;ItemIndex=0", "",
     bindTo<&C::source>},
    {"iSevenSegmentAnalog13", K::RealReadout, nullptr, 1150, 8, 100, 28, "", kRate,
     "Débit par porteuse", bindTo<&C::carrierBitRate>},
    {"iSevenSegmentAnalog14", K::RealReadout, nullptr, 1150, 70, 100, 28, "", kRate, "Débit total",
     bindTo<&C::totalBitRate>},
    {"iKnob1", K::Knob, nullptr, 967, 129, 149, 134, "", kKnob1, "Période symbole",
     bindTo<&C::symbolPeriod>},
    {"iKnob2", K::Knob, nullptr, 1126, 126, 130, 137, "", kKnob2, "Période de garde",
     bindTo<&C::guardPeriod>},
    {"Label16", K::Label, nullptr, 1150, 42, 0, 0, "Débit par porteuse", "", "", nullptr},
    {"Label17", K::Label, nullptr, 1172, 104, 0, 0, "Débit total", "", "", nullptr},
    {"Label15", K::Label, nullptr, 976, 261, 0, 0, "Période symbole US ", "", "", nullptr},
    {"Label19", K::Label, nullptr, 1132, 260, 0, 0, "Période de garde US", "", "", nullptr},

    // Plots along the bottom; the bar display overlaps the spectrum plot's
    // right edge and stays in front of it.
    {"iXYPlot2", K::Plot, nullptr, 8, 288, 577, 302, "Signal COFDM",
     "xTitle=X-Axis 1;xSpan=100;yTitle=Y-Axis 1;ySpan=1;channel=Channel 1;axisTitles=0",
     "Graphique Signal COFDM", bindTo<&C::trace>},
    {"iXYPlot1", K::Plot, nullptr, 584, 288, 497, 302, "spectre",
     "xTitle=fréquence;xSpan=14000;yTitle=énergie;ySpan=1;channel=Signal OFDM;axisTitles=1",
     "Graphique spectre", bindTo<&C::spectrum>},
    {"VrSpectrum1", K::BarDisplay, nullptr, 1075, 289, 81, 301, "",
     "Columns=8;colourPairs=green/lime,olive/yellow,maroon/red;outerBevel=raised/1;"
     "innerBevel=lowered/2",
     "Niveaux des porteuses", bindTo<&C::bars>},

    // Acquisition switch, carrier keypad and LED row.
    // The acquisition runs while the switch shows off (inactive).
    {"iSwitchRocker1", K::RockerSwitch, nullptr, 1181, 326, 38, 73, "",
     "activeDescription=acquisition arrêtée;inactiveDescription=acquisition en cours",
     "Acquisition", bindTo<&C::acquisition>},
    {"Label22", K::Label, nullptr, 1172, 282, 0, 0, "Acquisition", "", "", nullptr},
    {"fgh", K::Label, nullptr, 1181, 304, 0, 0, "On/Off", "", "", nullptr},
    {"iPhonePad1", K::Keypad, nullptr, 1160, 416, 90, 121, "",
     "OuterMargin=0.05;ButtonSpacing=0.1;hiddenKeys=0,9,10,11", "Choix des porteuses",
     bindTo<&C::keypad>},
    {"Label23", K::Label, nullptr, 1177, 543, 0, 0, "choix des", "", "", nullptr},
    {"Label24", K::Label, nullptr, 1174, 560, 0, 0, "Porteuses", "", "", nullptr},
    {"iLedMatrix1", K::LedMatrix, nullptr, 686, 596, 266, 24, "",
     "ColCount=8;RowCount=1;IndicatorWidth=12;IndicatorHeight=12;SpacingHorizontal=20",
     "Voyants des porteuses", bindTo<&C::leds>},
    {"Label18", K::Label, nullptr, 10, 596, 63, 16, "© Lab. TS", "", "", nullptr},
};

} // namespace

// Rows are built in table order, and Qt stacks later siblings above earlier ones, so the order is
// also the drawing order of overlapping controls. The window-level readouts of carrier 6 and the
// bit readouts of carriers 5 and 6 come after Panel1, so they show over the band. Their
// coordinates are window coordinates. For example, Panel7 at (642, 50) inside Panel1 at (0, -1)
// sits at (642, 49) in the window, so iSevenSegmentAnalog11 at (657, 93) lands 15 right and 44
// down inside that column.
std::span<const PanelRow> panelLayout() {
    // The span views the static array directly, so it stays valid for the whole run and its size
    // equals the number of rows above. Carriers are numbered from 1 in captions and accessible
    // names but from 0 in the binders: carrier 6's selector is bound with index 5. A new row must
    // therefore take its index from the caption's number minus one. Among the labels only Label18
    // has a fixed size, 63 by 16; the others give width and height 0.
    return kRows;
}
