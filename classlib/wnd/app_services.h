#pragma once

#include <string>
#include <vector>

#include "classlib/core/ccmdtarget.h"

class CAppPrinter;
class CWnd;

// The application object as windows, documents, views and frames see it: the
// end of a top-level frame's command route, the main window, the title, and
// what the application keeps for documents. CWinApp fills it in.
class AppServices : public CCmdTarget {
public:
    // The application object, nullptr without one.
    static AppServices* Get();

    virtual void AddToRecentFileList(const char* lpszPathName) = 0;
    // The recent-file list's entries, newest first; empty without a list.
    virtual std::vector<std::string> GetRecentFileNames() const = 0;
    // The printer that Print Setup chooses and printing uses.
    virtual CAppPrinter* GetPrinter() = 0;
    // Closes every document (at exit).
    virtual void CloseAllDocuments() = 0;

    std::string m_pszAppName;
    CWnd* m_pMainWnd = nullptr;

protected:
    explicit AppServices(const char* lpszAppName);
    ~AppServices() override;
};
