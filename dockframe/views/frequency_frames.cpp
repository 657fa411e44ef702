/*
 * Defines the four frequency-response frames as compile-time constants, drawn before each curve.
 * Label tables become pointer rows for the TickAxis spans, and quistal's frame is rud's with only
 * the curve start moved. Because frequency_frames.h declares these objects extern first, the const
 * definitions here keep external linkage.
 */
#include "dockframe/views/frequency_frames.h"

namespace {

// Tick labels: fixed-width narrow strings, each NUL-terminated within its width
// (a two-digit label fills a width-3 table).
constexpr char freqLabels[6][3] = {"0", "3", "6", "9", "12", "15"};                  // kHz
constexpr char velmorFreqLabels[7][4] = {"-60", "-40", "-20", "0", "20", "40", "60"};  // kHz
constexpr char levelLabels[4][4] = {"  0", "-10", "-20", "-30"};                     // dB
constexpr char phaseLevelLabels[4][5] = {"  0", "-0.4", "-0.8", "-1.2"};             // rad

// Each TickAxis span points into these rows, so they must live as long as the frames; at namespace
// scope they have static storage.
constexpr auto freqRows = LabelRows(freqLabels);
constexpr auto velmorFreqRows = LabelRows(velmorFreqLabels);
constexpr auto levelRows = LabelRows(levelLabels);
constexpr auto phaseLevelRows = LabelRows(phaseLevelLabels);

// Escapement 900, in tenths of a degree, runs the y title upward.
constexpr PlotFont yTitleFont = {18, 900, DEFAULT_PITCH | FF_MODERN, "Courie"};

// 0 to 15 kHz: a tick every 70 pixels.
constexpr TickAxis freqTicks = {freqRows, 70, {96, 295}, {96, 295}, {446, 295}};

constexpr GraphFrame CurveFromBottomLeft(GraphFrame frame)
{
    frame.curveStart = PlotPoint{100, 290};
    return frame;
}

}  // namespace

// Six x labels 70 apart span x = 100 to 450, with grid lines at 170, 240, 310 and 380; four levels
// 80 apart span y = 50 to 290, with grid lines at 130 and 210.
constexpr GraphFrame rudFrame = {
    .left = 100, .top = 50, .right = 450, .bottom = 290,
    .xTitle = {230, 320, "Frequency [kHz]"},
    .xTicks = freqTicks,
    .yTitleFont = yTitleFont,
    .yTitle = {30, 245, "Amplitude [dB]"},
    .yTicks = {levelRows, 80, {67, 43}, {67, 43}, {67, 283}},
    .curveStart = PlotPoint{100, 50},
};

// Seven labels 65 apart: 100 + 65 × 6 = 490, the right edge.
constexpr GraphFrame velmorFrame = {
    .left = 100, .top = 50, .right = 490, .bottom = 290,
    .xTitle = {235, 320, "Frequency [kHz]"},
    .xTicks = {velmorFreqRows, 65, {92, 295}, {92, 295}, {482, 295}},
    .yTitleFont = yTitleFont,
    .yTitle = {30, 240, "Amplitude [dB]"},
    .yTicks = {levelRows, 80, {67, 41}, {62, 41}, {62, 281}},
    .curveStart = PlotPoint{100, 50},
};

// Moving the start to (100, 290) makes the curve begin at the bottom-left corner.
constexpr GraphFrame quistalFrame = CurveFromBottomLeft(rudFrame);

constexpr GraphFrame phaseFrame = {
    .left = 100, .top = 50, .right = 450, .bottom = 290,
    .xTitle = {230, 320, "Frequency [kHz]"},
    .xTicks = freqTicks,
    .yTitleFont = yTitleFont,
    .yTitle = {25, 235, "Phase [rad]"},
    .yTicks = {phaseLevelRows, 80, {63, 40}, {56, 40}, {56, 280}},
    .curveStart = PlotPoint{100, 50},
};
