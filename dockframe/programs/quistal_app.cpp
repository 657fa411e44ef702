/*
 * Creates quistal's application object. Its description is defined earlier in this file, so it is
 * initialized before the object keeps a reference to it.
 */
#include "dockframe/shell/dock_app.h"
#include "dockframe/views/documents.h"
#include "dockframe/views/quistal_view.h"

namespace {

const DockProgram kQuistalProgram = {
    {"quistal", "quistal"},
    RUNTIME_CLASS(CquistalDoc),
    RUNTIME_CLASS(CquistalView),
};

}  // namespace

// quistal's application object.
class CquistalApp : public CDockApp {
public:
    CquistalApp() : CDockApp(kQuistalProgram) {}
};

CquistalApp theApplication;
