/*
 * Describes the "Canal et récepteur" window as a table of rows. Each row gives an object name, a
 * control kind, four geometry numbers, a caption, a semicolon-separated property string, an
 * accessible name and an optional binding. The binding stores the created widget in the matching
 * ReceiverControls field. Rows without a binding, such as labels and background panels, fill no
 * field. receiverLayout() hands the whole table to the builder. The widget headers are included so
 * each binding sees the complete type of the field it fills.
 */
#include "receiver_layout.h"

// The controls' types, for the bindings to check.
#include <QCheckBox>
#include <QComboBox>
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

using K = ControlKind;
using C = ReceiverControls;

// The ratio is Es/N0 per carrier; its description says so with the value.
constexpr const char* kSnrKnob = "PositionMin=0;PositionMax=40;Position=20;KeyArrowStepSize=0.1;"
                                 "KeyPageStepSize=1;MouseWheelStepSize=0.1;KnobRadius=22;"
                                 "unit=dB;quantity=Es/N0 par porteuse";
// The echo delay turns from 0 to 100 in whole units, µs by its label. It starts at 0, so the
// channel begins without a delayed echo. Arrow keys and the wheel move one unit, page keys ten.
constexpr const char* kDelayKnob = "PositionMin=0;PositionMax=100;Position=0;KeyArrowStepSize=1;"
                                   "KeyPageStepSize=10;MouseWheelStepSize=1;KnobRadius=22";
// A scale narrower than a few units needs decimals on its labels (0,25, 0,5, ...),
// and a value turned in hundredths needs two in its text (0,05).
constexpr const char* kGainKnob = "PositionMin=0;PositionMax=1;Position=0;KeyArrowStepSize=0.01;"
                                  "KeyPageStepSize=0.1;MouseWheelStepSize=0.01;KnobRadius=22;"
                                  "labelDecimals=2;valueDecimals=2";
// Nine digits fit every count up to 999999999. That is the value at which the information-bit
// count saturates before it is shown.
constexpr const char* kCountDigits = "DigitCount=9";
// Per-carrier error readouts take five digits, matching their narrower boxes of 75 against 200 for
// the totals.
constexpr const char* kCarrierCountDigits = "DigitCount=5";

// Rows are grouped top to bottom: settings from y 4, displays from 180, counters from 708, coding
// from 930. Each background panel row precedes the rows it surrounds. The rate list must stay in
// the order of kAllCodeRates, since readCoding picks a rate by index. The constellation list must
// keep "16-QAM Gray" at index 1, the only index read as Gray. The carrier readouts step 79 across,
// and bindItem puts carrier k+1 at array index k. ItemIndex is the RadioGroup property that checks
// the first guard-fill choice.
constexpr ReceiverRow kRows[] = {
    // Channel and receiver settings.
    {"PanelCanal", K::Panel, nullptr, 4, 4, 642, 172, "", "", "", nullptr},
    {"CheckBoxBruit", K::CheckBox, nullptr, 14, 14, 80, 20, "Bruit", "", "", bindTo<&C::noise>},
    {"ButtonRemise", K::Button, nullptr, 10, 104, 86, 26, "Remise à zéro", "", "",
     bindTo<&C::reset>},
    {"ButtonCourbeTeb", K::Button, nullptr, 10, 138, 86, 26, "Courbe TEB…", "", "",
     bindTo<&C::berCurve>},
    {"LabelSnr", K::Label, nullptr, 104, 10, 0, 0, "Es/N0 (dB)", "", "", nullptr},
    {"KnobSnr", K::Knob, nullptr, 100, 30, 128, 134, "", kSnrKnob, "Rapport signal sur bruit",
     bindTo<&C::snr>},
    {"LabelRetard", K::Label, nullptr, 238, 10, 0, 0, "Retard écho (µs)", "", "", nullptr},
    {"KnobRetard", K::Knob, nullptr, 232, 30, 128, 134, "", kDelayKnob, "Retard de l'écho",
     bindTo<&C::echoDelay>},
    {"LabelGain", K::Label, nullptr, 380, 10, 0, 0, "Gain écho", "", "", nullptr},
    {"KnobGain", K::Knob, nullptr, 364, 30, 128, 134, "", kGainKnob, "Gain de l'écho",
     bindTo<&C::echoGain>},
    {"RadioGroupGarde", K::RadioGroup, nullptr, 498, 10, 142, 66, "Intervalle de garde",
     "items=zéros|préfixe cyclique;ItemIndex=0", "", bindTo<&C::guardFill>},
    {"CheckBoxEgalisation", K::CheckBox, nullptr, 504, 84, 130, 20, "Égalisation", "", "",
     bindTo<&C::equalisation>},
    {"CheckBoxPuissanceNormalisee", K::CheckBox, nullptr, 494, 146, 150, 20, "Puissance normalisée",
     "", "", bindTo<&C::normalise>},
    {"LabelGraine", K::Label, nullptr, 504, 116, 0, 0, "Graine", "", "", nullptr},
    {"SpinBoxGraine", K::SpinBox, nullptr, 556, 112, 84, 24, "", "minimum=1;maximum=999999;value=1",
     "Graine", bindTo<&C::seed>},

    // Displays.
    {"ConstellationRecue", K::Constellation, nullptr, 4, 180, 320, 320, "Constellation reçue", "",
     "", bindTo<&C::constellation>},
    {"ReponseCanal", K::ChannelResponse, nullptr, 328, 180, 318, 320, "Gain par porteuse (dB)", "",
     "Réponse du canal", bindTo<&C::response>},
    {"SignalRecu", K::ReceivedSignal, nullptr, 4, 504, 642, 200, "Signal reçu (partie réelle)", "",
     "Signal reçu", bindTo<&C::receivedSignal>},

    // Counters since the last reset or setting change.
    {"PanelCompteurs", K::Panel, nullptr, 4, 708, 642, 218, "", "", "", nullptr},
    {"LabelBits", K::Label, nullptr, 12, 714, 0, 0, "Bits reçus", "", "", nullptr},
    {"ReadoutBits", K::IntegerReadout, nullptr, 12, 732, 200, 34, "", kCountDigits, "Bits reçus",
     bindTo<&C::bits>},
    {"LabelErreursBinaires", K::Label, nullptr, 222, 714, 0, 0, "Erreurs binaires", "", "",
     nullptr},
    {"ReadoutErreursBinaires", K::IntegerReadout, nullptr, 222, 732, 200, 34, "", kCountDigits,
     "Erreurs binaires", bindTo<&C::bitErrors>},
    {"LabelTeb", K::Label, nullptr, 432, 714, 0, 0, "Taux d'erreur binaire", "", "", nullptr},
    {"ReadoutTeb", K::ScientificReadout, nullptr, 432, 732, 206, 34, "", "",
     "Taux d'erreur binaire", bindTo<&C::bitErrorRate>},
    {"LabelSymboles", K::Label, nullptr, 12, 772, 0, 0, "Symboles reçus", "", "", nullptr},
    {"ReadoutSymboles", K::IntegerReadout, nullptr, 12, 790, 200, 34, "", kCountDigits,
     "Symboles reçus", bindTo<&C::symbols>},
    {"LabelErreursSymbole", K::Label, nullptr, 222, 772, 0, 0, "Erreurs symbole", "", "", nullptr},
    {"ReadoutErreursSymbole", K::IntegerReadout, nullptr, 222, 790, 200, 34, "", kCountDigits,
     "Erreurs symbole", bindTo<&C::symbolErrors>},
    {"LabelEvm", K::Label, nullptr, 432, 772, 0, 0, "EVM (%)", "", "", nullptr},
    {"ReadoutEvm", K::RealReadout, nullptr, 432, 790, 206, 34, "", "DigitCount=6;Precision=2",
     "EVM", bindTo<&C::evm>},
    {"LabelPorteuses", K::Label, nullptr, 12, 830, 0, 0, "Erreurs binaires par porteuse", "", "",
     nullptr},
    {"LabelPorteuse1", K::Label, nullptr, 14, 850, 0, 0, "Porteuse 1", "", "", nullptr},
    {"ReadoutPorteuse1", K::IntegerReadout, nullptr, 12, 868, 75, 30, "", kCarrierCountDigits,
     "Erreurs porteuse 1", bindItem<&C::carrierBitErrors, 0>},
    {"LabelPorteuse2", K::Label, nullptr, 93, 850, 0, 0, "Porteuse 2", "", "", nullptr},
    {"ReadoutPorteuse2", K::IntegerReadout, nullptr, 91, 868, 75, 30, "", kCarrierCountDigits,
     "Erreurs porteuse 2", bindItem<&C::carrierBitErrors, 1>},
    {"LabelPorteuse3", K::Label, nullptr, 172, 850, 0, 0, "Porteuse 3", "", "", nullptr},
    {"ReadoutPorteuse3", K::IntegerReadout, nullptr, 170, 868, 75, 30, "", kCarrierCountDigits,
     "Erreurs porteuse 3", bindItem<&C::carrierBitErrors, 2>},
    {"LabelPorteuse4", K::Label, nullptr, 251, 850, 0, 0, "Porteuse 4", "", "", nullptr},
    {"ReadoutPorteuse4", K::IntegerReadout, nullptr, 249, 868, 75, 30, "", kCarrierCountDigits,
     "Erreurs porteuse 4", bindItem<&C::carrierBitErrors, 3>},
    {"LabelPorteuse5", K::Label, nullptr, 330, 850, 0, 0, "Porteuse 5", "", "", nullptr},
    {"ReadoutPorteuse5", K::IntegerReadout, nullptr, 328, 868, 75, 30, "", kCarrierCountDigits,
     "Erreurs porteuse 5", bindItem<&C::carrierBitErrors, 4>},
    {"LabelPorteuse6", K::Label, nullptr, 409, 850, 0, 0, "Porteuse 6", "", "", nullptr},
    {"ReadoutPorteuse6", K::IntegerReadout, nullptr, 407, 868, 75, 30, "", kCarrierCountDigits,
     "Erreurs porteuse 6", bindItem<&C::carrierBitErrors, 5>},
    {"LabelPorteuse7", K::Label, nullptr, 488, 850, 0, 0, "Porteuse 7", "", "", nullptr},
    {"ReadoutPorteuse7", K::IntegerReadout, nullptr, 486, 868, 75, 30, "", kCarrierCountDigits,
     "Erreurs porteuse 7", bindItem<&C::carrierBitErrors, 6>},
    {"LabelPorteuse8", K::Label, nullptr, 567, 850, 0, 0, "Porteuse 8", "", "", nullptr},
    {"ReadoutPorteuse8", K::IntegerReadout, nullptr, 565, 868, 75, 30, "", kCarrierCountDigits,
     "Erreurs porteuse 8", bindItem<&C::carrierBitErrors, 7>},

    // Channel coding, and the counts after decoding.
    {"PanelCodage", K::Panel, nullptr, 4, 930, 642, 126, "", "", "", nullptr},
    {"LabelCodageCanal", K::Label, nullptr, 12, 938, 0, 0, "Codage canal", "", "", nullptr},
    {"CheckBoxCodage", K::CheckBox, nullptr, 110, 936, 80, 20, "Codage", "", "",
     bindTo<&C::coding>},
    {"LabelRendement", K::Label, nullptr, 196, 938, 0, 0, "Rendement", "", "", nullptr},
    {"ComboBoxRendement", K::ComboBox, nullptr, 266, 934, 64, 24, "",
     "items=1/2|2/3|3/4|5/6|7/8;currentIndex=0", "Rendement", bindTo<&C::codeRate>},
    {"CheckBoxEntrelacement", K::CheckBox, nullptr, 344, 936, 120, 20, "Entrelacement", "", "",
     bindTo<&C::interleaving>},
    {"LabelConstellationLien", K::Label, nullptr, 12, 970, 0, 0, "Constellation", "", "", nullptr},
    {"ComboBoxConstellation", K::ComboBox, nullptr, 110, 966, 120, 24, "",
     "items=panneau|16-QAM Gray;currentIndex=0", "Constellation du lien",
     bindTo<&C::linkConstellation>},
    {"LabelSource", K::Label, nullptr, 244, 970, 396, 20, "Source : symboles du panneau", "",
     "Source affichée", bindTo<&C::source>},
    {"LabelTebDecodage", K::Label, nullptr, 12, 998, 0, 0, "TEB après décodage", "", "", nullptr},
    {"ReadoutTebDecodage", K::ScientificReadout, nullptr, 12, 1016, 206, 34, "", "",
     "TEB après décodage", bindTo<&C::decodedBitErrorRate>},
    {"LabelBitsInformation", K::Label, nullptr, 228, 998, 0, 0, "Bits d'information", "", "",
     nullptr},
    {"ReadoutBitsInformation", K::IntegerReadout, nullptr, 228, 1016, 200, 34, "", kCountDigits,
     "Bits d'information", bindTo<&C::informationBits>},
};

} // namespace

// The span views the static table, so it stays valid for the whole run and keeps the rows' order.
std::span<const ReceiverRow> receiverLayout() {
    return kRows;
}
