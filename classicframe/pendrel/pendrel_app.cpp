#include "classicframe/pendrel/pendrel_doc.h"
#include "classicframe/pendrel/pendrel_view.h"
#include "classicframe/shell/classic_app.h"
#include "classlib/core/ids.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/pendrel_ids.h"

namespace {

// The tool-bar buttons between the file buttons and About; ID_SEPARATOR is a gap.
const UINT commandButtons[] = {
    ID_DESIGN,
    ID_SEPARATOR,
    ID_IMPULSE_RESPONSE,
    ID_STEP_RESPONSE,
    ID_SINE_RESPONSE,
    ID_FREQUENCY_RESPONSE,
    ID_SEPARATOR,
    ID_ZOOM_OUT,
    ID_ZOOM_IN,
};

const ClassicProgram kPendrelProgram = {
    &PendrelResources,
    RUNTIME_CLASS(CPendrelDoc),
    RUNTIME_CLASS(CPendrelView),
    commandButtons,
    394,
    false,
};

}  // namespace

// pendrel's application object.
class CPendrelApp : public CClassicApp {
public:
    CPendrelApp() : CClassicApp(kPendrelProgram) {}
};

CPendrelApp theApplication;
