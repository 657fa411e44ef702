#pragma once

#include "classicframe/shell/classic_program.h"
#include "classlib/app/cwinapp.h"

// The application object of a classic-frame program: start-up with the
// settings key, the recent-file list, the multiple-document template 129, the
// main frame from resource 128 and the standard command line.
class CClassicApp : public CWinApp {
public:
    explicit CClassicApp(const ClassicProgram& program);

    const ClassicProgram& Program() const { return m_program; }

    BOOL InitApplication() override;
    BOOL InitInstance() override;
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()

private:
    const ClassicProgram& m_program;
};
