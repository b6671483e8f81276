/*
 * Checks ToggleCarrier for each of carriers 0 to 7: one press sets that carrier's weight to 0 and
 * its LED off, both in the simulator and in the next frame. A second press restores weight 1 and
 * the LED, and the other carriers are left unchanged. Indices outside 0 to 7 change nothing.
 */
#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

class ToggleCarrier : public SimulatorTest, public ::testing::WithParamInterface<int> {};

TEST_P(ToggleCarrier, FirstPressSwitchesOffSecondRestores) {
    const int k = GetParam();
    simulator.ToggleCarrier(k);
    EXPECT_EQ(State().carrierWeights[k], 0.0);
    EXPECT_FALSE(simulator.CarrierLeds()[k]);
    EXPECT_FALSE(Tick().carrierLeds[k]) << "the frame shows the LED off too";

    simulator.ToggleCarrier(k);
    EXPECT_EQ(State().carrierWeights[k], 1.0);
    EXPECT_TRUE(simulator.CarrierLeds()[k]);
    EXPECT_TRUE(Tick().carrierLeds[k]);
    for (int other = 0; other < kCarrierCount; ++other) {
        EXPECT_EQ(State().carrierWeights[other], 1.0);
        EXPECT_TRUE(simulator.CarrierLeds()[other]);
    }
}

// The cases are named Carrier1 to Carrier8, one more than the index.
INSTANTIATE_TEST_SUITE_P(Carriers, ToggleCarrier, ::testing::Range(0, kCarrierCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Carrier" + std::to_string(info.param + 1);
                         });

TEST_F(SimulatorTest, ToggleOutsideTheEightCarriersDoesNothing) {
    for (int k : {-1, 8, 9, 1000})
        simulator.ToggleCarrier(k);
    for (double weight : State().carrierWeights)
        EXPECT_EQ(weight, 1.0);
    for (bool lit : simulator.CarrierLeds())
        EXPECT_TRUE(lit);
}

} // namespace
} // namespace cofdm::testing
