/*
 * Simulates the link one tick at a time. receive removes switched-off carriers from the sent
 * samples, adds the guard, and passes the symbol through the echo channel with optional noise. It
 * then demodulates, equalises and decides every carrier, and counts errors where a carrier is
 * enabled and carries a constellation point. Carrier gains and the measured linear map of the link
 * are cached and keyed on timing and mask. A settings change drops both caches and resets the
 * counters, the noise and the coded own source. receiveOwnSymbol drives CodedLink by sending its
 * next symbol, receiving it and passing back the channel-state weights.
 */
#include "cofdm/link/link_model.h"

#include <cmath>

#include "cofdm/fft.h"
#include "cofdm/receiver/channel_state.h"
#include "cofdm/receiver/equaliser.h"
#include "cofdm/receiver/receiver_chain.h"
#include "cofdm/transmitter/symbol_mapper.h"
#include "transmitter/ofdm_symbol.h"

namespace cofdm {

namespace {

// A carrier counts as on only when both masks enable it.
CarrierMask both(const CarrierMask& a, const CarrierMask& b) {
    CarrierMask on{};
    for (int k = 0; k < kCarrierCount; ++k)
        on[k] = a[k] && b[k];
    return on;
}

// The tick's time samples without the carriers switched off: they send nothing.
std::array<ComplexPoint, kCarrierCount> samplesSent(const TransmittedTick& tick,
                                                    const CarrierMask& on) {
    // By linearity, subtracting the inverse transform of the off carriers' points leaves the
    // transform of the on points alone. When nothing is off, the tick's own samples are returned
    // and the extra transform is skipped.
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

// Below this, a map entry is rounding from the transforms, not the channel.
constexpr double kRounding = 1e-13;

// True only when every carrier is on, the current map is the identity within kRounding, nothing
// leaks into the next symbol and every noise scale is exactly 1.
bool isIdentity(const LinkOperator& op) {
    for (int k = 0; k < kCarrierCount; ++k) {
        if (!op.carriersOn[k]) return false;
        for (int j = 0; j < kCarrierCount; ++j) {
            const ComplexPoint expected{k == j ? 1.0 : 0.0, 0.0};
            if (abs(op.current[k][j] - expected) > kRounding) return false;
            if (abs(op.previous[k][j]) > kRounding) return false;
        }
        if (op.noiseScale[k] != 1.0) return false;
    }
    return true;
}

} // namespace

LinkModel::LinkModel(LinkSettings settings)
    : settings_(clampedSettings(settings)),
      constellation_(constellationOf(settings_.constellation)), noise_(settings_.seed) {
    resetCounters();
}

void LinkModel::setSettings(LinkSettings settings) {
    settings = clampedSettings(settings);
    // Unchanged settings keep the cached gains, the operator and the running counters.
    if (settings == settings_) return;
    settings_ = settings;
    constellation_ = constellationOf(settings_.constellation);
    gainsValid_ = false;
    operator_.reset();
    resetCounters();
}

void LinkModel::resetCounters() {
    counters_ = {};
    // Reseeding makes runs with the same seed repeat the same noise.
    noise_.reseed(settings_.seed);
    // The own source starts its frames and its bits again too.
    coded_.reset();
    // coded_ exists only with an own source. Otherwise decodedCounters returns an empty static.
    if (settings_.ownSource()) coded_.emplace(settings_);
}

const DecodedCounters& LinkModel::decodedCounters() const {
    static const DecodedCounters none;
    return coded_ ? coded_->counters() : none;
}

const LinkOperator& LinkModel::linkOperator(SymbolTiming timing) const {
    // Rebuilt only when the timing differs from the cached one; setSettings clears the cache on
    // any change.
    if (!operator_ || operator_->first != timing)
        operator_.emplace(timing, measuredLinkOperator(settings_, timing));
    return operator_->second;
}

std::array<double, kCarrierCount> LinkModel::stateWeights(SymbolTiming timing) const {
    // Noise variance per point is mean energy / 10^(snr / 10). For example, energy 1 at 20 dB
    // gives 0.01.
    const double noiseVariance =
        settings_.noiseOn ? constellation_.meanEnergy() / std::pow(10.0, settings_.snrDb / 10.0)
                          : 0.0;
    return channelStateWeights(linkOperator(timing), carrierGains(timing), noiseVariance,
                               constellation_.meanEnergy(), settings_.stateWeight);
}

TickReception LinkModel::receiveOwnSymbol(SymbolTiming timing) {
    if (!coded_) return {};
    const TransmittedTick tick = coded_->nextSymbol();
    TickReception reception = receive(tick, timing);
    coded_->receiveSymbol(reception, stateWeights(timing));
    return reception;
}

// Column j is the reception of a unit point on carrier j. current holds that tick, and previous
// holds the next, empty tick received on the same model, so anything the model carries over from
// the first symbol shows there. A fresh model for each column starts without that carry-over, and
// noise off makes the map deterministic.
LinkOperator measuredLinkOperator(const LinkSettings& settings, SymbolTiming timing) {
    // The map does not depend on what is sent: measured with the panel's
    // constellation and no source of the link's own.
    LinkSettings link = settings;
    link.noiseOn = false;
    link.code.reset();
    link.constellation = LinkConstellation::Panel;
    LinkOperator op;
    op.carriersOn = link.carriersOn;
    for (int j = 0; j < kCarrierCount; ++j) {
        LinkModel model(link);
        TransmittedTick unit;
        unit.points[j] = {1.0, 0.0};
        InverseFft(kCarrierCount, unit.timeSamples.data(), unit.points.data());
        const TickReception now = model.receive(unit, timing);
        const TickReception after = model.receive(TransmittedTick{}, timing);
        for (int k = 0; k < kCarrierCount; ++k) {
            op.current[k][j] = now.carriers[k].received;
            op.previous[k][j] = after.carriers[k].received;
        }
    }
    const LinkModel model(link);
    // Noise scales come from an equaliser built on a fresh model's carrier gains, so they match
    // what receive uses.
    const Equaliser equaliser(model.carrierGains(timing), link.equalise);
    for (int k = 0; k < kCarrierCount; ++k)
        op.noiseScale[k] = equaliser.noiseScale(k);
    op.isIdentity = isIdentity(op);
    return op;
}

const LinkGains& LinkModel::gains(SymbolTiming timing) const {
    const CarrierMask on = both(tickMask_, settings_.carriersOn);
    // The cache is recomputed when the timing or the effective mask changes. Because the mask
    // includes the last tick's carriers, normalisation follows the carriers actually sent.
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
    // Set before gains() is called, so normalisation uses this tick's mask.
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
        // The decided point and pattern are stored for every carrier, even one that is not
        // counted.
        carrier.received = receiver.equaliser().equalised(k, values[k]);
        const int decided = receiver.decision().decide(carrier.received);
        carrier.decided = constellation_.point(decided);
        carrier.decidedPattern = NibbleToBitString(decided);
        const std::optional<int> sent = constellation_.valueOf(tick.points[k]);
        // A carrier is counted only when both masks enable it and its sent point is one of this
        // constellation's points.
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
