/*
 * Creates dornik's application object. Its description is defined earlier in this file, so it is
 * initialized before the object keeps a reference to it.
 */
#include "dockframe/shell/dock_app.h"
#include "dockframe/views/documents.h"
#include "dockframe/views/dornik_view.h"

namespace {

const DockProgram kDornikProgram = {
    {"dornik", "Mydornik"},
    RUNTIME_CLASS(CMydornikDoc),
    RUNTIME_CLASS(CMydornikView),
};

}  // namespace

// dornik's application object.
class CMydornikApp : public CDockApp {
public:
    CMydornikApp() : CDockApp(kDornikProgram) {}
};

CMydornikApp theApplication;
