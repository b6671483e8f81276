#include "receiver_layout.h"

namespace {

using K = ReceiverKind;

constexpr KnobRange kNoKnob{0, 0, 0, 0, 0};
constexpr KnobRange kSnr{0.0, 40.0, 20.0, 0.1, 1.0};
constexpr KnobRange kDelay{0.0, 100.0, 0.0, 1.0, 10.0};
constexpr KnobRange kGain{0.0, 1.0, 0.0, 0.01, 0.1};

constexpr ReceiverRow kRows[] = {
    // Channel and receiver settings.
    {"PanelCanal", K::Frame, 4, 4, 642, 172, "", "", kNoKnob},
    {"CheckBoxBruit", K::CheckBox, 14, 14, 80, 20, "Bruit", "Bruit", kNoKnob},
    {"ButtonRemise", K::Button, 10, 104, 86, 26, "Remise à zéro", "Remise à zéro", kNoKnob},
    {"ButtonCourbeTeb", K::Button, 10, 138, 86, 26, "Courbe TEB…", "Courbe TEB…", kNoKnob},
    {"LabelSnr", K::Label, 104, 10, 0, 0, "Signal / bruit (dB)", "", kNoKnob},
    {"KnobSnr", K::Knob, 100, 30, 128, 134, "", "Rapport signal sur bruit", kSnr},
    {"LabelRetard", K::Label, 238, 10, 0, 0, "Retard écho (µs)", "", kNoKnob},
    {"KnobRetard", K::Knob, 232, 30, 128, 134, "", "Retard de l'écho", kDelay},
    {"LabelGain", K::Label, 380, 10, 0, 0, "Gain écho", "", kNoKnob},
    {"KnobGain", K::Knob, 364, 30, 128, 134, "", "Gain de l'écho", kGain},
    {"RadioGroupGarde", K::GuardChoice, 498, 10, 142, 66, "Intervalle de garde",
     "Intervalle de garde", kNoKnob},
    {"CheckBoxEgalisation", K::CheckBox, 504, 84, 130, 20, "Égalisation", "Égalisation", kNoKnob},
    {"LabelGraine", K::Label, 504, 116, 0, 0, "Graine", "", kNoKnob},
    {"SpinBoxGraine", K::SpinBox, 556, 112, 84, 24, "", "Graine", kNoKnob},

    // Displays.
    {"ConstellationRecue", K::Constellation, 4, 180, 320, 320, "Constellation reçue",
     "Constellation reçue", kNoKnob},
    {"ReponseCanal", K::ChannelResponse, 328, 180, 318, 320, "Réponse du canal |H| (dB)",
     "Réponse du canal", kNoKnob},
    {"SignalRecu", K::ReceivedSignal, 4, 504, 642, 200, "Signal reçu (partie réelle)",
     "Signal reçu", kNoKnob},

    // Counters since the last reset or setting change.
    {"PanelCompteurs", K::Frame, 4, 708, 642, 218, "", "", kNoKnob},
    {"LabelBits", K::Label, 12, 714, 0, 0, "Bits reçus", "", kNoKnob},
    {"ReadoutBits", K::IntegerReadout, 12, 732, 200, 34, "", "Bits reçus", kNoKnob},
    {"LabelErreursBinaires", K::Label, 222, 714, 0, 0, "Erreurs binaires", "", kNoKnob},
    {"ReadoutErreursBinaires", K::IntegerReadout, 222, 732, 200, 34, "", "Erreurs binaires",
     kNoKnob},
    {"LabelTeb", K::Label, 432, 714, 0, 0, "Taux d'erreur binaire", "", kNoKnob},
    {"ReadoutTeb", K::ScientificReadout, 432, 732, 206, 34, "", "Taux d'erreur binaire", kNoKnob},
    {"LabelSymboles", K::Label, 12, 772, 0, 0, "Symboles reçus", "", kNoKnob},
    {"ReadoutSymboles", K::IntegerReadout, 12, 790, 200, 34, "", "Symboles reçus", kNoKnob},
    {"LabelErreursSymbole", K::Label, 222, 772, 0, 0, "Erreurs symbole", "", kNoKnob},
    {"ReadoutErreursSymbole", K::IntegerReadout, 222, 790, 200, 34, "", "Erreurs symbole", kNoKnob},
    {"LabelEvm", K::Label, 432, 772, 0, 0, "EVM (%)", "", kNoKnob},
    {"ReadoutEvm", K::RealReadout, 432, 790, 206, 34, "", "EVM", kNoKnob},
    {"LabelPorteuses", K::Label, 12, 830, 0, 0, "Erreurs binaires par porteuse", "", kNoKnob},
    {"LabelPorteuse1", K::Label, 14, 850, 0, 0, "Porteuse 1", "", kNoKnob},
    {"ReadoutPorteuse1", K::IntegerReadout, 12, 868, 75, 30, "", "Erreurs porteuse 1", kNoKnob},
    {"LabelPorteuse2", K::Label, 93, 850, 0, 0, "Porteuse 2", "", kNoKnob},
    {"ReadoutPorteuse2", K::IntegerReadout, 91, 868, 75, 30, "", "Erreurs porteuse 2", kNoKnob},
    {"LabelPorteuse3", K::Label, 172, 850, 0, 0, "Porteuse 3", "", kNoKnob},
    {"ReadoutPorteuse3", K::IntegerReadout, 170, 868, 75, 30, "", "Erreurs porteuse 3", kNoKnob},
    {"LabelPorteuse4", K::Label, 251, 850, 0, 0, "Porteuse 4", "", kNoKnob},
    {"ReadoutPorteuse4", K::IntegerReadout, 249, 868, 75, 30, "", "Erreurs porteuse 4", kNoKnob},
    {"LabelPorteuse5", K::Label, 330, 850, 0, 0, "Porteuse 5", "", kNoKnob},
    {"ReadoutPorteuse5", K::IntegerReadout, 328, 868, 75, 30, "", "Erreurs porteuse 5", kNoKnob},
    {"LabelPorteuse6", K::Label, 409, 850, 0, 0, "Porteuse 6", "", kNoKnob},
    {"ReadoutPorteuse6", K::IntegerReadout, 407, 868, 75, 30, "", "Erreurs porteuse 6", kNoKnob},
    {"LabelPorteuse7", K::Label, 488, 850, 0, 0, "Porteuse 7", "", kNoKnob},
    {"ReadoutPorteuse7", K::IntegerReadout, 486, 868, 75, 30, "", "Erreurs porteuse 7", kNoKnob},
    {"LabelPorteuse8", K::Label, 567, 850, 0, 0, "Porteuse 8", "", kNoKnob},
    {"ReadoutPorteuse8", K::IntegerReadout, 565, 868, 75, 30, "", "Erreurs porteuse 8", kNoKnob},
};

} // namespace

std::span<const ReceiverRow> receiverLayout() {
    return kRows;
}
