#pragma once

#include "dockframe/views/documents.h"
#include "dockframe/views/time_response_view.h"

// dornik: unit step into the first-order recursive low-pass y(n) = 0.1 x(n) + 0.9 y(n-1).
class CMydornikView : public CProgramView<CMydornikDoc, CTimeResponseView> {
    DECLARE_DYNCREATE(CMydornikView)
public:
    CMydornikView();
    void PlotTimeResponse(CDC* pDC) override;
};
