#pragma once

#include <memory>
#include <string>

#include "classlib/frame/ccontrolbar.h"

constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_STRETCH = 0x0800;

// The status bar: pane 0 stretches and shows the idle text (string 57345) or
// the prompt of the command under the mouse; every other pane belongs to one
// indicator id (its text is that id's string, shown only while the key lock
// it stands for is on) or is a separator pane whose text the program sets.
class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CFrameWnd* pParentWnd, DWORD dwStyle = 0x50008000 /* child, visible, bottom */,
                UINT nID = 59393);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    BOOL SetPaneText(int nIndex, const char* lpszNewText, BOOL bUpdate = TRUE);
    std::string GetPaneText(int nIndex) const;
    int GetCount() const;
    // Text of the message line: a prompt while one is shown, else pane 0's text.
    std::string GetMessageText() const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
