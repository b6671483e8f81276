#include "cofdm/link/link_model.h"

#include "cofdm/fft.h"
#include "cofdm/receiver/receiver_chain.h"
#include "cofdm/transmitter/symbol_mapper.h"
#include "transmitter/ofdm_symbol.h"

namespace cofdm {

namespace {

CarrierMask both(const CarrierMask& a, const CarrierMask& b) {
    CarrierMask on{};
    for (int k = 0; k < kCarrierCount; ++k)
        on[k] = a[k] && b[k];
    return on;
}

// The tick's time samples without the carriers switched off: they send nothing.
std::array<ComplexPoint, kCarrierCount> samplesSent(const TransmittedTick& tick,
                                                    const CarrierMask& on) {
    std::array<ComplexPoint, kCarrierCount> offPoints{};
    bool anyOff = false;
    for (int k = 0; k < kCarrierCount; ++k) {
        if (!on[k]) {
            offPoints[k] = tick.points[k];
            anyOff = true;
        }
    }
    if (!anyOff) return tick.timeSamples;
    std::array<ComplexPoint, kCarrierCount> offSamples{};
    InverseFft(kCarrierCount, offSamples.data(), offPoints.data());
    std::array<ComplexPoint, kCarrierCount> samples = tick.timeSamples;
    for (int m = 0; m < kCarrierCount; ++m)
        samples[m] -= offSamples[m];
    return samples;
}

} // namespace

LinkModel::LinkModel(LinkSettings settings, const Constellation& constellation)
    : settings_(clampedSettings(settings)), constellation_(constellation), noise_(settings_.seed) {}

void LinkModel::setSettings(LinkSettings settings) {
    settings = clampedSettings(settings);
    if (settings == settings_) return;
    settings_ = settings;
    gainsValid_ = false;
    resetCounters();
}

void LinkModel::resetCounters() {
    counters_ = {};
    noise_.reseed(settings_.seed);
}

const LinkGains& LinkModel::gains(SymbolTiming timing) const {
    const CarrierMask on = both(tickMask_, settings_.carriersOn);
    if (!gainsValid_ || gainsTiming_ != timing || gainsMask_ != on) {
        gains_ = linkGains(settings_, timing, on);
        gainsTiming_ = timing;
        gainsMask_ = on;
        gainsValid_ = true;
    }
    return gains_;
}

TickReception LinkModel::receive(const TransmittedTick& tick, SymbolTiming timing) {
    TickReception reception;
    reception.timing = timing;
    tickMask_ = tick.carrierOn;
    const CarrierMask on = both(tick.carrierOn, settings_.carriersOn);
    const LinkGains& link = gains(timing);

    const std::vector<ComplexPoint> symbol =
        transmittedSymbol(samplesSent(tick, on), timing, settings_.guardFill);
    const double variance =
        settings_.noiseOn ? noiseVariancePerUs(settings_.snrDb, constellation_.meanEnergy(), timing)
                          : 0.0;
    reception.receivedSignal =
        channel_.pass(symbol, settings_, variance, noise_, link.channelScale);

    const ReceiverChain receiver(constellation_, timing, link.carriers, settings_.equalise);
    const auto values = receiver.carrierValues(reception.receivedSignal);
    for (int k = 0; k < kCarrierCount; ++k) {
        CarrierReception& carrier = reception.carriers[k];
        carrier.received = receiver.equaliser().equalised(k, values[k]);
        const int decided = receiver.decision().decide(carrier.received);
        carrier.decided = constellation_.point(decided);
        carrier.decidedPattern = NibbleToBitString(decided);
        const std::optional<int> sent = constellation_.valueOf(tick.points[k]);
        carrier.counted = on[k] && sent.has_value();
        if (!carrier.counted) continue;
        carrier.sent = NibbleToBitString(*sent);
        carrier.bitErrors = bitDifferences(*sent, decided);
        counters_.count(k, Constellation::kBitsPerPoint, carrier.bitErrors, carrier.received,
                        tick.points[k], constellation_.meanEnergy());
    }
    return reception;
}

} // namespace cofdm
