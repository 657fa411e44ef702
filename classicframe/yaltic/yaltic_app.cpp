#include "classicframe/shell/classic_app.h"
#include "classicframe/yaltic/yaltic_doc.h"
#include "classicframe/yaltic/yaltic_view.h"
#include "classlib/core/ids.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/yaltic_ids.h"

namespace {

// The tool-bar buttons between the file buttons and About; ID_SEPARATOR is a gap.
const UINT commandButtons[] = {
    ID_DESIGN,
    ID_SEPARATOR,
    ID_AMPLITUDE,
    ID_PHASE,
    ID_WIDE_AMPLITUDE,
    ID_WAVEFORM,
    ID_SEPARATOR,
    ID_ZOOM_OUT,
    ID_ZOOM_IN,
};

const ClassicProgram kYalticProgram = {
    &YalticResources,
    RUNTIME_CLASS(CYalticDoc),
    RUNTIME_CLASS(CYalticView),
    commandButtons,
    389,
    false,
};

}  // namespace

// yaltic's application object.
class CYalticApp : public CClassicApp {
public:
    CYalticApp() : CClassicApp(kYalticProgram) {}
};

CYalticApp theApplication;
