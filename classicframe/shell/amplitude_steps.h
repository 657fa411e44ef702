#pragma once

#include <span>
#include <string>

// An amplitude shown as one of a combo box's list texts: the first step whose
// bound lies above the amplitude gives the text; typed back, a list text gives
// its value.
struct AmplitudeStep {
    double below;  // the text applies when a < below
    const char* text;
    double value;
};

// The text for a; "1.0" for exactly 1; empty when no step applies.
inline std::string AmplitudeStepText(std::span<const AmplitudeStep> steps, double a)
{
    for (const AmplitudeStep& step : steps) {
        if (a < step.below) return step.text;
    }
    return a == 1.0 ? "1.0" : "";
}

// The value of a list text ("1.0" included); any other text leaves a unchanged.
inline void AmplitudeStepValue(std::span<const AmplitudeStep> steps, const std::string& text, double& a)
{
    for (const AmplitudeStep& step : steps) {
        if (text == step.text) {
            a = step.value;
            return;
        }
    }
    if (text == "1.0") a = 1.0;
}
