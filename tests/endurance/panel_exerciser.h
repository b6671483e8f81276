#pragma once

// Plays an operator on the real window: knob turns (keys, wheel, drags,
// typed positions), source switches, carrier keys, switch clicks and selector
// texts, drawn from a seeded generator so a failing run can be replayed.

#include <random>

class TForm2;

class PanelExerciser {
public:
    PanelExerciser(TForm2& form, unsigned seed) : form_(form), random_(seed) {}

    // One operator action, picked at random.
    void act();

    int actionCount() const { return actions_; }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    void turnKnob();
    void switchSource();
    void pressCarrierKey();
    void clickSwitch();
    void typeIntoSelector();

    TForm2& form_;
    std::mt19937 random_;
    int actions_ = 0;
};
