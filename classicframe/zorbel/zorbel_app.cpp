/*
 * Hooks zorbel into the shared classic application shell. One constant bundle names its resource
 * set, its document and view classes and its tool-bar buttons. The single global application
 * object hands that bundle to CClassicApp when it is constructed.
 */
#include "classicframe/shell/classic_app.h"
#include "classicframe/zorbel/zorbel_doc.h"
#include "classicframe/zorbel/zorbel_view.h"
#include "classlib/core/ids.h"
#include "resources/classic/classic_resources.h"
#include "resources/classic/zorbel_ids.h"

namespace {

// The tool-bar buttons between the file buttons and About; ID_SEPARATOR is a gap.
const UINT commandButtons[] = {
    ID_RECTANGULAR_WINDOW,
    ID_BARTLETT_WINDOW,
    ID_HANNING_WINDOW,
    ID_HAMMING_WINDOW,
    ID_BLACKMAN_WINDOW,
    ID_SEPARATOR,
    ID_SETTINGS,
    ID_SHOW_SIGNAL,
    ID_SHOW_SPECTRUM,
    ID_SEPARATOR,
    ID_ZOOM_OUT,
    ID_ZOOM_IN,
};

const ClassicProgram kZorbelProgram = {
    &ZorbelResources,
    RUNTIME_CLASS(CZorbelDoc),
    RUNTIME_CLASS(CZorbelView),
    commandButtons,
    394,
    true,
};

}  // namespace

// zorbel's application object.
class CZorbelApp : public CClassicApp {
public:
    CZorbelApp() : CClassicApp(kZorbelProgram) {}
};

// This is the only instance. Its construction makes it the object that AfxGetApp returns to the
// entry routine.
CZorbelApp theApplication;
