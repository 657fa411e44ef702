// Low-pass FIR filter without a window: its 17 coefficients.
#include <cstdio>

#include "fir_design.h"
#include "fir_program.h"
#include "key_wait.h"

int wmain(int, wchar_t*[])
{
    const int N = 150;
    const int M = 16;
    const int kc = 25;
    {
        // No window: h(0)..h(16) come straight from the inverse DFT of the 150-bin response cut
        // off at bin 25.
        const auto h = DesignFir(N, M, [](Complex* H) { SetLowPassResponse(H, N, kc); }, FirWindow::None);
        for (int n = 0; n <= M; n++) {
            std::printf("alpha(%2dTs) = %f \n", n, h[n].re);
        }
    }
    WaitForKey();
    return 0;
}
