#pragma once

#include "dockframe/views/dock_view.h"

// A recursive filter of order K (1 or 2) in direct form II:
// H(z) = (a[0] + a[1] z^-1 + ... + a[K] z^-K) / (1 - b[1] z^-1 - ... - b[K] z^-K),
// the feedback terms added. b[0] takes no part.
struct RecursiveFilter {
    static constexpr int kMaxOrder = 2;
    int order;
    double a[kMaxOrder + 1];
    double b[kMaxOrder + 1];
};

// y(n) = 0.1 x(n) + 0.9 y(n-1).
inline constexpr RecursiveFilter firstOrderLowPass = {1, {0.1, 0.0, 0.0}, {0.0, 0.9, 0.0}};

// Test signals s(n).
inline double UnitStep(int) { return 1.0; }
inline double UnitImpulse(int n) { return n == 0 ? 1.0 : 0.0; }

// A time-response view: on every repaint the filter runs from a zero state
// over n = 0 to 100 and each sample is drawn as a vertical stem at
// x = 6 (n + 1): the input from the base line y = 100, the output from the
// view's output base line; 50 pixels per unit, positive values upward. No
// frame, grid or text.
class CTimeResponseView : public CDockView {
public:
    // Runs the filter and calls PlotInputSample, then PlotOutputSample, for each n in turn.
    virtual void PlotTimeResponse(CDC* pDC) = 0;
    void PlotInputSample(CDC* pDC, int n, double value);
    void PlotOutputSample(CDC* pDC, int n, double value);

protected:
    static constexpr int kLastSample = 100;

    explicit CTimeResponseView(int outputBase);

    void DrawResponse(CDC* pDC) final;

    // The response of `filter` to s(n), the output drawn `gain` times larger.
    template <class Signal>
    void PlotRecursiveResponse(CDC* pDC, const RecursiveFilter& filter, Signal s, double gain);

private:
    int m_outputBase;  // y of the output base line
};

template <class Signal>
void CTimeResponseView::PlotRecursiveResponse(CDC* pDC, const RecursiveFilter& filter, Signal s, double gain)
{
    const int K = filter.order;
    ASSERT(K >= 1 && K <= RecursiveFilter::kMaxOrder);
    double v[RecursiveFilter::kMaxOrder + 1] = {};  // state, v[0] the newest
    for (int n = 0; n <= kLastSample; ++n) {
        const double input = s(n);
        v[0] = input;
        for (int k = 1; k <= K; ++k) v[0] = filter.b[k] * v[k] + v[0];
        double y = 0;
        for (int k = 0; k <= K; ++k) y = filter.a[k] * v[k] + y;
        for (int k = K; k >= 1; --k) v[k] = v[k - 1];
        PlotInputSample(pDC, n, input);
        PlotOutputSample(pDC, n, gain * y);
    }
}
