#pragma once

#include "dockframe/views/documents.h"
#include "dockframe/views/time_response_view.h"

// salvit: unit impulse into the two-tap average y(n) = 0.5 x(n) + 0.5 x(n-1).
class CMysalvitView : public CProgramView<CMysalvitDoc, CTimeResponseView> {
    DECLARE_DYNCREATE(CMysalvitView)
public:
    CMysalvitView();
    void PlotTimeResponse(CDC* pDC) override;
};
