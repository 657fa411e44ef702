/*
 * Creates marvek's application object. Its description is defined earlier in this file, so it is
 * initialized before the object keeps a reference to it.
 */
#include "dockframe/shell/dock_app.h"
#include "dockframe/views/documents.h"
#include "dockframe/views/marvek_view.h"

namespace {

const DockProgram kMarvekProgram = {
    {"marvek", "Mymarvek"},
    RUNTIME_CLASS(CMymarvekDoc),
    RUNTIME_CLASS(CMymarvekView),
};

}  // namespace

// marvek's application object.
class CMymarvekApp : public CDockApp {
public:
    CMymarvekApp() : CDockApp(kMarvekProgram) {}
};

CMymarvekApp theApplication;
