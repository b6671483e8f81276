#include "receiver_layout.h"

// The controls' types, for the bindings to check.
#include <QCheckBox>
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

using K = ReceiverKind;
using C = ReceiverControls;

constexpr KnobRange kNoKnob{0, 0, 0, 0, 0};
constexpr KnobRange kSnr{0.0, 40.0, 20.0, 0.1, 1.0};
constexpr KnobRange kDelay{0.0, 100.0, 0.0, 1.0, 10.0};
constexpr KnobRange kGain{0.0, 1.0, 0.0, 0.01, 0.1};

constexpr ReceiverRow kRows[] = {
    // Channel and receiver settings.
    {"PanelCanal", K::Frame, 4, 4, 642, 172, "", "", kNoKnob, nullptr},
    {"CheckBoxBruit", K::CheckBox, 14, 14, 80, 20, "Bruit", "", kNoKnob, bindTo<&C::noise>},
    {"ButtonRemise", K::Button, 10, 104, 86, 26, "Remise à zéro", "", kNoKnob, bindTo<&C::reset>},
    {"ButtonCourbeTeb", K::Button, 10, 138, 86, 26, "Courbe TEB…", "", kNoKnob,
     bindTo<&C::berCurve>},
    {"LabelSnr", K::Label, 104, 10, 0, 0, "Signal / bruit (dB)", "", kNoKnob, nullptr},
    {"KnobSnr", K::Knob, 100, 30, 128, 134, "", "Rapport signal sur bruit", kSnr, bindTo<&C::snr>},
    {"LabelRetard", K::Label, 238, 10, 0, 0, "Retard écho (µs)", "", kNoKnob, nullptr},
    {"KnobRetard", K::Knob, 232, 30, 128, 134, "", "Retard de l'écho", kDelay,
     bindTo<&C::echoDelay>},
    {"LabelGain", K::Label, 380, 10, 0, 0, "Gain écho", "", kNoKnob, nullptr},
    {"KnobGain", K::Knob, 364, 30, 128, 134, "", "Gain de l'écho", kGain, bindTo<&C::echoGain>},
    {"RadioGroupGarde", K::GuardChoice, 498, 10, 142, 66, "Intervalle de garde", "", kNoKnob,
     bindTo<&C::guardFill>},
    {"CheckBoxEgalisation", K::CheckBox, 504, 84, 130, 20, "Égalisation", "", kNoKnob,
     bindTo<&C::equalisation>},
    {"LabelGraine", K::Label, 504, 116, 0, 0, "Graine", "", kNoKnob, nullptr},
    {"SpinBoxGraine", K::SpinBox, 556, 112, 84, 24, "", "Graine", kNoKnob, bindTo<&C::seed>},

    // Displays.
    {"ConstellationRecue", K::Constellation, 4, 180, 320, 320, "Constellation reçue", "", kNoKnob,
     bindTo<&C::constellation>},
    {"ReponseCanal", K::ChannelResponse, 328, 180, 318, 320, "Réponse du canal |H| (dB)",
     "Réponse du canal", kNoKnob, bindTo<&C::response>},
    {"SignalRecu", K::ReceivedSignal, 4, 504, 642, 200, "Signal reçu (partie réelle)",
     "Signal reçu", kNoKnob, bindTo<&C::receivedSignal>},

    // Counters since the last reset or setting change.
    {"PanelCompteurs", K::Frame, 4, 708, 642, 218, "", "", kNoKnob, nullptr},
    {"LabelBits", K::Label, 12, 714, 0, 0, "Bits reçus", "", kNoKnob, nullptr},
    {"ReadoutBits", K::IntegerReadout, 12, 732, 200, 34, "", "Bits reçus", kNoKnob,
     bindTo<&C::bits>},
    {"LabelErreursBinaires", K::Label, 222, 714, 0, 0, "Erreurs binaires", "", kNoKnob, nullptr},
    {"ReadoutErreursBinaires", K::IntegerReadout, 222, 732, 200, 34, "", "Erreurs binaires",
     kNoKnob, bindTo<&C::bitErrors>},
    {"LabelTeb", K::Label, 432, 714, 0, 0, "Taux d'erreur binaire", "", kNoKnob, nullptr},
    {"ReadoutTeb", K::ScientificReadout, 432, 732, 206, 34, "", "Taux d'erreur binaire", kNoKnob,
     bindTo<&C::bitErrorRate>},
    {"LabelSymboles", K::Label, 12, 772, 0, 0, "Symboles reçus", "", kNoKnob, nullptr},
    {"ReadoutSymboles", K::IntegerReadout, 12, 790, 200, 34, "", "Symboles reçus", kNoKnob,
     bindTo<&C::symbols>},
    {"LabelErreursSymbole", K::Label, 222, 772, 0, 0, "Erreurs symbole", "", kNoKnob, nullptr},
    {"ReadoutErreursSymbole", K::IntegerReadout, 222, 790, 200, 34, "", "Erreurs symbole", kNoKnob,
     bindTo<&C::symbolErrors>},
    {"LabelEvm", K::Label, 432, 772, 0, 0, "EVM (%)", "", kNoKnob, nullptr},
    {"ReadoutEvm", K::RealReadout, 432, 790, 206, 34, "", "EVM", kNoKnob, bindTo<&C::evm>},
    {"LabelPorteuses", K::Label, 12, 830, 0, 0, "Erreurs binaires par porteuse", "", kNoKnob,
     nullptr},
    {"LabelPorteuse1", K::Label, 14, 850, 0, 0, "Porteuse 1", "", kNoKnob, nullptr},
    {"ReadoutPorteuse1", K::IntegerReadout, 12, 868, 75, 30, "", "Erreurs porteuse 1", kNoKnob,
     bindItem<&C::carrierBitErrors, 0>},
    {"LabelPorteuse2", K::Label, 93, 850, 0, 0, "Porteuse 2", "", kNoKnob, nullptr},
    {"ReadoutPorteuse2", K::IntegerReadout, 91, 868, 75, 30, "", "Erreurs porteuse 2", kNoKnob,
     bindItem<&C::carrierBitErrors, 1>},
    {"LabelPorteuse3", K::Label, 172, 850, 0, 0, "Porteuse 3", "", kNoKnob, nullptr},
    {"ReadoutPorteuse3", K::IntegerReadout, 170, 868, 75, 30, "", "Erreurs porteuse 3", kNoKnob,
     bindItem<&C::carrierBitErrors, 2>},
    {"LabelPorteuse4", K::Label, 251, 850, 0, 0, "Porteuse 4", "", kNoKnob, nullptr},
    {"ReadoutPorteuse4", K::IntegerReadout, 249, 868, 75, 30, "", "Erreurs porteuse 4", kNoKnob,
     bindItem<&C::carrierBitErrors, 3>},
    {"LabelPorteuse5", K::Label, 330, 850, 0, 0, "Porteuse 5", "", kNoKnob, nullptr},
    {"ReadoutPorteuse5", K::IntegerReadout, 328, 868, 75, 30, "", "Erreurs porteuse 5", kNoKnob,
     bindItem<&C::carrierBitErrors, 4>},
    {"LabelPorteuse6", K::Label, 409, 850, 0, 0, "Porteuse 6", "", kNoKnob, nullptr},
    {"ReadoutPorteuse6", K::IntegerReadout, 407, 868, 75, 30, "", "Erreurs porteuse 6", kNoKnob,
     bindItem<&C::carrierBitErrors, 5>},
    {"LabelPorteuse7", K::Label, 488, 850, 0, 0, "Porteuse 7", "", kNoKnob, nullptr},
    {"ReadoutPorteuse7", K::IntegerReadout, 486, 868, 75, 30, "", "Erreurs porteuse 7", kNoKnob,
     bindItem<&C::carrierBitErrors, 6>},
    {"LabelPorteuse8", K::Label, 567, 850, 0, 0, "Porteuse 8", "", kNoKnob, nullptr},
    {"ReadoutPorteuse8", K::IntegerReadout, 565, 868, 75, 30, "", "Erreurs porteuse 8", kNoKnob,
     bindItem<&C::carrierBitErrors, 7>},
};

} // namespace

std::span<const ReceiverRow> receiverLayout() {
    return kRows;
}
