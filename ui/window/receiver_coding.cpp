// "Canal et récepteur": the channel-coding group and the counts after
// decoding. With "Codage" off and the panel's constellation the window works
// on the panel's symbols; otherwise on the link's own seeded information
// bits, and the window says so.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <iterator>

#include "receiver_window.h"
#include "scientific_readout.h"
#include "seven_segment_integer.h"

namespace {

// Counts shown on whole-number readouts; they saturate rather than wrap.
int shownCount(std::int64_t count) {
    return count > 999999999 ? 999999999 : static_cast<int>(count);
}

} // namespace

void ReceiverWindow::connectCoding() {
    const ReceiverControls& c = controls_;
    for (QCheckBox* box : {c.coding, c.interleaving})
        connect(box, &QCheckBox::toggled, this, &ReceiverWindow::applySettings);
    for (QComboBox* box : {c.codeRate, c.linkConstellation})
        connect(box, &QComboBox::currentIndexChanged, this, &ReceiverWindow::applySettings);
}

void ReceiverWindow::readCoding(cofdm::LinkSettings& settings) const {
    const ReceiverControls& c = controls_;
    // The lists are fixed; an index outside them (none chosen) reads as the first.
    constexpr int kRates = static_cast<int>(std::size(cofdm::coding::kAllCodeRates));
    const int rate = std::clamp(c.codeRate->currentIndex(), 0, kRates - 1);
    if (c.coding->isChecked())
        settings.code = cofdm::coding::kAllCodeRates[rate];
    else
        settings.code.reset();
    settings.interleave = c.interleaving->isChecked();
    settings.constellation = c.linkConstellation->currentIndex() == 1
                                 ? cofdm::LinkConstellation::Gray
                                 : cofdm::LinkConstellation::Panel;
}

void ReceiverWindow::showCodingChoices() {
    const ReceiverControls& c = controls_;
    const cofdm::LinkSettings& settings = model_.settings();
    // The rate and the interleaver only mean something with a code.
    c.codeRate->setEnabled(c.coding->isChecked());
    c.interleaving->setEnabled(c.coding->isChecked());
    QString text = QStringLiteral("Source : symboles du panneau");
    if (settings.code)
        text = QStringLiteral("Source : bits d'information du lien, codés");
    else if (settings.ownSource())
        text = QStringLiteral("Source : bits d'information du lien, non codés");
    c.source->setText(text);
    // Its accessible name says what it is ("Source affichée"); the text is
    // what assistive technology reads as its description.
    c.source->setAccessibleDescription(text);
}

void ReceiverWindow::showDecodedCounters() {
    const cofdm::DecodedCounters& decoded = model_.decodedCounters();
    controls_.decodedBitErrorRate->setValue(decoded.bitErrorRate());
    controls_.informationBits->setValue(shownCount(decoded.infoBits));
}
