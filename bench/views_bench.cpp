// Cost of one full repaint (OnDraw) of each docking-frame view on an image
// context: the response arithmetic plus every frame, text and line call.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "classlib/gdi/image_dc.h"
#include "dockframe/views/dornik_view.h"
#include "dockframe/views/fembra_view.h"
#include "dockframe/views/marvek_view.h"
#include "dockframe/views/phase_view.h"
#include "dockframe/views/quistal_view.h"
#include "dockframe/views/rud_view.h"
#include "dockframe/views/salvit_view.h"
#include "dockframe/views/toruna_view.h"
#include "dockframe/views/velmor_view.h"

namespace {

// A child window's client area that holds every graph.
constexpr int viewWidth = 640;
constexpr int viewHeight = 400;

template <class View, class Document>
void OnDraw(benchmark::State& state)
{
    Document document;
    View view;
    document.AddView(&view);
    CImageDC dc(viewWidth, viewHeight);
    for (auto _ : state) view.OnDraw(&dc);
}

BENCHMARK(OnDraw<RidoZazu, DuzoVor>)->Name("rud");
BENCHMARK(OnDraw<CvelmorView, CvelmorDoc>)->Name("velmor");
BENCHMARK(OnDraw<CquistalView, CquistalDoc>)->Name("quistal");
BENCHMARK(OnDraw<DedudeRedi, RoruraRuz>)->Name("phase");
BENCHMARK(OnDraw<CMydornikView, CMydornikDoc>)->Name("dornik");
BENCHMARK(OnDraw<CMyfembraView, CMyfembraDoc>)->Name("fembra");
BENCHMARK(OnDraw<CMysalvitView, CMysalvitDoc>)->Name("salvit");
BENCHMARK(OnDraw<CMytorunaView, CMytorunaDoc>)->Name("toruna");
BENCHMARK(OnDraw<CMymarvekView, CMymarvekDoc>)->Name("marvek");

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
