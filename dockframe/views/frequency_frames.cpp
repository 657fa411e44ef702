#include "dockframe/views/frequency_frames.h"

#include <array>
#include <cstddef>

namespace {

// Tick labels: fixed-width narrow strings, each NUL-terminated within its width
// (a two-digit label fills a width-3 table).
constexpr char freqLabels[6][3] = {"0", "3", "6", "9", "12", "15"};                  // kHz
constexpr char velmorFreqLabels[7][4] = {"-60", "-40", "-20", "0", "20", "40", "60"};  // kHz
constexpr char levelLabels[4][4] = {"  0", "-10", "-20", "-30"};                     // dB
constexpr char phaseLevelLabels[4][5] = {"  0", "-0.4", "-0.8", "-1.2"};             // rad

template <std::size_t N, std::size_t W>
constexpr std::array<const char*, N> Rows(const char (&table)[N][W])
{
    std::array<const char*, N> rows{};
    for (std::size_t i = 0; i < N; ++i) rows[i] = table[i];
    return rows;
}

constexpr auto freqRows = Rows(freqLabels);
constexpr auto velmorFreqRows = Rows(velmorFreqLabels);
constexpr auto levelRows = Rows(levelLabels);
constexpr auto phaseLevelRows = Rows(phaseLevelLabels);

constexpr GraphFrame CurveFromBottomLeft(GraphFrame frame)
{
    frame.curveStartY = 290;
    return frame;
}

}  // namespace

// One row per frame: frame right, x title x; x labels, first label x, grid step;
// y title, its x and y; y labels, first label x, other labels x, first label y;
// curve start y.
constexpr GraphFrame rudFrame = {450, 230, freqRows, 96, 70, "Amplitude [dB]", 30, 245, levelRows, 67, 67, 43, 50};
constexpr GraphFrame velmorFrame = {490, 235, velmorFreqRows, 92, 65, "Amplitude [dB]", 30, 240, levelRows, 67, 62, 41, 50};
constexpr GraphFrame quistalFrame = CurveFromBottomLeft(rudFrame);
constexpr GraphFrame phaseFrame = {450, 230, freqRows, 96, 70, "Phase [rad]", 25, 235, phaseLevelRows, 63, 56, 40, 50};
