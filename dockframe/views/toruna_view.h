#pragma once

#include "dockframe/views/documents.h"
#include "dockframe/views/time_response_view.h"

// toruna: a 500 Hz sine sampled at 30 kHz into the first-order recursive low-pass; output
// base line at y = 250.
class CMytorunaView : public CProgramView<CMytorunaDoc, CTimeResponseView> {
    DECLARE_DYNCREATE(CMytorunaView)
public:
    CMytorunaView();
    void PlotTimeResponse(CDC* pDC) override;
};
