#pragma once

#include "dockframe/views/documents.h"
#include "dockframe/views/time_response_view.h"

// fembra: unit impulse into a second-order recursive filter, output drawn ten times larger.
class CMyfembraView : public CProgramView<CMyfembraDoc, CTimeResponseView> {
    DECLARE_DYNCREATE(CMyfembraView)
public:
    CMyfembraView();
    void PlotTimeResponse(CDC* pDC) override;
};
