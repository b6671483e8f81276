#include "panel_layout.h"

namespace {

using K = ControlKind;

constexpr const char* kKnob1 = "PositionMin=600;PositionMax=1000;Position=896;KeyArrowStepSize=0.1;"
                               "KeyPageStepSize=1;MouseWheelStepSize=1;KnobRadius=22;unit=µs";
constexpr const char* kKnob2 = "PositionMin=20;PositionMax=30;Position=28;KeyArrowStepSize=0.1;"
                               "KeyPageStepSize=1;MouseWheelStepSize=1;KnobRadius=25;unit=µs";
constexpr const char* kRate = "DigitCount=5;Precision=0";

// Pixel positions as designed; some controls overlap their neighbours by a
// pixel or two on purpose.
constexpr ControlRow kRows[] = {
    // The carrier band.
    {"Panel1", K::Panel, nullptr, 0, -1, 961, 283, "", "", ""},
    {"Label1", K::Label, "Panel1", 12, 10, 0, 0, "Réglage séquence binaire constante", "", ""},
    {"Label14", K::Label, "Panel1", 467, 6, 0, 0, "Modulation 16QAM", "", ""},
    {"Label8", K::Label, "Panel1", 0, 70, 0, 0, "Séquence binaire", "", ""},
    {"Label9", K::Label, "Panel1", 12, 100, 0, 0, "Constellation", "", ""},
    {"Label10", K::Label, "Panel1", 12, 121, 0, 0, "partie réelle", "", ""},
    {"Label11", K::Label, "Panel1", 10, 141, 0, 0, "Constellation", "", ""},
    {"Label12", K::Label, "Panel1", 1, 163, 0, 0, "partie imaginaire", "", ""},
    {"Label13", K::Label, "Panel1", 13, 200, 0, 0, "Fréquence", "", ""},
    {"Label2", K::Label, "Panel1", 124, 27, 0, 0, "Porteuse 1", "", ""},
    {"Label3", K::Label, "Panel1", 209, 28, 0, 0, "Porteuse 2", "", ""},
    {"Label4", K::Label, "Panel1", 316, 28, 0, 0, "Porteuse 3", "", ""},
    {"Label5", K::Label, "Panel1", 436, 28, 0, 0, "Porteuse 4", "", ""},
    {"Label6", K::Label, "Panel1", 551, 28, 0, 0, "Porteuse 5", "", ""},
    {"Label7", K::Label, "Panel1", 658, 28, 0, 0, "Porteuse 6", "", ""},
    {"Label20", K::Label, "Panel1", 759, 27, 0, 0, "Porteuse 7", "", ""},
    {"Label21", K::Label, "Panel1", 872, 27, 0, 0, "Porteuse 8", "", ""},

    // One column panel per carrier: selector, real part, imaginary part, frequency.
    {"Panel2", K::Panel, "Panel1", 102, 49, 108, 185, "", "", ""},
    {"ComboBox1", K::Selector, "Panel2", 10, 10, 90, 24, "séquence 1", "", "Sélecteur porteuse 1"},
    {"iSevenSegmentAnalog1", K::RealReadout, "Panel2", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 1"},
    {"iSevenSegmentAnalog2", K::RealReadout, "Panel2", 8, 84, 86, 35, "", "",
     "Partie imaginaire porteuse 1"},
    {"iSevenSegmentInteger13", K::IntegerReadout, "Panel2", 10, 133, 85, 34, "", "",
     "Fréquence porteuse 1"},

    {"Panel3", K::Panel, "Panel1", 208, 50, 110, 184, "", "", ""},
    {"ComboBox2", K::Selector, "Panel3", 10, 10, 91, 24, "séquence 2", "", "Sélecteur porteuse 2"},
    {"iSevenSegmentAnalog3", K::RealReadout, "Panel3", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 2"},
    {"iSevenSegmentAnalog4", K::RealReadout, "Panel3", 8, 84, 84, 35, "", "",
     "Partie imaginaire porteuse 2"},
    {"iSevenSegmentInteger14", K::IntegerReadout, "Panel3", 10, 134, 85, 34, "", "",
     "Fréquence porteuse 2"},

    {"Panel4", K::Panel, "Panel1", 316, 49, 111, 185, "", "", ""},
    {"ComboBox3", K::Selector, "Panel4", 10, 10, 91, 24, "séquence 3", "", "Sélecteur porteuse 3"},
    {"iSevenSegmentAnalog5", K::RealReadout, "Panel4", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 3"},
    {"iSevenSegmentAnalog6", K::RealReadout, "Panel4", 11, 84, 84, 35, "", "",
     "Partie imaginaire porteuse 3"},
    {"iSevenSegmentInteger15", K::IntegerReadout, "Panel4", 10, 134, 85, 34, "", "",
     "Fréquence porteuse 3"},

    {"Panel5", K::Panel, "Panel1", 424, 49, 119, 185, "", "", ""},
    {"ComboBox4", K::Selector, "Panel5", 10, 10, 95, 24, "séquence 4", "", "Sélecteur porteuse 4"},
    {"iSevenSegmentAnalog7", K::RealReadout, "Panel5", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 4"},
    {"iSevenSegmentAnalog8", K::RealReadout, "Panel5", 10, 84, 85, 34, "", "",
     "Partie imaginaire porteuse 4"},
    {"iSevenSegmentInteger16", K::IntegerReadout, "Panel5", 10, 134, 85, 34, "", "",
     "Fréquence porteuse 4"},

    {"Panel6", K::Panel, "Panel1", 539, 49, 102, 185, "", "", ""},
    {"ComboBox5", K::Selector, "Panel6", 10, 10, 87, 24, "séquence 5", "", "Sélecteur porteuse 5"},
    {"iSevenSegmentAnalog9", K::RealReadout, "Panel6", 10, 41, 85, 35, "", "",
     "Partie réelle porteuse 5"},
    {"iSevenSegmentAnalog10", K::RealReadout, "Panel6", 10, 84, 85, 34, "", "",
     "Partie imaginaire porteuse 5"},
    {"iSevenSegmentInteger17", K::IntegerReadout, "Panel6", 10, 133, 85, 34, "", "",
     "Fréquence porteuse 5"},

    {"Panel7", K::Panel, "Panel1", 642, 50, 106, 185, "", "", ""},
    {"ComboBox6", K::Selector, "Panel7", 10, 10, 87, 24, "séquence 6", "", "Sélecteur porteuse 6"},
    {"iSevenSegmentInteger18", K::IntegerReadout, "Panel7", 10, 134, 85, 34, "", "",
     "Fréquence porteuse 6"},

    {"Panel8", K::Panel, "Panel1", 748, 49, 101, 185, "", "", ""},
    {"ComboBox7", K::Selector, "Panel8", 10, 10, 87, 24, "séquence 7", "", "Sélecteur porteuse 7"},
    {"iSevenSegmentAnalog15", K::RealReadout, "Panel8", 6, 44, 85, 34, "", "",
     "Partie réelle porteuse 7"},
    {"iSevenSegmentAnalog16", K::RealReadout, "Panel8", 6, 84, 85, 34, "", "",
     "Partie imaginaire porteuse 7"},
    // The five-digit frequency readouts of carriers 7 and 8 were designed 100
    // wide, past their 101-px panel's right frame, which cut off the last
    // digit; they keep their left edge and end inside the frame.
    {"iSevenSegmentInteger1", K::IntegerReadout, "Panel8", 6, 134, 94, 35, "", "DigitCount=5",
     "Fréquence porteuse 7"},

    {"Panel9", K::Panel, "Panel1", 851, 49, 101, 185, "", "", ""},
    {"ComboBox8", K::Selector, "Panel9", 10, 10, 87, 24, "séquence 8", "", "Sélecteur porteuse 8"},
    {"iSevenSegmentAnalog18", K::RealReadout, "Panel9", 4, 44, 85, 34, "", "",
     "Partie réelle porteuse 8"},
    {"iSevenSegmentAnalog17", K::RealReadout, "Panel9", 4, 84, 85, 34, "", "",
     "Partie imaginaire porteuse 8"},
    {"iSevenSegmentInteger2", K::IntegerReadout, "Panel9", 4, 134, 96, 35, "", "DigitCount=5",
     "Fréquence porteuse 8"},

    // Bit patterns along the bottom of the band; those of carriers 5 and 6 sit
    // in the window itself, over the band, like the two readouts of carrier 6.
    {"iSevenSegmentBinary1", K::BitReadout, "Panel1", 117, 240, 85, 37, "", "",
     "Séquence binaire porteuse 1"},
    {"iSevenSegmentBinary2", K::BitReadout, "Panel1", 216, 240, 85, 37, "", "",
     "Séquence binaire porteuse 2"},
    {"iSevenSegmentBinary3", K::BitReadout, "Panel1", 324, 240, 87, 37, "", "",
     "Séquence binaire porteuse 3"},
    {"iSevenSegmentBinary4", K::BitReadout, "Panel1", 433, 240, 87, 37, "", "",
     "Séquence binaire porteuse 4"},
    {"iSevenSegmentBinary7", K::BitReadout, "Panel1", 761, 240, 84, 37, "", "",
     "Séquence binaire porteuse 7"},
    {"iSevenSegmentBinary8", K::BitReadout, "Panel1", 855, 240, 84, 37, "", "",
     "Séquence binaire porteuse 8"},
    {"iSevenSegmentBinary5", K::BitReadout, nullptr, 549, 240, 84, 37, "", "",
     "Séquence binaire porteuse 5"},
    {"iSevenSegmentAnalog11", K::RealReadout, nullptr, 657, 93, 85, 34, "", "",
     "Partie réelle porteuse 6"},
    {"iSevenSegmentAnalog12", K::RealReadout, nullptr, 657, 133, 85, 34, "", "",
     "Partie imaginaire porteuse 6"},
    {"iSevenSegmentBinary6", K::BitReadout, nullptr, 658, 240, 84, 37, "", "",
     "Séquence binaire porteuse 6"},

    // Source choice, rates and timing knobs on the right.
    {"RadioGroup1", K::RadioGroup, nullptr, 959, 0, 185, 120, "Choix signal binaire",
     "items=séquence binaire aléatoire|séquence binaire constante;ItemIndex=0",
     "Choix signal binaire"},
    {"iSevenSegmentAnalog13", K::RealReadout, nullptr, 1150, 8, 100, 28, "", kRate,
     "Débit par porteuse"},
    {"iSevenSegmentAnalog14", K::RealReadout, nullptr, 1150, 70, 100, 28, "", kRate, "Débit total"},
    {"iKnob1", K::Knob, nullptr, 967, 129, 149, 134, "", kKnob1, "Période symbole"},
    {"iKnob2", K::Knob, nullptr, 1126, 126, 130, 137, "", kKnob2, "Période de garde"},
    {"Label16", K::Label, nullptr, 1150, 42, 0, 0, "Débit par porteuse", "", ""},
    {"Label17", K::Label, nullptr, 1172, 104, 0, 0, "Débit total", "", ""},
    {"Label15", K::Label, nullptr, 976, 261, 0, 0, "Période symbole US ", "", ""},
    {"Label19", K::Label, nullptr, 1132, 260, 0, 0, "Période de garde US", "", ""},

    // Plots along the bottom; the bar display overlaps the spectrum plot's
    // right edge and stays in front of it.
    {"iXYPlot2", K::Plot, nullptr, 8, 288, 577, 302, "Signal COFDM",
     "xTitle=X-Axis 1;xSpan=100;yTitle=Y-Axis 1;ySpan=1;channel=Channel 1;axisTitles=0",
     "Graphique Signal COFDM"},
    {"iXYPlot1", K::Plot, nullptr, 584, 288, 497, 302, "spectre",
     "xTitle=fréquence;xSpan=14000;yTitle=énergie;ySpan=1;channel=Signal OFDM;axisTitles=1",
     "Graphique spectre"},
    {"VrSpectrum1", K::BarDisplay, nullptr, 1075, 289, 81, 301, "",
     "Columns=8;colourPairs=green/lime,olive/yellow,maroon/red;outerBevel=raised/1;"
     "innerBevel=lowered/2",
     "Niveaux des porteuses"},

    // Acquisition switch, carrier keypad and LED row.
    // The acquisition runs while the switch shows off (inactive).
    {"iSwitchRocker1", K::RockerSwitch, nullptr, 1181, 326, 38, 73, "",
     "activeDescription=acquisition arrêtée;inactiveDescription=acquisition en cours",
     "Acquisition"},
    {"Label22", K::Label, nullptr, 1172, 282, 0, 0, "Acquisition", "", ""},
    {"fgh", K::Label, nullptr, 1181, 304, 0, 0, "On/Off", "", ""},
    {"iPhonePad1", K::Keypad, nullptr, 1160, 416, 90, 121, "",
     "OuterMargin=0.05;ButtonSpacing=0.1;hiddenKeys=0,9,10,11", "Choix des porteuses"},
    {"Label23", K::Label, nullptr, 1177, 543, 0, 0, "choix des", "", ""},
    {"Label24", K::Label, nullptr, 1174, 560, 0, 0, "Porteuses", "", ""},
    {"iLedMatrix1", K::LedMatrix, nullptr, 686, 596, 266, 24, "",
     "ColCount=8;RowCount=1;IndicatorWidth=12;IndicatorHeight=12;SpacingHorizontal=20",
     "Voyants des porteuses"},
    {"Label18", K::Label, nullptr, 10, 596, 63, 16, "© Lab. TS", "", ""},
};

} // namespace

std::span<const ControlRow> panelLayout() {
    return kRows;
}
