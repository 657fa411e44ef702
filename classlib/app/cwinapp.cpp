/*
 * Implements the application object: the global pointer behind AfxGetApp, the start-up and
 * shut-down hooks, per-user settings in an INI file, the document templates, the recent-file list,
 * command-line handling and the shared printer. Settings are reopened on every read or write, so
 * no handle is kept between calls. The first template serves File New, File Open and the command
 * line. ExitInstance saves the recent list, closes the documents and then deletes the templates it
 * owns.
 */
#include "classlib/app/cwinapp_internal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

#include "classlib/wnd/message_box.h"
#include "classlib/wnd/modal_loop.h"
#include "classlib/core/ids.h"
#include "classlib/dialogs/cdialog.h"
#include "classlib/docview/cdoctemplate.h"
#include "classlib/docview/cdocument.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
    ON_COMMAND_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile)
END_MESSAGE_MAP()

namespace {

// Set by each constructor. It is cleared only by the destructor of the object it still points to.
CWinApp* g_app = nullptr;

// Qt's configuration folder, unless it would lie at the root of the file
// system (no HOME and no XDG_CONFIG_HOME): then the settings are not kept.
bool HasConfigFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Both the folder and its parent must differ from the root. For example, a folder such as
    // /.config has the root as its parent and is refused.
    return !folder.isEmpty() && QDir::isAbsolutePath(folder) && !QFileInfo(folder).dir().isRoot() &&
           !QDir(folder).isRoot();
}

std::unique_ptr<QSettings> OpenSettings(const CWinApp& app)
{
    // Without a key or a usable folder this returns null. The readers then return their defaults
    // and the writers return FALSE.
    if (app.m_pszRegistryKey.empty() || !HasConfigFolder()) return nullptr;
    // The key is the organization and the program title is the application, so the file name
    // depends on the title at the time of the call.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QString::fromStdString(app.m_pszRegistryKey),
                                       QString::fromStdString(app.m_pszAppName));
}

QString Key(const char* section, const char* entry)
{
    // Forms a group path for QSettings, so section "Options" and entry "Width" become
    // "Options/Width".
    return QString::fromUtf8(section) + '/' + QString::fromUtf8(entry);
}

}  // namespace

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

const char* AfxGetAppName()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pszAppName.c_str() : nullptr;
}

CWinApp::CWinApp(const char* lpszAppName) : m_pszAppName(lpszAppName ? lpszAppName : "")
{
    // The most recently constructed application becomes the current one.
    g_app = this;
    // A dialog made without a parent window belongs to the main window.
    AfxSetDialogOwnerProvider(&AfxGetMainWnd);
}

CWinApp::~CWinApp()
{
    // The check means destroying an object that is no longer current leaves the current one and
    // the dialog owner in place.
    if (g_app == this) {
        g_app = nullptr;
        AfxSetDialogOwnerProvider(nullptr);
    }
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // With no main window the Qt loop is never entered and Run returns 0.
    return m_pMainWnd ? QApplication::exec() : 0;
}

BOOL CWinApp::OnIdle(LONG)
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) frame->OnIdleUpdateCmdUI();
    // FALSE asks for no further idle work.
    return FALSE;
}

int CWinApp::ExitInstance()
{
    // The list is written while the settings are still reachable. Documents are closed through
    // their templates before those templates are deleted.
    if (m_pRecentFileList) m_pRecentFileList->WriteList(*this);
    CloseAllDocuments();
    for (CDocTemplate* t : m_templates) delete t;
    m_templates.clear();
    m_printer.reset();
    return 0;
}

void CWinApp::SetRegistryKey(const char* lpszRegistryKey)
{
    m_pszRegistryKey = lpszRegistryKey;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_pRecentFileList.reset();
    // With zero entries there is no list, and AddToRecentFileList and OnOpenRecentFile then do
    // nothing.
    if (nMaxMRU == 0) return;
    m_pRecentFileList = std::make_unique<CRecentFileList>(nMaxMRU);
    m_pRecentFileList->ReadList(*this);
}

std::string CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue) const
{
    const auto settings = OpenSettings(*this);
    if (!settings) return defaultValue;
    return settings->value(Key(section, entry), QString::fromUtf8(defaultValue)).toString().toStdString();
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    const auto settings = OpenSettings(*this);
    if (!settings) return FALSE;
    // A null value removes the entry instead of writing it.
    if (value) {
        settings->setValue(Key(section, entry), QString::fromUtf8(value));
    } else {
        settings->remove(Key(section, entry));
    }
    settings->sync();
    // sync forces the write, so the status reflects any file error.
    return settings->status() == QSettings::NoError;
}

int CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) const
{
    const auto settings = OpenSettings(*this);
    if (!settings) return defaultValue;
    bool ok = false;
    // A missing entry or text such as "abc" leaves ok false, and the default is returned.
    const int value = settings->value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    const auto settings = OpenSettings(*this);
    if (!settings) return FALSE;
    settings->setValue(Key(section, entry), value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

std::string CWinApp::GetProfilePath() const
{
    const auto settings = OpenSettings(*this);
    return settings ? settings->fileName().toStdString() : std::string();
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    m_templates.push_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName)
{
    // Only the first template opens documents. With no templates the result is null.
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::AddToRecentFileList(const char* lpszPathName)
{
    if (!m_pRecentFileList) return;
    m_pRecentFileList->Add(lpszPathName);
    m_pRecentFileList->WriteList(*this);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    rCmdInfo.Parse(m_arguments);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return TRUE;
    case CCommandLineInfo::FileOpen:
        // A failed open ends start-up with m_nStartExitCode still at its default of 1.
        return OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr;
    case CCommandLineInfo::FileNothing:
        return TRUE;
    case CCommandLineInfo::AppVersion:
        ShowVersion();
        // Start-up stops after printing, with exit code 0.
        m_nStartExitCode = 0;
        return FALSE;
    case CCommandLineInfo::BadOption:
        // For example, "-x" prints the unknown argument and the usage line, then start-up ends
        // with code 2.
        std::fprintf(stderr, "%s: unknown argument '%s'\nusage: %s [--version] [FILE]\n", m_pszAppName.c_str(),
                     rCmdInfo.m_strBadArgument.c_str(), m_pszAppName.c_str());
        m_nStartExitCode = 2;
        return FALSE;
    }
    return FALSE;
}

BOOL CWinApp::ProcessCommandLineAndShow(CWnd* pMainFrame)
{
    // Set first, so AfxGetMainWnd and the dialog owner already name this frame while the command
    // runs. If start-up fails, AfxWinMain destroys it.
    m_pMainWnd = pMainFrame;

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return FALSE;

    pMainFrame->ShowWindow(m_nCmdShow);
    pMainFrame->UpdateWindow();
    return TRUE;
}

void CWinApp::ShowVersion() const
{
    // The version block as a Linux user asks for it: on standard output.
    const auto& version = AfxGetResourceSet().version;
    auto entry = [&version](const char* name) {
        const auto it = version.find(name);
        return it == version.end() ? std::string() : it->second;
    };
    std::printf("%s %s\n", entry("ProductName").c_str(), entry("ProductVersion").c_str());
    for (const char* name : {"FileDescription", "LegalCopyright"}) {
        if (!entry(name).empty()) std::printf("%s\n", entry(name).c_str());
    }
}

CAppPrinter* CWinApp::GetPrinter()
{
    // Created on first use and kept until ExitInstance resets it.
    if (!m_printer) m_printer = std::make_unique<CAppPrinter>();
    return m_printer.get();
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    QWidget* parent = m_pMainWnd ? WidgetOf(m_pMainWnd) : nullptr;
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling or choosing nothing leaves everything as it was.
    if (AfxRunModalLoop(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenDocumentFile(dialog.selectedFiles().front().toStdString().c_str());
}

void CWinApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(GetPrinter(), m_pMainWnd ? WidgetOf(m_pMainWnd) : nullptr);
    AfxRunModalLoop(dialog);
}

void CWinApp::OnAppExit()
{
    // Sends a close message rather than quitting directly, so the main window's own close handling
    // runs.
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList) return;
    // Menu ids map to list positions, so ID_FILE_MRU_FIRST + 2 is the third entry. Ids past the
    // end of the list are ignored.
    const std::size_t index = nID - ID_FILE_MRU_FIRST;
    if (index >= m_pRecentFileList->Entries().size()) return;
    const std::string path = m_pRecentFileList->Entries()[index];
    // A file that no longer opens is dropped from the list, and the shorter list is saved.
    if (!OpenDocumentFile(path.c_str())) {
        m_pRecentFileList->Remove(index);
        m_pRecentFileList->WriteList(*this);
    }
}

void CWinApp::CloseAllDocuments()
{
    for (CDocTemplate* t : m_templates) t->CloseAllDocuments();
}
