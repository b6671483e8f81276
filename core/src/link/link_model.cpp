#include "cofdm/link/link_model.h"

#include "cofdm/fft.h"
#include "transmitter/ofdm_symbol.h"
#include "cofdm/receiver/receiver.h"

namespace cofdm {

namespace {

// Below this gain a carrier sits in a notch of the echo (gain 1 can cancel it
// exactly); dividing by it would only blow up noise or give NaN, so it is left as is.
constexpr double kNotchMagnitude = 1e-9;

// The tick's time samples without the carriers switched off: they send nothing.
std::array<ComplexPoint, kCarrierCount> samplesSent(const TransmittedTick& tick) {
    std::array<ComplexPoint, kCarrierCount> offPoints{};
    bool anyOff = false;
    for (int k = 0; k < kCarrierCount; ++k) {
        if (!tick.carrierOn[k]) {
            offPoints[k] = tick.points[k];
            anyOff = true;
        }
    }
    if (!anyOff) return tick.timeSamples;
    std::array<ComplexPoint, kCarrierCount> offSamples{};
    InverseFft(kCarrierCount, offSamples.data(), offPoints.data());
    std::array<ComplexPoint, kCarrierCount> samples = tick.timeSamples;
    for (int m = 0; m < kCarrierCount; ++m) {
        samples[m].re -= offSamples[m].re;
        samples[m].im -= offSamples[m].im;
    }
    return samples;
}

ComplexPoint equalised(ComplexPoint point, std::complex<double> response) {
    if (std::abs(response) < kNotchMagnitude) return point;
    const std::complex<double> value = std::complex<double>(point.re, point.im) / response;
    return {value.real(), value.imag()};
}

} // namespace

LinkModel::LinkModel(LinkSettings settings)
    : settings_(clampedSettings(settings)), noise_(settings_.seed) {}

void LinkModel::setSettings(LinkSettings settings) {
    settings = clampedSettings(settings);
    if (settings == settings_) return;
    settings_ = settings;
    resetCounters();
}

void LinkModel::resetCounters() {
    counters_ = {};
    noise_.reseed(settings_.seed);
}

TickReception LinkModel::receive(const TransmittedTick& tick, SymbolTiming timing) {
    TickReception reception;
    reception.timing = timing;
    const std::vector<ComplexPoint> symbol =
        transmittedSymbol(samplesSent(tick), timing, settings_.guardFill);
    reception.receivedSignal = channel_.pass(symbol, settings_, timing, noise_);
    const std::array<ComplexPoint, kCarrierCount> points =
        demodulate(reception.receivedSignal, timing);
    const auto response = channelResponse(settings_, timing);

    for (int k = 0; k < kCarrierCount; ++k) {
        CarrierReception& carrier = reception.carriers[k];
        carrier.received = settings_.equalisation ? equalised(points[k], response[k]) : points[k];
        carrier.decided = decidedPoint(carrier.received);
        carrier.decidedPattern = patternOfPoint(carrier.decided).value_or(BitString{});
        const std::optional<BitString> sent = patternOfPoint(tick.points[k]);
        carrier.counted = tick.carrierOn[k] && sent.has_value();
        if (!carrier.counted) continue;
        carrier.sent = *sent;
        carrier.bitErrors = bitDifferences(carrier.sent, carrier.decidedPattern);

        counters_.bits += 4;
        counters_.bitErrors += carrier.bitErrors;
        counters_.symbols += 1;
        counters_.symbolErrors += carrier.bitErrors > 0 ? 1 : 0;
        counters_.carrierBitErrors[k] += carrier.bitErrors;
        const double dre = carrier.received.re - tick.points[k].re;
        const double dim = carrier.received.im - tick.points[k].im;
        counters_.errorEnergy += dre * dre + dim * dim;
        counters_.referenceEnergy +=
            tick.points[k].re * tick.points[k].re + tick.points[k].im * tick.points[k].im;
    }
    return reception;
}

} // namespace cofdm
