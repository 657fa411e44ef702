/*
 * Creates velmor's application object. Its description is defined earlier in this file, so it is
 * initialized before the object keeps a reference to it.
 */
#include "dockframe/shell/dock_app.h"
#include "dockframe/views/documents.h"
#include "dockframe/views/velmor_view.h"

namespace {

const DockProgram kVelmorProgram = {
    {"velmor", "velmor"},
    RUNTIME_CLASS(CvelmorDoc),
    RUNTIME_CLASS(CvelmorView),
};

}  // namespace

// velmor's application object.
class CvelmorApp : public CDockApp {
public:
    CvelmorApp() : CDockApp(kVelmorProgram) {}
};

CvelmorApp theApplication;
