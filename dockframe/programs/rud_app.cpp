/*
 * Creates rud's application object. Its description comes first in this file, so it is initialized
 * before the object references it.
 */
#include "dockframe/shell/dock_app.h"
#include "dockframe/views/documents.h"
#include "dockframe/views/rud_view.h"

namespace {

const DockProgram kRudProgram = {
    {"rud", "rud"},
    RUNTIME_CLASS(DuzoVor),
    RUNTIME_CLASS(RidoZazu),
};

}  // namespace

// rud's application object.
class VudoRir : public CDockApp {
public:
    VudoRir() : CDockApp(kRudProgram) {}
};

VudoRir theApplication;
