/*
 * Creates toruna's application object. Its description is defined earlier in this file, so it is
 * initialized before the object keeps a reference to it.
 */
#include "dockframe/shell/dock_app.h"
#include "dockframe/views/documents.h"
#include "dockframe/views/toruna_view.h"

namespace {

const DockProgram kTorunaProgram = {
    {"toruna", "Mytoruna"},
    RUNTIME_CLASS(CMytorunaDoc),
    RUNTIME_CLASS(CMytorunaView),
};

}  // namespace

// toruna's application object.
class CMytorunaApp : public CDockApp {
public:
    CMytorunaApp() : CDockApp(kTorunaProgram) {}
};

CMytorunaApp theApplication;
