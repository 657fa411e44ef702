#pragma once

#include <string>

#include "classlib/dialogs/cdialog.h"

class CDataExchange;

// The design dialog (template 130): filter kind, window, order 2M and the
// Kaiser parameter alpha. An order outside 2..148 is refused on OK: the
// design holds at most M = 74 and the windows divide by 2M.
class CDialog1 : public CDialog {
public:
    explicit CDialog1(CWnd* pParent = nullptr);

    CScrollBar* m_pOrderBar = nullptr;
    CScrollBar* m_pAlphaBar = nullptr;
    int m_order = 0;
    float m_kaiserAlpha = 0.0f;
    int m_windowType = -1;  // 0 rectangular, 1 Hamming, 2 Kaiser
    int m_filterType = -1;  // 0 LPF, 1 HPF, 2 BPF, 3 BEF

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnRectangularWindowClicked();
    void OnHammingWindowClicked();
    void OnKaiserWindowClicked();

private:
    CEdit* AlphaEdit() const;
};

// Texts that the bars write: the order in decimal, alpha as p / 100 + 6.5
// with two decimals (-249 gives "4.01", 249 gives "8.99").
std::string OrderText(int p);
std::string AlphaText(int p);

// The view's design parameters into the dialog and back after OK.
void LoadDesignDialog(CDialog1& dlg, int filterType, int windowType, int halfOrder, double kaiserAlpha);
void TakeDesignDialog(const CDialog1& dlg, int& filterType, int& windowType, int& halfOrder, double& kaiserAlpha);
