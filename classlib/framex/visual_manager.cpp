/*
 * Provides the visual managers, each of which turns a fixed table of colours into a Qt style and
 * palette for the whole application, and the docking mode for main windows. One current manager is
 * held globally. SetDefaultManager replaces that manager and calls Apply. Apply builds a style
 * from GetLook, installs it and its palette, and gives tooltips either that palette or the base
 * style's palette, depending on the tooltip-theme flag. The Office 2007 colour style and the
 * docking mode are globals that the static setters change.
 */
#include "classlib/framex/visual_manager.h"

#include <algorithm>

#include <QApplication>
#include <QMainWindow>
#include <QPalette>
#include <QToolTip>
#include <memory>

#include "classlib/framex/look_style.h"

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

// Owns the current manager. It is replaced by SetDefaultManager and created on first use by
// GetInstance.
std::unique_ptr<CMFCVisualManager> g_manager;
bool g_tooltipTheme = false;
CMFCVisualManagerOffice2007::Style g_office2007Style = CMFCVisualManagerOffice2007::Office2007_LunaBlue;
AFX_DOCK_TYPE g_dockingMode = DT_STANDARD;

QColor ColorOf(COLORREF c)
{
    // A COLORREF holds red in the low byte. For example, Rgb(10, 36, 106) is 0x006A240A, and this
    // gives back red 10, green 36 and blue 106.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

constexpr COLORREF Rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}

// Black or white, whichever stands out more on the lesser of two backgrounds.
QColor ReadableOnBoth(const QColor& one, const QColor& other, const QColor& preferred)
{
    // The preferred colour is kept when it reaches a ratio of at least 4.5 against both ends.
    // Otherwise the choice is black or white, whichever has the higher of the two worse-end
    // ratios; a tie goes to black.
    if (ContrastRatio(one, preferred) >= 4.5 && ContrastRatio(other, preferred) >= 4.5) return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return std::min(ContrastRatio(one, black), ContrastRatio(other, black)) >=
                   std::min(ContrastRatio(one, white), ContrastRatio(other, white))
               ? black
               : white;
}

LookColors ColorsOf(const CMFCVisualManager::Look& look)
{
    LookColors colors;
    colors.face = ColorOf(look.face);
    colors.text = ColorOf(look.text);
    colors.base = ColorOf(look.base);
    colors.baseText = ColorOf(look.baseText);
    colors.highlight = ColorOf(look.highlight);
    colors.highlightText = ColorOf(look.highlightText);
    colors.accent = ColorOf(look.accent);
    colors.caption = ColorOf(look.caption);
    colors.captionEnd = ColorOf(look.captionEnd);
    // Only the caption text is adjusted; every other colour is used as the look gives it.
    colors.captionText = ReadableOnBoth(colors.caption, colors.captionEnd, ColorOf(look.captionText));
    return colors;
}

// Docking options of a main window for a docking mode.
void ApplyDockingMode(QMainWindow* window)
{
    // Tabbed docks are always added, and other existing options are kept. Only the animation flag
    // depends on the mode, and it is on just for DT_SMART.
    QMainWindow::DockOptions options = window->dockOptions() | QMainWindow::AllowTabbedDocks;
    options.setFlag(QMainWindow::AnimatedDocks, g_dockingMode == DT_SMART);
    window->setDockOptions(options);
}

}  // namespace

void CMFCVisualManager::SetDefaultManager(const CRuntimeClass* pRTI)
{
    // A null class, or one not derived from CMFCVisualManager, is ignored, and the current manager
    // stays.
    if (!pRTI || !pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager))) return;
    // Held in a unique_ptr so the object is deleted if the cast below fails.
    std::unique_ptr<CObject> made(pRTI->CreateObject());
    auto* manager = dynamic_cast<CMFCVisualManager*>(made.get());
    if (!manager) return;
    made.release();
    // reset deletes the previous manager. The new look is then applied to the running application
    // at once.
    g_manager.reset(manager);
    g_manager->Apply();
}

CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    // The lazily made default is the base manager, and it is not applied here.
    if (!g_manager) g_manager = std::make_unique<CMFCVisualManager>();
    return g_manager.get();
}

void CMFCVisualManager::SetTooltipTheme(bool bThemed)
{
    g_tooltipTheme = bThemed;
    // The flag is stored even when nothing is applied, so the next Apply uses it.
    if (g_manager && qApp) g_manager->Apply();
}

void CMFCVisualManager::Apply() const
{
    if (!qApp) return;
    const Look look = GetLook();
    // QApplication::setStyle below takes ownership of this style.
    LookStyle* style = CreateLookStyle(look.family, look.styleName, ColorsOf(look));
    const QPalette palette = style->standardPalette();
    // Tooltips that do not follow the theme get the palette of the underlying Qt style rather than
    // the look's colours.
    const QPalette plainTips = style->baseStyle()->standardPalette();
    QApplication::setStyle(style);
    QApplication::setPalette(palette);
    QToolTip::setPalette(g_tooltipTheme ? palette : plainTips);
}

// The looks. Columns: family, Qt style; face, text; base, text on it;
// highlight, text on it; accent; caption from, to, its text.
CMFCVisualManager::Look CMFCVisualManager::GetLook() const
{
    return {Family::Windows2000, "Windows", Rgb(212, 208, 200), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
            Rgb(10, 36, 106), Rgb(255, 255, 255), Rgb(10, 36, 106),
            Rgb(10, 36, 106), Rgb(10, 36, 106), Rgb(255, 255, 255)};
}

CMFCVisualManager::Look CMFCVisualManagerOfficeXP::GetLook() const
{
    return {Family::OfficeXP, "Fusion", Rgb(238, 237, 229), Rgb(0, 0, 0), Rgb(252, 252, 249), Rgb(0, 0, 0),
            Rgb(182, 189, 210), Rgb(0, 0, 0), Rgb(10, 36, 106),
            Rgb(219, 216, 209), Rgb(219, 216, 209), Rgb(0, 0, 0)};
}

CMFCVisualManager::Look CMFCVisualManagerWindows::GetLook() const
{
    return {Family::WindowsXP, "Windows", Rgb(236, 233, 216), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
            Rgb(49, 106, 197), Rgb(255, 255, 255), Rgb(255, 200, 60),
            Rgb(0, 61, 178), Rgb(0, 84, 227), Rgb(255, 255, 255)};
}

CMFCVisualManager::Look CMFCVisualManagerOffice2003::GetLook() const
{
    return {Family::Office2003, "Fusion", Rgb(195, 218, 249), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
            Rgb(255, 238, 194), Rgb(0, 0, 0), Rgb(0, 0, 128),
            Rgb(227, 239, 255), Rgb(123, 164, 224), Rgb(0, 0, 0)};
}

CMFCVisualManager::Look CMFCVisualManagerVS2005::GetLook() const
{
    return {Family::VS2005, "Fusion", Rgb(229, 229, 215), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
            Rgb(193, 210, 238), Rgb(0, 0, 0), Rgb(49, 106, 197),
            Rgb(38, 92, 200), Rgb(24, 68, 168), Rgb(255, 255, 255)};
}

CMFCVisualManager::Look CMFCVisualManagerVS2008::GetLook() const
{
    return {Family::VS2008, "Fusion", Rgb(207, 214, 229), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
            Rgb(51, 153, 255), Rgb(0, 0, 0), Rgb(51, 153, 255),
            Rgb(77, 96, 130), Rgb(59, 77, 107), Rgb(255, 255, 255)};
}

CMFCVisualManager::Look CMFCVisualManagerOffice2007::GetLook() const
{
    // The style is read on every call, so the next Apply of an existing manager also picks up a
    // SetStyle.
    switch (g_office2007Style) {
    case Office2007_ObsidianBlack:
        return {Family::Office2007, "Fusion", Rgb(83, 83, 83), Rgb(255, 255, 255), Rgb(250, 250, 250), Rgb(0, 0, 0),
                Rgb(255, 213, 77), Rgb(0, 0, 0), Rgb(194, 118, 43),
                Rgb(100, 100, 100), Rgb(50, 50, 50), Rgb(255, 255, 255)};
    case Office2007_Aqua:
        return {Family::Office2007, "Fusion", Rgb(196, 214, 230), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
                Rgb(255, 231, 162), Rgb(0, 0, 0), Rgb(194, 118, 43),
                Rgb(225, 235, 245), Rgb(168, 196, 222), Rgb(0, 0, 0)};
    case Office2007_Silver:
        return {Family::Office2007, "Fusion", Rgb(208, 212, 221), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
                Rgb(255, 231, 162), Rgb(0, 0, 0), Rgb(194, 118, 43),
                Rgb(235, 238, 243), Rgb(195, 200, 210), Rgb(0, 0, 0)};
    case Office2007_LunaBlue:
        // LunaBlue falls through to the shared return below, as does any value outside the enum.
        break;
    }
    // In LunaBlue, text on the face and the caption text are dark blue rather than black.
    return {Family::Office2007, "Fusion", Rgb(191, 219, 255), Rgb(21, 66, 139), Rgb(255, 255, 255), Rgb(0, 0, 0),
            Rgb(255, 231, 162), Rgb(0, 0, 0), Rgb(194, 118, 43),
            Rgb(227, 239, 255), Rgb(184, 212, 248), Rgb(21, 66, 139)};
}

BOOL CMFCVisualManagerOffice2007::SetStyle(Style style, const char*)
{
    // Always succeeds, and nothing is applied until the next Apply.
    g_office2007Style = style;
    return TRUE;
}

CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::GetStyle()
{
    return g_office2007Style;
}

CMFCVisualManager::Look CMFCVisualManagerWindows7::GetLook() const
{
    return {Family::Windows7, "Fusion", Rgb(240, 240, 240), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0),
            Rgb(204, 232, 255), Rgb(0, 0, 0), Rgb(132, 172, 221),
            Rgb(252, 252, 252), Rgb(219, 229, 242), Rgb(0, 0, 0)};
}

void CDockingManager::SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME)
{
    // The mode is stored first, so it is kept even when no application exists yet.
    g_dockingMode = dockMode;
    if (!qApp) return;
    // Only main windows that are top-level at the moment of the call are changed here.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget)) ApplyDockingMode(window);
    }
}

AFX_DOCK_TYPE CDockingManager::GetDockingMode()
{
    // The last mode that was set; DT_STANDARD until then.
    return g_dockingMode;
}
