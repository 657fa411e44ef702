// Low-pass FIR filter with a Hamming window: its gain every 50 Hz.
#include "fir_design.h"
#include "fir_program.h"
#include "key_wait.h"

int wmain(int, wchar_t*[])
{
    const int N = 150;
    const int M = 16;
    const int kc = 25;
    const double Ts = 0.00003333;
    {
        const auto h = DesignFir(N, M, [](Complex* H) { SetLowPassResponse(H, N, kc); }, FirWindow::Hamming);
        PrintGainTable(h.data(), M, Ts);
    }
    WaitForKey();
    return 0;
}
