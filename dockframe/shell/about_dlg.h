#pragma once

#include "classlib/dialogs/cdialog.h"

// The about box on template 100: the program's icon, name and version, OK.
class CAboutDlg : public CDialogEx {
public:
    CAboutDlg();

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
