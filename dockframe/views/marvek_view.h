#pragma once

#include "dockframe/views/documents.h"
#include "dockframe/views/time_response_view.h"

// marvek: unit impulse into the first-order recursive low-pass, output drawn ten times larger.
class CMymarvekView : public CProgramView<CMymarvekDoc, CTimeResponseView> {
    DECLARE_DYNCREATE(CMymarvekView)
public:
    CMymarvekView();
    void PlotTimeResponse(CDC* pDC) override;
};
