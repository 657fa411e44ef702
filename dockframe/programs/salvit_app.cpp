/*
 * Creates salvit's application object. Its description is defined earlier in this file, so it is
 * initialized before the object keeps a reference to it.
 */
#include "dockframe/shell/dock_app.h"
#include "dockframe/views/documents.h"
#include "dockframe/views/salvit_view.h"

namespace {

const DockProgram kSalvitProgram = {
    {"salvit", "Mysalvit"},
    RUNTIME_CLASS(CMysalvitDoc),
    RUNTIME_CLASS(CMysalvitView),
};

}  // namespace

// salvit's application object.
class CMysalvitApp : public CDockApp {
public:
    CMysalvitApp() : CDockApp(kSalvitProgram) {}
};

CMysalvitApp theApplication;
