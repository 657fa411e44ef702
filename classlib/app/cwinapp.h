#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classlib/app/command_line.h"
#include "classlib/app/recent_file_list.h"
#include "classlib/wnd/app_services.h"

class CDocTemplate;
class CDocument;
class CWnd;

// The application object: one static instance per program. The entry routine
// (AfxWinMain) runs InitInstance, the message loop and ExitInstance.
class CWinApp : public AppServices {
    DECLARE_DYNAMIC(CWinApp)
public:
    // With a null name the title is taken from string 57344 at start-up.
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Runs first, before the program title is read: the place to choose the resource set.
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int Run();
    // Idle processing: brings the main window's bars up to date.
    virtual BOOL OnIdle(LONG lCount);
    virtual int ExitInstance();

    // Per-user settings live in "<config>/<key>/<application name>.ini", in
    // Qt's configuration folder; none are kept when that folder would be at
    // the root of the file system (no HOME).
    void SetRegistryKey(const char* lpszRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    std::string GetProfileString(const char* section, const char* entry, const char* defaultValue = "") const;
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    int GetProfileInt(const char* section, const char* entry, int defaultValue) const;
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    // Path of the settings file (empty until a settings key is set, or when none are kept).
    std::string GetProfilePath() const;

    void AddDocTemplate(CDocTemplate* pTemplate);
    const std::vector<CDocTemplate*>& GetDocTemplates() const { return m_templates; }
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    void AddToRecentFileList(const char* lpszPathName) override;
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    std::vector<std::string> GetRecentFileNames() const override;

    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Prints the resource set's version data (--version).
    void ShowVersion() const;
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // The last start-up steps: pMainFrame becomes the main window, the command
    // line is parsed and carried out (FALSE when that fails), then the window is
    // shown as asked and painted.
    BOOL ProcessCommandLineAndShow(CWnd* pMainFrame);
    // The 3-D look is Qt's own; kept for the start-up sequence.
    BOOL Enable3dControls() { return TRUE; }

    // The printer that Print Setup chooses and printing uses (cwinapp_internal.h).
    CAppPrinter* GetPrinter() override;

    // Command handlers that programs name in their maps.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(UINT nID);
    void CloseAllDocuments() override;

    std::string m_pszRegistryKey;
    int m_nCmdShow = 1;
    std::vector<std::string> m_arguments;  // the command line after Qt took its own options
    int m_nStartExitCode = 1;              // exit code when start-up ends before the message loop

    DECLARE_MESSAGE_MAP()

private:
    std::vector<CDocTemplate*> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<CAppPrinter> m_printer;
};

CWinApp* AfxGetApp();

// Enables hosting of controls; the widgets need nothing more.
inline void AfxEnableControlContainer() {}
