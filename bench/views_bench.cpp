// Cost of one full repaint (OnDraw) of each docking-frame view on an image
// context: the response arithmetic plus every frame, text and line call,
// beside the same drawing done directly with Qt. The arithmetic (16 to 101
// points) runs inside the views and is left out of the baseline.
#include "dockframe/views/dornik_view.h"
#include "dockframe/views/fembra_view.h"
#include "dockframe/views/marvek_view.h"
#include "dockframe/views/phase_view.h"
#include "dockframe/views/quistal_view.h"
#include "dockframe/views/rud_view.h"
#include "dockframe/views/salvit_view.h"
#include "dockframe/views/toruna_view.h"
#include "dockframe/views/velmor_view.h"
#include "view_bench.h"

namespace {

// A child window's client area that holds every graph.
constexpr int viewWidth = 640;
constexpr int viewHeight = 400;

template <class View, class Document>
void Register(const char* name)
{
    RegisterDisplay<Document, View>(name, viewWidth, viewHeight, [](View&) {}, NoArithmetic{});
}

const bool registered = [] {
    Register<RidoZazu, DuzoVor>("rud");
    Register<CvelmorView, CvelmorDoc>("velmor");
    Register<CquistalView, CquistalDoc>("quistal");
    Register<DedudeRedi, RoruraRuz>("phase");
    Register<CMydornikView, CMydornikDoc>("dornik");
    Register<CMyfembraView, CMyfembraDoc>("fembra");
    Register<CMysalvitView, CMysalvitDoc>("salvit");
    Register<CMytorunaView, CMytorunaDoc>("toruna");
    Register<CMymarvekView, CMymarvekDoc>("marvek");
    return true;
}();

}  // namespace
