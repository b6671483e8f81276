#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

class ToggleCarrier : public SimulatorTest, public ::testing::WithParamInterface<int> {};

TEST_P(ToggleCarrier, FirstPressSwitchesOffSecondRestores) {
    const int k = GetParam();
    panel.log.events.clear();

    simulator->ToggleCarrier(k);
    EXPECT_EQ(State().carrierWeights[k], 0.0);
    EXPECT_FALSE(panel.leds.lit[k]);

    simulator->ToggleCarrier(k);
    EXPECT_EQ(State().carrierWeights[k], 1.0);
    EXPECT_TRUE(panel.leds.lit[k]);

    ASSERT_EQ(panel.log.events.size(), 2u);
    EXPECT_EQ(panel.log.events[0].a, k);
    EXPECT_EQ(panel.log.events[0].b, 0.0);
    EXPECT_EQ(panel.log.events[1].a, k);
    EXPECT_EQ(panel.log.events[1].b, 1.0);
    for (int other = 0; other < kCarrierCount; ++other) {
        EXPECT_EQ(State().carrierWeights[other], 1.0);
        EXPECT_TRUE(panel.leds.lit[other]);
    }
}

INSTANTIATE_TEST_SUITE_P(Carriers, ToggleCarrier, ::testing::Range(0, kCarrierCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Carrier" + std::to_string(info.param + 1);
                         });

TEST_F(SimulatorTest, ToggleOutsideTheEightCarriersDoesNothing) {
    panel.log.events.clear();
    for (int k : {-1, 8, 9, 1000})
        simulator->ToggleCarrier(k);
    EXPECT_TRUE(panel.log.events.empty());
    for (double weight : State().carrierWeights)
        EXPECT_EQ(weight, 1.0);
}

} // namespace
} // namespace cofdm::testing
