#pragma once

#include "classlib/core/cobject.h"
#include "classlib/core/types.h"

// The visual managers: each gives the whole program one look, made here of a
// Qt widget style of its family and a palette in which every text is readable. SetDefaultManager makes a manager of the
// given class the current one and applies its look at once to every window.
class CMFCVisualManager : public CObject {
    DECLARE_DYNCREATE(CMFCVisualManager)
public:
    // The families of looks: each draws bars, menu highlights, pane captions
    // and tabs in its own way.
    enum class Family { Windows2000, OfficeXP, WindowsXP, Office2003, VS2005, VS2008, Office2007, Windows7 };

    struct Look {
        Family family;
        const char* styleName;  // the Qt widget style drawn over
        COLORREF face;          // windows, bars and buttons (0x00BBGGRR)
        COLORREF text;          // text on the face
        COLORREF base;          // edit fields, lists and trees
        COLORREF baseText;      // text on the base
        COLORREF highlight;     // selected items, menu items under the mouse
        COLORREF highlightText;
        COLORREF accent;        // borders of highlights, edges of bars
        COLORREF caption;       // pane captions, from one end ...
        COLORREF captionEnd;    // ... to the other
        COLORREF captionText;   // made readable on both ends when it is not
    };

    static void SetDefaultManager(const CRuntimeClass* pRTI);
    static CMFCVisualManager* GetInstance();
    // Tooltips take the manager's colours while this is set.
    static void SetTooltipTheme(bool bThemed);

    virtual Look GetLook() const;

protected:
    void Apply() const;
};

class CMFCVisualManagerOfficeXP : public CMFCVisualManager {
    DECLARE_DYNCREATE(CMFCVisualManagerOfficeXP)
public:
    Look GetLook() const override;
};

// The system theme of Windows XP.
class CMFCVisualManagerWindows : public CMFCVisualManager {
    DECLARE_DYNCREATE(CMFCVisualManagerWindows)
public:
    Look GetLook() const override;
    static BOOL m_b3DTabsXPTheme;  // tabs drawn raised under the XP theme
};

class CMFCVisualManagerOffice2003 : public CMFCVisualManagerOfficeXP {
    DECLARE_DYNCREATE(CMFCVisualManagerOffice2003)
public:
    Look GetLook() const override;
};

class CMFCVisualManagerVS2005 : public CMFCVisualManagerOffice2003 {
    DECLARE_DYNCREATE(CMFCVisualManagerVS2005)
public:
    Look GetLook() const override;
};

class CMFCVisualManagerVS2008 : public CMFCVisualManagerVS2005 {
    DECLARE_DYNCREATE(CMFCVisualManagerVS2008)
public:
    Look GetLook() const override;
};

class CMFCVisualManagerOffice2007 : public CMFCVisualManagerOffice2003 {
    DECLARE_DYNCREATE(CMFCVisualManagerOffice2007)
public:
    enum Style { Office2007_LunaBlue = 0, Office2007_ObsidianBlack = 1, Office2007_Aqua = 2, Office2007_Silver = 3 };
    // The colour style of managers made from now on (the path of a style
    // library is not used: the styles are built in).
    static BOOL SetStyle(Style style, const char* lpszPath = nullptr);
    static Style GetStyle();

    Look GetLook() const override;
};

class CMFCVisualManagerWindows7 : public CMFCVisualManagerWindows {
    DECLARE_DYNCREATE(CMFCVisualManagerWindows7)
public:
    Look GetLook() const override;
};

// Docking modes of the docking manager: standard (outline while dragging),
// immediate, or smart (drop markers; a translucent preview where the pane lands).
enum AFX_DOCK_TYPE : DWORD { DT_UNDEFINED = 0, DT_IMMEDIATE = 1, DT_STANDARD = 2, DT_SMART = 0x80 };
enum AFX_SMARTDOCK_THEME { AFX_SDT_DEFAULT = 0, AFX_SDT_VS2005 = 1, AFX_SDT_VS2008 = 2 };

class CDockingManager {
public:
    // Applies to every frame with docking support, now and later.
    static void SetDockingMode(AFX_DOCK_TYPE dockMode, AFX_SMARTDOCK_THEME theme = AFX_SDT_DEFAULT);
    static AFX_DOCK_TYPE GetDockingMode();
};
