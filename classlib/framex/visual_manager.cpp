#include "classlib/framex/visual_manager.h"

#include <QApplication>
#include <QMainWindow>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <memory>

IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManagerOfficeXP, CMFCVisualManager)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows, CMFCVisualManager)
IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2003, CMFCVisualManagerOfficeXP)
IMPLEMENT_DYNCREATE(CMFCVisualManagerVS2005, CMFCVisualManagerOffice2003)
IMPLEMENT_DYNCREATE(CMFCVisualManagerVS2008, CMFCVisualManagerVS2005)
IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2007, CMFCVisualManagerOffice2003)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows7, CMFCVisualManagerWindows)

BOOL CMFCVisualManagerWindows::m_b3DTabsXPTheme = FALSE;

namespace {

std::unique_ptr<CMFCVisualManager> g_manager;
bool g_tooltipTheme = false;
CMFCVisualManagerOffice2007::Style g_office2007Style = CMFCVisualManagerOffice2007::Office2007_LunaBlue;
AFX_DOCK_TYPE g_dockingMode = DT_STANDARD;

QColor ColorOf(COLORREF c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

constexpr COLORREF Rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}

QPalette PaletteOf(const CMFCVisualManager::Look& look)
{
    QPalette palette(ColorOf(look.face));
    palette.setColor(QPalette::Base, ColorOf(look.base));
    palette.setColor(QPalette::Highlight, ColorOf(look.highlight));
    palette.setColor(QPalette::WindowText, ColorOf(look.text));
    palette.setColor(QPalette::ButtonText, ColorOf(look.text));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ToolTipBase, ColorOf(look.base));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    return palette;
}

// Docking options of a main window for a docking mode.
void ApplyDockingMode(QMainWindow* window)
{
    QMainWindow::DockOptions options = window->dockOptions() | QMainWindow::AllowTabbedDocks;
    options.setFlag(QMainWindow::AnimatedDocks, g_dockingMode == DT_SMART);
    window->setDockOptions(options);
}

}  // namespace

void CMFCVisualManager::SetDefaultManager(const CRuntimeClass* pRTI)
{
    if (!pRTI || !pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager))) return;
    std::unique_ptr<CObject> made(pRTI->CreateObject());
    auto* manager = dynamic_cast<CMFCVisualManager*>(made.get());
    if (!manager) return;
    made.release();
    g_manager.reset(manager);
    g_manager->Apply();
}

CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    if (!g_manager) g_manager = std::make_unique<CMFCVisualManager>();
    return g_manager.get();
}

void CMFCVisualManager::SetTooltipTheme(bool bThemed)
{
    g_tooltipTheme = bThemed;
    if (g_manager && qApp) g_manager->Apply();
}

void CMFCVisualManager::Apply() const
{
    if (!qApp) return;
    const Look look = GetLook();
    if (QApplication::style()->name().compare(QLatin1String(look.styleName), Qt::CaseInsensitive) != 0) {
        if (QStyle* style = QStyleFactory::create(QLatin1String(look.styleName))) QApplication::setStyle(style);
    }
    const QPalette palette = PaletteOf(look);
    QApplication::setPalette(palette);
    QToolTip::setPalette(g_tooltipTheme ? palette : QApplication::style()->standardPalette());
}

// The looks: a style and a palette that tell the managers apart at a glance.
CMFCVisualManager::Look CMFCVisualManager::GetLook() const
{
    return {"Windows", Rgb(212, 208, 200), Rgb(10, 36, 106), Rgb(0, 0, 0), Rgb(255, 255, 255)};
}

CMFCVisualManager::Look CMFCVisualManagerOfficeXP::GetLook() const
{
    return {"Fusion", Rgb(238, 237, 229), Rgb(182, 189, 210), Rgb(0, 0, 0), Rgb(252, 252, 249)};
}

CMFCVisualManager::Look CMFCVisualManagerWindows::GetLook() const
{
    return {"Windows", Rgb(236, 233, 216), Rgb(49, 106, 197), Rgb(0, 0, 0), Rgb(255, 255, 255)};
}

CMFCVisualManager::Look CMFCVisualManagerOffice2003::GetLook() const
{
    return {"Fusion", Rgb(195, 218, 249), Rgb(255, 238, 194), Rgb(0, 0, 0), Rgb(255, 255, 255)};
}

CMFCVisualManager::Look CMFCVisualManagerVS2005::GetLook() const
{
    return {"Fusion", Rgb(229, 229, 215), Rgb(193, 210, 238), Rgb(0, 0, 0), Rgb(255, 255, 255)};
}

CMFCVisualManager::Look CMFCVisualManagerVS2008::GetLook() const
{
    return {"Fusion", Rgb(207, 214, 229), Rgb(51, 153, 255), Rgb(0, 0, 0), Rgb(255, 255, 255)};
}

CMFCVisualManager::Look CMFCVisualManagerOffice2007::GetLook() const
{
    switch (g_office2007Style) {
    case Office2007_ObsidianBlack:
        return {"Fusion", Rgb(83, 83, 83), Rgb(255, 213, 77), Rgb(255, 255, 255), Rgb(235, 235, 235)};
    case Office2007_Aqua:
        return {"Fusion", Rgb(196, 214, 230), Rgb(255, 231, 162), Rgb(0, 0, 0), Rgb(255, 255, 255)};
    case Office2007_Silver:
        return {"Fusion", Rgb(208, 212, 221), Rgb(255, 231, 162), Rgb(0, 0, 0), Rgb(255, 255, 255)};
    case Office2007_LunaBlue:
        break;
    }
    return {"Fusion", Rgb(191, 219, 255), Rgb(255, 231, 162), Rgb(21, 66, 139), Rgb(255, 255, 255)};
}

BOOL CMFCVisualManagerOffice2007::SetStyle(Style style, const char*)
{
    g_office2007Style = style;
    return TRUE;
}

CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::GetStyle()
{
    return g_office2007Style;
}

CMFCVisualManager::Look CMFCVisualManagerWindows7::GetLook() const
{
    return {"Fusion", Rgb(240, 240, 240), Rgb(204, 232, 255), Rgb(0, 0, 0), Rgb(255, 255, 255)};
}

void CDockingManager::SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME)
{
    g_dockingMode = dockMode;
    if (!qApp) return;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget)) ApplyDockingMode(window);
    }
}

AFX_DOCK_TYPE CDockingManager::GetDockingMode()
{
    return g_dockingMode;
}
