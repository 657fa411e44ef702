/*
 * Creates fembra's application object. Its description is defined earlier in this file, so it is
 * initialized before the object keeps a reference to it.
 */
#include "dockframe/shell/dock_app.h"
#include "dockframe/views/documents.h"
#include "dockframe/views/fembra_view.h"

namespace {

const DockProgram kFembraProgram = {
    {"fembra", "Myfembra"},
    RUNTIME_CLASS(CMyfembraDoc),
    RUNTIME_CLASS(CMyfembraView),
};

}  // namespace

// fembra's application object.
class CMyfembraApp : public CDockApp {
public:
    CMyfembraApp() : CDockApp(kFembraProgram) {}
};

CMyfembraApp theApplication;
