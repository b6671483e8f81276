#pragma once

// The channel and the receiver after the panel's transmitter: each tick's
// symbol goes through the echo and the noise, then the receiver's stages, and
// is compared with what was sent.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "cofdm/channel/echo_channel.h"
#include "cofdm/channel/gaussian_noise.h"
#include "cofdm/link/coded_link.h"
#include "cofdm/link/constellation.h"
#include "cofdm/link/link_gains.h"
#include "cofdm/link/link_operator.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/link/link_tick.h"
#include "cofdm/receiver/error_counters.h"
#include "cofdm/types.h"

namespace cofdm {

class LinkModel {
public:
    // The constellation is the settings' one.
    explicit LinkModel(LinkSettings settings = {});

    const LinkSettings& settings() const { return settings_; }
    const Constellation& constellation() const { return constellation_; }

    // Clamps the settings; a change starts the counts and the noise again.
    void setSettings(LinkSettings settings);

    // Counters to zero, and the noise starts again from the seed.
    void resetCounters();

    // A carrier is on when the tick sends it and the settings count it.
    TickReception receive(const TransmittedTick& tick, SymbolTiming timing);

    // The counts on the carriers, before any decoding.
    const ErrorCounters& counters() const { return counters_; }

    // When settings().ownSource(): the link sends its own next symbol (the
    // panel's keypad plays no part, the settings' carriers do), receives it,
    // and decodes each frame as its last symbol comes in.
    TickReception receiveOwnSymbol(SymbolTiming timing);
    // The decoded counts of the own source (all zero otherwise).
    const DecodedCounters& decodedCounters() const;
    // The own source's frame, when there is one.
    const CodedLink* codedLink() const { return coded_ ? &*coded_ : nullptr; }

    // The channel and receiver as a linear map (measured, cached per timing),
    // and the channel-state weights the demapper gives each carrier.
    const LinkOperator& linkOperator(SymbolTiming timing) const;
    std::array<double, kCarrierCount> stateWeights(SymbolTiming timing) const;

    // The gain each carrier sees (normalised over the carriers on in the last
    // tick when the settings ask for it), the one the equaliser divides by.
    CarrierGains carrierGains(SymbolTiming timing) const { return gains(timing).carriers; }

private:
    const LinkGains& gains(SymbolTiming timing) const;

    LinkSettings settings_;
    Constellation constellation_;
    EchoChannel channel_;
    GaussianNoise noise_;
    ErrorCounters counters_;
    std::optional<CodedLink> coded_;
    CarrierMask tickMask_ = kAllCarriersOn;

    mutable std::optional<std::pair<SymbolTiming, LinkOperator>> operator_;

    // The gains last measured, and for what.
    mutable bool gainsValid_ = false;
    mutable SymbolTiming gainsTiming_{};
    mutable CarrierMask gainsMask_{};
    mutable LinkGains gains_{};
};

// The channel and receiver without noise as a linear map, measured on the
// model's own stages: each carrier's unit point sent alone, then silence,
// gives one column of `current` and of `previous`; the noise scale is the
// equaliser's.
LinkOperator measuredLinkOperator(const LinkSettings& settings, SymbolTiming timing);

} // namespace cofdm
