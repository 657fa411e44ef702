/*
 * Runs the shared start-up and shutdown of every docking-frame program. The constructor keeps the
 * program's description by reference and derives the application id from its name. InitApplication
 * installs the program's resource set, which every later LoadResourceString call reads.
 * InitInstance then sets up common controls, OLE, the settings, the UI managers, the document
 * template and the main frame. ExitInstance undoes the OLE start, and the message map routes the
 * about and file commands.
 */
#include "dockframe/shell/dock_app.h"

#include "classlib/wnd/message_box.h"
#include "classlib/core/ids.h"
#include "classlib/frame/cdoctemplate.h"
#include "classlib/framex/platform_services.h"
#include "classlib/res/resource_set.h"
#include "dockframe/shell/about_dlg.h"
#include "dockframe/shell/child_frame.h"
#include "dockframe/shell/main_frame.h"
#include "resources/dock/dock_ids.h"

#define new DEBUG_NEW

BEGIN_MESSAGE_MAP(CDockApp, CWinAppEx)
    ON_COMMAND(ID_APP_ABOUT, &CDockApp::OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CDockApp& DockApplication()
{
    // The cast assumes the running application object is a CDockApp, as each program's
    // theApplication is.
    return *static_cast<CDockApp*>(AfxGetApp());
}

// A missing id still assigns an empty string, so a caller that ignores the result uses empty text
// rather than stale text.
BOOL LoadResourceString(std::string& rString, UINT nID)
{
    const std::string* text = AfxGetResourceSet().FindString(nID);
    rString = text ? *text : std::string();
    return text != nullptr;
}

// m_program is a reference, so the DockProgram must outlive the application; each program passes a
// namespace-scope constant.
CDockApp::CDockApp(const DockProgram& program) : CWinAppEx(TRUE), m_highColorIcons(TRUE), m_program(program)
{
    m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS;
    // For the program named dornik the id becomes "dornik.AppID.NoVersion".
    SetAppID((program.names.name + ".AppID.NoVersion").c_str());
}

CDockApp::~CDockApp() = default;

BOOL CDockApp::InitApplication()
{
    // The store is created only once, even if InitApplication runs again. It is installed before
    // the base call so that every string lookup from then on finds this program's strings.
    if (!m_resources) m_resources = std::make_unique<DockResourceStore>(m_program.names);
    AfxSetResourceSet(&m_resources->Set());
    return CWinAppEx::InitApplication();
}

BOOL CDockApp::InitInstance()
{
    // The common-control classes are registered before any window, tool bar or tree is created.
    INITCOMMONCONTROLSEX InitCtrls;
    InitCtrls.dwSize = sizeof(InitCtrls);
    InitCtrls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&InitCtrls);

    CWinAppEx::InitInstance();

    // Without OLE the program stops. The message text comes from the resource set installed in
    // InitApplication, and returning FALSE ends the instance.
    if (!AfxOleInit()) {
        std::string message;
        LoadResourceString(message, IDP_OLE_INIT_FAILED);
        AfxMessageBox(message.c_str(), MB_OK, static_cast<UINT>(-1));
        return FALSE;
    }
    AfxEnableControlContainer();
    EnableTaskbarInteraction(TRUE);

    SetRegistryKey("アプリケーション ウィザードで生成されたローカル アプリケーション");
    // Keeps up to four recent files. SetRegistryKey comes first so that this list and later
    // settings use that key.
    LoadStdProfileSettings(4);

    InitContextMenuManager();
    InitKeyboardManager();
    // The tooltip manager must be initialized before GetTooltipManager is used below. Every
    // tooltip type then uses the themed tooltip control.
    InitTooltipManager();
    CMFCToolTipInfo ttParams;
    ttParams.m_bVislManagerTheme = TRUE;
    GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &ttParams);

    // Each new document gets the program's document class, a CChildFrame and the program's view
    // class.
    CMultiDocTemplate* pDocTemplate =
        new CMultiDocTemplate(IDR_DOCTYPE, m_program.documentClass, RUNTIME_CLASS(CChildFrame), m_program.viewClass);
    if (!pDocTemplate) return FALSE;
    AddDocTemplate(pDocTemplate);

    // CMainFrame's constructor reads the saved visual style before LoadFrame creates the window.
    CMainFrame* pMainFrame = new CMainFrame;
    if (!pMainFrame || !pMainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) {
        // A frame whose window was made and then failed has deleted itself
        // with its window already; only one that never got a window is left.
        if (CMainFrame::Exists(pMainFrame)) delete pMainFrame;
        return FALSE;
    }

    return ProcessCommandLineAndShow(pMainFrame);
}

int CDockApp::ExitInstance()
{
    // Balances the AfxOleInit of InitInstance before the base shutdown runs.
    AfxOleTerm(FALSE);
    return CWinAppEx::ExitInstance();
}

void CDockApp::PreLoadState()
{
    // Registers the two popup menus with the context-menu manager under their resource-string
    // names; IDR_POPUP_EDIT is the one CDockView shows. A missing name fails the assertion in
    // debug builds and is registered as empty text otherwise.
    std::string strName;
    [[maybe_unused]] BOOL bNameValid = LoadResourceString(strName, IDS_EDIT_MENU);
    ASSERT(bNameValid);
    GetContextMenuManager()->AddMenu(strName.c_str(), IDR_POPUP_EDIT);
    bNameValid = LoadResourceString(strName, IDS_EXPLORER);
    ASSERT(bNameValid);
    GetContextMenuManager()->AddMenu(strName.c_str(), IDR_POPUP_EXPLORER);
}

// Nothing is loaded or saved beyond what the base keeps.
void CDockApp::LoadCustomState() {}

void CDockApp::SaveCustomState() {}

void CDockApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
