#pragma once

#include "dockframe/views/dock_view.h"

struct GraphFrame;

// A frequency-response view: on every repaint its graph frame, then the
// response evaluated at fixed frequencies in increasing order, each point
// joined to the previous one (the first to the frame's curve start).
class CFrequencyView : public CDockView {
public:
    void DrawGraphFrame(CDC* pDC);
    // Evaluates the response and calls PlotPoint for each point at once.
    virtual void PlotResponse(CDC* pDC) = 0;
    // Maps (frequency in Hz, value) to device units and draws a line-to to it.
    virtual void PlotPoint(CDC* pDC, double frequency, double value) = 0;

protected:
    // The frame is kept by reference: a constant of static storage.
    explicit CFrequencyView(const GraphFrame& frame);

    void DrawResponse(CDC* pDC) final;

    // Gain in dB of the first-order recursive low-pass y(n) = 0.1 x(n) + 0.9 y(n-1)
    // at f = i hzPerStep for i = firstStep, ..., lastStep.
    void PlotLowPassGain(CDC* pDC, int firstStep, int lastStep, double hzPerStep);

    // The 0 to 15 kHz axis of x = 100 to 450; value 0 at y = 50, pixelsPerUnit
    // pixels downward per unit below it.
    static void PlotOn15kHzAxis(CDC* pDC, double frequency, double value, double pixelsPerUnit);

private:
    const GraphFrame* m_frame;
};
