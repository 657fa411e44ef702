/*
 * Builds the about box from dialog template 100. DoDataExchange only calls the base, so no
 * controls are bound.
 */
#include "dockframe/shell/about_dlg.h"

namespace {

constexpr UINT IDD_ABOUTBOX = 100;

}  // namespace

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialogEx)
END_MESSAGE_MAP()
