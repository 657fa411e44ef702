#include "classicframe/pendrel/pendrel_doc.h"
#include "classicframe/pendrel/pendrel_view.h"
#include "classicframe/shell/classic_app.h"
#include "classlib/core/ids.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/pendrel_ids.h"

namespace {

// Tool-bar slots from the left; ID_SEPARATOR is a gap.
const UINT toolbarButtons[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_SEPARATOR,
    ID_DESIGN,
    ID_SEPARATOR,
    ID_IMPULSE_RESPONSE,
    ID_STEP_RESPONSE,
    ID_SINE_RESPONSE,
    ID_FREQUENCY_RESPONSE,
    ID_SEPARATOR,
    ID_ZOOM_OUT,
    ID_ZOOM_IN,
    ID_SEPARATOR,
    ID_APP_ABOUT,
};

const ClassicProgram kPendrelProgram = {
    &PendrelResources,
    RUNTIME_CLASS(CPendrelDoc),
    RUNTIME_CLASS(CPendrelView),
    toolbarButtons,
    sizeof(toolbarButtons) / sizeof(UINT),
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
