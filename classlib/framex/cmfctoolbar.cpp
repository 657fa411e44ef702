#include "classlib/framex/cmfctoolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <set>

#include "classlib/core/cmdui.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/framex/command_images.h"
#include "classlib/framex/toolbar_images.h"
#include "classlib/res/resource_set.h"

IMPLEMENT_DYNAMIC(CMFCToolBar, CControlBar)

namespace {

constexpr int kImageWidth = 16;

CMFCToolBarImages* g_userImages = nullptr;
std::set<UINT> g_basicCommands;
bool g_quickCustomization = false;

QString StringPart(UINT id, bool tooltip)
{
    const std::string* text = AfxGetResourceSet().FindString(id);
    if (!text) return {};
    const std::size_t feed = text->find('\n');
    if (tooltip) return feed == std::string::npos ? QString() : QString::fromStdString(text->substr(feed + 1));
    return QString::fromStdString(text->substr(0, feed));
}

Qt::ToolBarAreas AreasOf(DWORD sides)
{
    Qt::ToolBarAreas areas;
    if (sides & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (sides & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (sides & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    if (sides & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    return areas;
}

}  // namespace

CMFCToolBar::CMFCToolBar() = default;
CMFCToolBar::~CMFCToolBar() = default;

BOOL CMFCToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CMFCToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    QWidget* parent = pParentWnd ? pParentWnd->GetWidget() : nullptr;
    if (!parent) return FALSE;
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("afx_toolbar_%1").arg(nID));
    bar->setContentsMargins(rcBorders.left, rcBorders.top, rcBorders.right, rcBorders.bottom);
    bar->setIconSize(QSize(kImageWidth, 15));
    m_pOwner = pParentWnd;
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    auto* window = qobject_cast<QMainWindow*>(parent);
    if (frame && window) {
        bar->setMovable((dwStyle & CBRS_GRIPPER) != 0);
        bar->setAllowedAreas(Qt::TopToolBarArea);
        window->addToolBar(Qt::TopToolBarArea, bar);
        AttachToFrame(frame, bar, dwStyle, nID);
    } else {
        // A pane's own bar: part of the pane, neither movable nor listed by the frame.
        bar->setMovable(false);
        AttachWidget(bar);
        SetBarStyle(dwStyle & 0xFFFF);
    }
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CMFCToolBar::LoadToolBar(UINT uiResID, UINT, UINT, BOOL bLocked, UINT, UINT, UINT)
{
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    const ToolBarResource* resource = AfxGetResourceSet().FindToolBar(uiResID);
    if (!bar || !resource) return FALSE;
    std::vector<QPixmap> images;
    if (!AfxLoadImageStrip(resource->bitmapId, kImageWidth, images)) return FALSE;
    if (!images.empty()) bar->setIconSize(images.front().size());

    m_bLocked = bLocked;
    for (const Button& button : m_buttons) delete button.action;
    m_buttons.clear();
    int nextImage = 0;
    for (const UINT id : resource->buttons) {
        if (id == 0) {
            QAction* separator = bar->addSeparator();
            if (m_customizeAction) bar->insertAction(m_customizeAction, separator);
            m_buttons.push_back({0, -1, separator});
            continue;
        }
        auto* action = new QAction(StringPart(id, true), bar);
        action->setStatusTip(StringPart(id, false));
        if (nextImage < static_cast<int>(images.size())) {
            action->setIcon(images[static_cast<std::size_t>(nextImage)]);
            AfxSetCommandImage(id, images[static_cast<std::size_t>(nextImage)]);
        }
        QObject::connect(action, &QAction::triggered, bar, [this, id] { SendCommand(id); });
        bar->insertAction(m_customizeAction, action);
        m_buttons.push_back({id, nextImage++, action});
    }
    SetPaneStyle(GetBarStyle());
    return TRUE;
}

void CMFCToolBar::SendCommand(UINT nID)
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pOwner)) {
        frame->PostCommand(nID);
        return;
    }
    QWidget* widget = m_pOwner ? m_pOwner->GetWidget() : nullptr;
    if (!widget) return;
    CWnd* owner = m_pOwner;
    QPointer<QWidget> alive(widget);
    QMetaObject::invokeMethod(
        widget, [alive, owner, nID] { if (alive) owner->SendMessage(WM_COMMAND, nID); }, Qt::QueuedConnection);
}

void CMFCToolBar::EnableCustomizeButton(BOOL bEnable, int iCustomizeCmd, const std::string& strCustomizeText, BOOL)
{
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (!bar) return;
    delete m_customizeAction;
    m_customizeAction = nullptr;
    m_customizeCmd = 0;
    m_customizeText.clear();
    if (!bEnable) return;
    m_customizeCmd = iCustomizeCmd;
    m_customizeText = strCustomizeText;
    m_customizeAction = bar->addAction(QStringLiteral("▾"));
    m_customizeAction->setToolTip(QString::fromStdString(strCustomizeText));
    const UINT id = static_cast<UINT>(iCustomizeCmd);
    QObject::connect(m_customizeAction, &QAction::triggered, bar, [this, id] { SendCommand(id); });
}

void CMFCToolBar::SetPaneStyle(DWORD dwStyle)
{
    SetBarStyle(dwStyle);
    const bool tips = (dwStyle & CBRS_TOOLTIPS) != 0;
    const bool flyBy = (dwStyle & CBRS_FLYBY) != 0;
    for (const Button& button : m_buttons) {
        if (button.id == 0) continue;
        button.action->setToolTip(tips ? StringPart(button.id, true) : QString());
        button.action->setStatusTip(flyBy ? StringPart(button.id, false) : QString());
    }
}

void CMFCToolBar::EnableDocking(DWORD dwDockStyle)
{
    CControlBar::EnableDocking(dwDockStyle);
    if (auto* bar = qobject_cast<QToolBar*>(GetWidget()); bar && m_pDockSite) {
        bar->setAllowedAreas(AreasOf(dwDockStyle));
        bar->setFloatable(dwDockStyle != 0);
    }
}

UINT CMFCToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].id : 0;
}

int CMFCToolBar::GetItemImage(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].image : -1;
}

BOOL CMFCToolBar::IsButtonEnabled(int nIndex) const
{
    return m_buttons.at(static_cast<std::size_t>(nIndex)).action->isEnabled();
}

BOOL CMFCToolBar::IsButtonChecked(int nIndex) const
{
    return m_buttons.at(static_cast<std::size_t>(nIndex)).action->isChecked();
}

void CMFCToolBar::OnUpdateCmdUI(CFrameWnd* pTarget)
{
    for (const Button& button : m_buttons) {
        if (button.id == 0) continue;
        CCmdUI ui(button.id, button.action);
        ui.DoUpdate(pTarget, TRUE);
    }
}

BOOL CMFCToolBar::AddToolBarForImageCollection(UINT uiResID, UINT uiBmpResID)
{
    const ToolBarResource* resource = AfxGetResourceSet().FindToolBar(uiResID);
    if (!resource) return FALSE;
    std::vector<QPixmap> images;
    if (!AfxLoadImageStrip(uiBmpResID ? uiBmpResID : resource->bitmapId, kImageWidth, images)) return FALSE;
    std::size_t next = 0;
    for (const UINT id : resource->buttons) {
        if (id == 0) continue;
        if (next < images.size()) AfxSetCommandImage(id, images[next]);
        ++next;
    }
    return TRUE;
}

BOOL CMFCToolBar::HasCommandImage(UINT nCmd)
{
    return !AfxGetCommandImage(nCmd).isNull();
}

CMFCToolBarImages* CMFCToolBar::GetUserImages()
{
    return g_userImages;
}

BOOL CMFCToolBar::SetUserImages(CMFCToolBarImages* pUserImages)
{
    if (pUserImages && !pUserImages->IsValid()) return FALSE;
    g_userImages = pUserImages;
    return TRUE;
}

void CMFCToolBar::SetBasicCommands(CList<UINT, UINT>& lstCommands)
{
    g_basicCommands.clear();
    for (const UINT id : lstCommands) g_basicCommands.insert(id);
}

BOOL CMFCToolBar::IsBasicCommand(UINT nCmd)
{
    return g_basicCommands.count(nCmd) != 0;
}

void CMFCToolBar::EnableQuickCustomization(BOOL bEnable)
{
    g_quickCustomization = bEnable != FALSE;
}

BOOL CMFCToolBar::IsQuickCustomizationEnabled()
{
    return g_quickCustomization;
}
