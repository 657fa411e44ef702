/*
 * Implements the extended application object: lazy creation of its three managers, integer
 * settings of its own, and loading and saving of the main frame's state in an INI file at the
 * application's profile path. Every value lives in the Workspace group, under Geometry, Layout,
 * ToolBars and AutoHide keys. LoadState and SaveState wrap the library's state in the virtual
 * hooks, and ExitInstance releases the managers after the base class has finished.
 */
#include "classlib/framex/cwinappex.h"

#include <QByteArray>
#include <QMainWindow>
#include <QSettings>

#include "classlib/framex/auto_hide.h"
#include "classlib/framex/cmdiframewndex.h"
#include "classlib/framex/toolbar_state.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CWinAppEx, CWinApp)

namespace {

constexpr char kWorkspace[] = "Workspace";

// No profile path gives nullptr: loading then runs only the hooks, and saving returns FALSE.
std::unique_ptr<QSettings> OpenWorkspace(const CWinApp& app)
{
    const std::string path = app.GetProfilePath();
    if (path.empty()) return nullptr;
    return std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat);
}

}  // namespace

CWinAppEx::CWinAppEx(BOOL, const char* lpszAppName) : CWinApp(lpszAppName) {}

CWinAppEx::~CWinAppEx() = default;

BOOL CWinAppEx::InitContextMenuManager()
{
    // Calling it again keeps the existing manager.
    if (!m_contextMenuManager) m_contextMenuManager = std::make_unique<CContextMenuManager>();
    return TRUE;
}

BOOL CWinAppEx::InitKeyboardManager()
{
    if (!m_keyboardManager) m_keyboardManager = std::make_unique<CKeyboardManager>();
    return TRUE;
}

BOOL CWinAppEx::InitTooltipManager()
{
    if (!m_tooltipManager) m_tooltipManager = std::make_unique<CTooltipManager>();
    return TRUE;
}

// Does nothing and always reports TRUE.
BOOL CWinAppEx::EnableTaskbarInteraction(BOOL)
{
    return TRUE;
}

// Every entry lives in the Workspace section of the profile.
int CWinAppEx::GetInt(const char* lpszEntry, int nDefault) const
{
    return GetProfileInt(kWorkspace, lpszEntry, nDefault);
}

BOOL CWinAppEx::WriteInt(const char* lpszEntry, int nValue)
{
    return WriteProfileInt(kWorkspace, lpszEntry, nValue);
}

void CWinAppEx::PreLoadState() {}
void CWinAppEx::LoadCustomState() {}
void CWinAppEx::SaveCustomState() {}

BOOL CWinAppEx::LoadState(CFrameWnd* pFrame)
{
    PreLoadState();
    auto* window = pFrame ? qobject_cast<QMainWindow*>(WidgetOf(pFrame)) : nullptr;
    const auto settings = OpenWorkspace(*this);
    if (window && settings) {
        // User-defined bars first: the layout then docks them where they were.
        if (auto* frame = dynamic_cast<CMDIFrameWndEx*>(pFrame)) {
            AfxLoadToolBarState(*frame, *settings, QStringLiteral("%1/ToolBars").arg(kWorkspace));
        }
        // Saved bytes from an older layout or a damaged file are refused by Qt and ignored.
        window->restoreGeometry(settings->value(QStringLiteral("%1/Geometry").arg(kWorkspace)).toByteArray());
        window->restoreState(settings->value(QStringLiteral("%1/Layout").arg(kWorkspace)).toByteArray());
        // Auto-hide panes are restored only for an extended MDI frame that has an auto-hide
        // manager.
        if (auto* frame = dynamic_cast<CMDIFrameWndEx*>(pFrame); frame && frame->GetAutoHideManager()) {
            frame->GetAutoHideManager()->Restore(*settings, QStringLiteral("%1/AutoHide").arg(kWorkspace));
        }
    }
    LoadCustomState();
    return TRUE;
}

BOOL CWinAppEx::SaveState(CFrameWnd* pFrame)
{
    auto* window = pFrame ? qobject_cast<QMainWindow*>(WidgetOf(pFrame)) : nullptr;
    const auto settings = OpenWorkspace(*this);
    // Returns before writing anything, so SaveCustomState is not called either.
    if (!window || !settings) return FALSE;
    settings->setValue(QStringLiteral("%1/Geometry").arg(kWorkspace), window->saveGeometry());
    settings->setValue(QStringLiteral("%1/Layout").arg(kWorkspace), window->saveState());
    if (auto* frame = dynamic_cast<CMDIFrameWndEx*>(pFrame)) {
        AfxSaveToolBarState(*frame, *settings, QStringLiteral("%1/ToolBars").arg(kWorkspace));
    }
    if (auto* frame = dynamic_cast<CMDIFrameWndEx*>(pFrame); frame && frame->GetAutoHideManager()) {
        frame->GetAutoHideManager()->Save(*settings, QStringLiteral("%1/AutoHide").arg(kWorkspace));
    }
    // sync comes before the status check, so write errors show in the result.
    settings->sync();
    SaveCustomState();
    return settings->status() == QSettings::NoError;
}

int CWinAppEx::ExitInstance()
{
    // The base class finishes first; the managers are released only after it.
    const int result = CWinApp::ExitInstance();
    // The managers hold windows, which must go before the Qt application does.
    m_contextMenuManager.reset();
    m_keyboardManager.reset();
    m_tooltipManager.reset();
    return result;
}
