/*
 * Runs a classic-frame program's start-up from its ClassicProgram data. InitApplication installs
 * the resources, then InitInstance registers one multiple-document template built from the
 * program's document and view classes and opens the main frame.
 */
#include "classicframe/shell/classic_app.h"

#include "classicframe/shell/about_dlg.h"
#include "classicframe/shell/child_frame.h"
#include "classicframe/shell/main_frame.h"
#include "classlib/core/ids.h"
#include "classlib/frame/cdoctemplate.h"
#include "classlib/res/resource_set.h"
#include "resources/classic/classic_ids.h"

#define new DEBUG_NEW

BEGIN_MESSAGE_MAP(CClassicApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CClassicApp::OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

const ClassicProgram& CurrentClassicProgram()
{
    // This is valid only while the application object is a CClassicApp. The program data is held
    // by reference, so it must outlive the application.
    return static_cast<const CClassicApp*>(AfxGetApp())->Program();
}

CClassicApp::CClassicApp(const ClassicProgram& program) : CWinApp(nullptr), m_program(program) {}

BOOL CClassicApp::InitApplication()
{
    // The resource set goes in before the base's initialization runs.
    AfxSetResourceSet(&m_program.resources());
    return CWinApp::InitApplication();
}

BOOL CClassicApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    // Keeps a recent-file list of four entries under the registry key above.
    LoadStdProfileSettings(4);

    CMultiDocTemplate* pDocTemplate =
        new CMultiDocTemplate(IDR_DOCTYPE, m_program.documentClass, RUNTIME_CLASS(CChildFrame), m_program.viewClass);
    AddDocTemplate(pDocTemplate);

    CMainFrame* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) return FALSE;

    return ProcessCommandLineAndShow(pMainFrame);
}

void CClassicApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
