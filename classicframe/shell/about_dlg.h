#pragma once

#include "classlib/dialogs/cdialog.h"

// The about box on template 100: icon, program description, OK.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
