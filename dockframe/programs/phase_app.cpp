/*
 * Creates phase's application object. Its description comes earlier in this file, so it is
 * initialized before the object keeps a reference to it.
 */
#include "dockframe/shell/dock_app.h"
#include "dockframe/views/documents.h"
#include "dockframe/views/phase_view.h"

namespace {

const DockProgram kPhaseProgram = {
    {"phase", "phase"},
    RUNTIME_CLASS(RoruraRuz),
    RUNTIME_CLASS(DedudeRedi),
};

}  // namespace

// phase's application object.
class VavazuZid : public CDockApp {
public:
    VavazuZid() : CDockApp(kPhaseProgram) {}
};

VavazuZid theApplication;
