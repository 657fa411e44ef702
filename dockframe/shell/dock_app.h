#pragma once

#include <memory>

#include "classlib/framex/cwinappex.h"
#include "resources/dock/dock_resource_set.h"

// What one docking-frame program brings to the shared shell: its name (for
// its resource set) and its document and view classes.
struct DockProgram {
    DockProgramName names;
    const CRuntimeClass* documentClass;
    const CRuntimeClass* viewClass;
};

// The application object of a docking-frame program: start-up with the
// settings key, the recent-file list, the context-menu, keyboard and tooltip
// managers, the multiple-document template 130, the main frame from resource
// 128 and the standard command line.
class CDockApp : public CWinAppEx {
public:
    explicit CDockApp(const DockProgram& program);
    ~CDockApp() override;

    const DockProgram& Program() const { return m_program; }

    BOOL InitApplication() override;
    BOOL InitInstance() override;
    int ExitInstance() override;
    void PreLoadState() override;
    void LoadCustomState() override;
    void SaveCustomState() override;

    void OnAppAbout();

    UINT m_visualStyle = 0;  // command id of the current visual style (written by the main frame)
    BOOL m_highColorIcons;   // always TRUE: the 24-bit bitmaps and icons are used

    DECLARE_MESSAGE_MAP()

private:
    const DockProgram& m_program;
    std::unique_ptr<DockResourceStore> m_resources;
};

// The running program's application object.
CDockApp& DockApplication();

// Loads string nID into rString; FALSE (and an empty text) when it is missing.
BOOL LoadResourceString(std::string& rString, UINT nID);
