#pragma once

#include <memory>
#include <string>

#include "classlib/app/cwinapp.h"
#include "classlib/framex/context_menu_manager.h"
#include "classlib/framex/ui_managers.h"

class CFrameWnd;

// The application object of the docking framework: besides CWinApp it holds
// the context-menu, keyboard and tooltip managers and the per-user state of
// the main frame (window placement, bars and panes), which is loaded when the
// main frame is created and saved when it closes.
class CWinAppEx : public CWinApp {
    DECLARE_DYNAMIC(CWinAppEx)
public:
    // bResourceSmartUpdate: the bars' resources may change between runs; the
    // saved bar layout is checked against them (always the case here).
    explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE, const char* lpszAppName = nullptr);
    ~CWinAppEx() override;

    BOOL InitContextMenuManager();
    BOOL InitKeyboardManager();
    BOOL InitTooltipManager();
    CContextMenuManager* GetContextMenuManager() const { return m_contextMenuManager.get(); }
    CKeyboardManager* GetKeyboardManager() const { return m_keyboardManager.get(); }
    CTooltipManager* GetTooltipManager() const { return m_tooltipManager.get(); }

    // Grouping of the program's windows on the taskbar: there is none here.
    BOOL EnableTaskbarInteraction(BOOL bEnable = TRUE);
    // The shell's application user-model id (kept, not used on this platform).
    void SetAppID(const char* lpszAppID) { m_strAppID = lpszAppID ? lpszAppID : ""; }
    const std::string& GetAppID() const { return m_strAppID; }
    DWORD m_dwRestartManagerSupportFlags = 0;

    // Integer settings of the application's own, beside the frame's state.
    int GetInt(const char* lpszEntry, int nDefault = 0) const;
    BOOL WriteInt(const char* lpszEntry, int nValue);

    // Per-user state of the main frame: PreLoadState, the class library's
    // state, then LoadCustomState; saving stores the state, then SaveCustomState.
    BOOL LoadState(CFrameWnd* pFrame);
    BOOL SaveState(CFrameWnd* pFrame);
    virtual void PreLoadState();
    virtual void LoadCustomState();
    virtual void SaveCustomState();

    int ExitInstance() override;

private:
    std::unique_ptr<CContextMenuManager> m_contextMenuManager;
    std::unique_ptr<CKeyboardManager> m_keyboardManager;
    std::unique_ptr<CTooltipManager> m_tooltipManager;
    std::string m_strAppID;
};
