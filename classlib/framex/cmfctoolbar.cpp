/*
 * Implements the docking framework's tool bar over a QToolBar. CreateEx makes the widget and
 * either docks it in the frame's top area or leaves it inside a pane, and LoadToolBar fills it
 * from a tool bar resource and its image strip. Buttons live in a ToolBarButtons list holding each
 * entry's id, image index, action and optional button object, and clicks on loaded or inserted
 * buttons go through SendCommand to the owner. Editing methods refuse changes on a locked bar. The
 * command images, user images, basic commands and quick-customisation flag are process-wide state
 * shared by all bars.
 */
#include "classlib/framex/cmfctoolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>
#include <set>

#include "classlib/bars/toolbar_buttons.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/framex/cmfctoolbarbutton.h"
#include "classlib/framex/command_images.h"
#include "classlib/framex/command_names.h"
#include "classlib/framex/toolbar_customizing.h"
#include "classlib/framex/toolbar_button_widget.h"
#include "classlib/framex/toolbar_images.h"
#include "classlib/framex/toolbar_images_access.h"
#include "classlib/res/resource_image.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CMFCToolBar, CControlBar)

namespace {

// Width in pixels of one image when a strip is cut.
constexpr int kImageWidth = 16;

// Process-wide and not owned: SetUserImages only stores the pointer.
CMFCToolBarImages* g_userImages = nullptr;
std::set<UINT> g_basicCommands;
bool g_quickCustomization = false;

// The customise button: the bar's last action, kept after the buttons.
const QString kCustomizeActionName = QStringLiteral("afx_customize_button");

// Only direct children of the bar are searched; the result is nullptr while the customise button
// is off.
QAction* CustomizeAction(const QToolBar* bar)
{
    return bar->findChild<QAction*>(kCustomizeActionName, Qt::FindDirectChildrenOnly);
}

}  // namespace

CMFCToolBar::CMFCToolBar()
    : m_buttons(std::make_unique<ToolBarButtons>()), m_images(std::make_unique<CMFCToolBarImages>())
{
}

CMFCToolBar::~CMFCToolBar() = default;

// Same as CreateEx with the flat style and 1-pixel borders.
BOOL CMFCToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

// The control style is ignored, and the call fails when the parent has no client widget. A bar on
// a frame's main window starts restricted to the top area until EnableDocking widens it.
BOOL CMFCToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    QWidget* parent = ClientWidgetOf(pParentWnd);
    if (!parent) return FALSE;
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("afx_toolbar_%1").arg(nID));
    bar->setContentsMargins(rcBorders.left, rcBorders.top, rcBorders.right, rcBorders.bottom);
    // Default icon size until LoadToolBar sets it from the cut images.
    bar->setIconSize(QSize(kImageWidth, 15));
    SetOwner(pParentWnd);
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    auto* window = qobject_cast<QMainWindow*>(parent);
    if (frame && window) {
        bar->setMovable((dwStyle & CBRS_GRIPPER) != 0);
        bar->setAllowedAreas(Qt::TopToolBarArea);
        window->addToolBar(Qt::TopToolBarArea, bar);
        Attach(HwndOf(bar));
        AttachToFrame(frame, dwStyle, nID);
    } else {
        // A pane's own bar: part of the pane, neither movable nor listed by the frame.
        bar->setMovable(false);
        Attach(HwndOf(bar));
        AttachToWindow(dwStyle);
    }
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    // Registered along with whether it took the frame branch above.
    AfxRegisterToolBar(this, bar, frame && window);
    return TRUE;
}

// Fails without a widget, a resource or a loadable strip, leaving the buttons as they were. Id 0
// becomes a separator with no image, and the n-th command takes image n. Example: ids 10, 0, 11
// with two images give 10 image 0, a separator, then 11 image 1. Commands past the last image get
// no picture but still take an index.
BOOL CMFCToolBar::LoadToolBar(UINT uiResID, UINT, UINT, BOOL bLocked, UINT, UINT, UINT)
{
    auto* bar = qobject_cast<QToolBar*>(WidgetOf(this));
    const ToolBarResource* resource = AfxGetResourceSet().FindToolBar(uiResID);
    if (!bar || !resource) return FALSE;
    const QPixmap strip = AfxLoadResourceImage(ResourceImageKind::ButtonStrip, resource->bitmapId);
    if (strip.isNull()) return FALSE;
    const std::vector<QPixmap> images = AfxCutImageStrip(strip, kImageWidth);
    // The icon size follows the first cut image, so strips of other heights show at their own
    // size.
    if (!images.empty()) bar->setIconSize(images.front().size());
    std::vector<QImage> ownImages;
    for (const QPixmap& image : images) ownImages.push_back(image.toImage());
    // The bar keeps its own copy of the images as QImage values.
    ToolBarImagesAccess::SetImages(*m_images, ownImages, kImageWidth);

    // The lock state and resource id are stored so RestoreOriginalState can reload the same
    // resource.
    m_bLocked = bLocked;
    m_uiResID = uiResID;
    m_buttons->Clear();
    int nextImage = 0;
    for (const UINT id : resource->buttons) {
        if (id == 0) {
            m_buttons->Add(bar, 0, nullptr, -1, CustomizeAction(bar), {});
            continue;
        }
        const QPixmap* image = nullptr;
        if (nextImage < static_cast<int>(images.size())) {
            image = &images[static_cast<std::size_t>(nextImage)];
            AfxSetCommandImage(id, *image);
        }
        m_buttons->Add(bar, id, image, nextImage++, CustomizeAction(bar), [this, id] { SendCommand(id); });
    }
    SetPaneStyle(GetBarStyle());
    return TRUE;
}

// An owner that is a frame gets the command directly. Otherwise, with routing through the frame
// on, the owner's top-level frame gets it, and failing both the owner gets a posted WM_COMMAND;
// nothing happens without an owner.
void CMFCToolBar::SendCommand(UINT nID)
{
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(GetOwner());
    if (!frame && m_bRouteCommandsViaFrame && GetOwner()) frame = GetOwner()->GetTopLevelFrame();
    if (frame) {
        frame->PostCommand(nID);
        return;
    }
    if (GetOwner()) GetOwner()->PostMessage(WM_COMMAND, nID);
}

// Any earlier customise button is deleted first, so repeated calls keep at most one and disabling
// just removes it. The new button is appended after the current buttons.
void CMFCToolBar::EnableCustomizeButton(BOOL bEnable, int iCustomizeCmd, const std::string& strCustomizeText, BOOL)
{
    auto* bar = qobject_cast<QToolBar*>(WidgetOf(this));
    if (!bar) return;
    delete CustomizeAction(bar);
    m_customizeCmd = 0;
    m_customizeText.clear();
    if (!bEnable) return;
    m_customizeCmd = iCustomizeCmd;
    m_customizeText = strCustomizeText;
    QAction* action = bar->addAction(QStringLiteral("▾"));
    action->setObjectName(kCustomizeActionName);
    action->setToolTip(QString::fromStdString(strCustomizeText));
    const UINT id = static_cast<UINT>(iCustomizeCmd);
    QObject::connect(action, &QAction::triggered, bar, [this, id] { SendCommand(id); });
}

void CMFCToolBar::SetPaneStyle(DWORD dwStyle)
{
    SetBarStyle(dwStyle);
    m_buttons->ApplyStyle(dwStyle);
}

// The Qt areas change only once the bar has a dock site.
void CMFCToolBar::EnableDocking(DWORD dwDockStyle)
{
    CControlBar::EnableDocking(dwDockStyle);
    if (auto* bar = qobject_cast<QToolBar*>(WidgetOf(this)); bar && m_pDockSite) {
        bar->setAllowedAreas(AfxToolBarAreas(dwDockStyle));
        bar->setFloatable(dwDockStyle != 0);
    }
}

// Returns the widget's size hint whatever the flags, or an empty size without a widget.
CSize CMFCToolBar::CalcFixedLayout(BOOL, BOOL) const
{
    const QWidget* bar = WidgetOf(this);
    if (!bar) return CSize();
    const QSize hint = bar->sizeHint();
    return CSize(hint.width(), hint.height());
}

int CMFCToolBar::GetCount() const
{
    return m_buttons->Count();
}

UINT CMFCToolBar::GetItemID(int nIndex) const
{
    return m_buttons->Id(nIndex);
}

// A button object's own image takes precedence over the index stored in the list.
int CMFCToolBar::GetItemImage(int nIndex) const
{
    if (const auto* button = dynamic_cast<const CMFCToolBarButton*>(m_buttons->Object(nIndex))) {
        return button->GetImage();
    }
    return m_buttons->Image(nIndex);
}

// On first access the button object is made from the list's id and image and stored in the list,
// which keeps it alive while the entry exists. Returns nullptr for an out-of-range index.
CMFCToolBarButton* CMFCToolBar::GetButton(int iIndex) const
{
    if (iIndex < 0 || iIndex >= m_buttons->Count()) return nullptr;
    if (!m_buttons->Object(iIndex)) {
        auto button = std::make_shared<CMFCToolBarButton>(m_buttons->Id(iIndex), m_buttons->Image(iIndex));
        m_buttons->SetObject(iIndex, std::move(button));
    }
    return static_cast<CMFCToolBarButton*>(m_buttons->Object(iIndex));
}

// Each matching entry gets a new object of the given button's runtime class, copied from it and
// shown through a ToolBarButtonWidget inserted before the old action. Id 0 never matches, so
// separators stay. If the class does not yield a CMFCToolBarButton, the count so far is returned;
// without bAll it stops after the first.
int CMFCToolBar::ReplaceButton(UINT uiCmd, const CMFCToolBarButton& button, BOOL bAll)
{
    auto* bar = qobject_cast<QToolBar*>(WidgetOf(this));
    if (!bar) return 0;
    int replaced = 0;
    for (int i = 0; i < m_buttons->Count(); ++i) {
        if (m_buttons->Id(i) != uiCmd || uiCmd == 0) continue;
        // The shared_ptr owns the new object and goes into the list, so the copy outlives this
        // call.
        std::shared_ptr<CObject> made(button.GetRuntimeClass()->CreateObject());
        auto* copy = dynamic_cast<CMFCToolBarButton*>(made.get());
        if (!copy) return replaced;
        copy->CopyFrom(button);
        auto* widget = new ToolBarButtonWidget(this, copy, m_images.get(), bar);
        QAction* action = bar->insertWidget(m_buttons->Action(i), widget);
        // The entry takes the copy's m_nID after CopyFrom.
        m_buttons->ReplaceAction(i, copy->m_nID, action);
        m_buttons->SetObject(i, std::move(made));
        ++replaced;
        if (!bAll) break;
    }
    return replaced;
}

BOOL CMFCToolBar::IsButtonEnabled(int nIndex) const
{
    return m_buttons->IsEnabled(nIndex);
}

BOOL CMFCToolBar::IsButtonChecked(int nIndex) const
{
    return m_buttons->IsChecked(nIndex);
}

void CMFCToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateButtons(pTarget, bDisableIfNoHndler);
}

void CMFCToolBar::UpdateButtons(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    m_buttons->Update(pTarget, bDisableIfNoHndler);
}

// Returns the position used, or -1 when the bar is locked or has no widget; an index below 0 or
// past the end appends. Example: with 3 buttons, iInsertAt 7 inserts at 3. The style is reapplied
// so the new button matches the others.
int CMFCToolBar::InsertButton(UINT nID, int iInsertAt)
{
    auto* bar = qobject_cast<QToolBar*>(WidgetOf(this));
    if (!bar || m_bLocked) return -1;
    const int at = iInsertAt < 0 || iInsertAt > GetCount() ? GetCount() : iInsertAt;
    // Id 0, a separator, gets no image.
    const QPixmap image = nID ? AfxGetCommandImage(nID) : QPixmap();
    m_buttons->Insert(bar, at, nID, image.isNull() ? nullptr : &image, -1, AfxCommandText(nID), CustomizeAction(bar),
                      [this, nID] { SendCommand(nID); });
    m_buttons->ApplyStyle(GetBarStyle());
    return at;
}

BOOL CMFCToolBar::RemoveButton(int iIndex)
{
    if (m_bLocked) return FALSE;
    return m_buttons->Remove(iIndex);
}

// iTo is the slot before which the button goes, from 0 to the count, so moving to its own slot or
// the next one changes nothing. Example: with 5 buttons, moving 1 to 4 removes it and inserts at
// 3, just before the old button 4.
BOOL CMFCToolBar::MoveButton(int iFrom, int iTo)
{
    if (m_bLocked || iFrom < 0 || iFrom >= GetCount() || iTo < 0 || iTo > GetCount()) return FALSE;
    if (iTo == iFrom || iTo == iFrom + 1) return TRUE;
    const UINT id = GetItemID(iFrom);
    // The image settings are read before Remove, because the reinserted entry starts without them.
    const int userImage = GetButtonUserImage(iFrom);
    const int ownImage = GetItemImage(iFrom);
    m_buttons->Remove(iFrom);
    const int at = InsertButton(id, iTo > iFrom ? iTo - 1 : iTo);
    m_buttons->SetImageIndex(at, ownImage);
    if (userImage >= 0) SetButtonUserImage(at, userImage);
    return TRUE;
}

// Separators and locked bars are refused. A negative image returns the button to its command
// image; otherwise the image must exist among the user images.
BOOL CMFCToolBar::SetButtonUserImage(int iIndex, int iImage)
{
    const UINT id = GetItemID(iIndex);
    if (m_bLocked || id == 0) return FALSE;
    if (iImage < 0) {
        m_buttons->SetUserImage(iIndex, -1, AfxGetCommandImage(id));
        return TRUE;
    }
    const QPixmap image = AfxUserImage(iImage);
    if (image.isNull()) return FALSE;
    m_buttons->SetUserImage(iIndex, iImage, image);
    return TRUE;
}

int CMFCToolBar::GetButtonUserImage(int iIndex) const
{
    return m_buttons->UserImage(iIndex);
}

// Does nothing on a locked bar. A bar never loaded from a resource is emptied; otherwise it is
// reloaded through LoadToolBar with only the stored resource id passed.
BOOL CMFCToolBar::RestoreOriginalState()
{
    if (m_bLocked) return FALSE;
    if (m_uiResID == 0) {
        while (GetCount() > 0) m_buttons->Remove(0);
        return TRUE;
    }
    return LoadToolBar(m_uiResID);
}

// Only fills the shared command images and changes no bar. uiBmpResID 0 uses the resource's own
// bitmap, separators take no image, and commands beyond the cut images are skipped.
BOOL CMFCToolBar::AddToolBarForImageCollection(UINT uiResID, UINT uiBmpResID)
{
    const ToolBarResource* resource = AfxGetResourceSet().FindToolBar(uiResID);
    if (!resource) return FALSE;
    const QPixmap strip =
        AfxLoadResourceImage(ResourceImageKind::ButtonStrip, uiBmpResID ? uiBmpResID : resource->bitmapId);
    if (strip.isNull()) return FALSE;
    const std::vector<QPixmap> images = AfxCutImageStrip(strip, kImageWidth);
    std::size_t next = 0;
    for (const UINT id : resource->buttons) {
        if (id == 0) continue;
        if (next < images.size()) AfxSetCommandImage(id, images[next]);
        ++next;
    }
    return TRUE;
}

// Returns the image set shared by all bars, not this bar's own m_images.
CMFCToolBarImages* CMFCToolBar::GetImages()
{
    return &AfxGetSharedCommandImages();
}

BOOL CMFCToolBar::HasCommandImage(UINT nCmd)
{
    return !AfxGetCommandImage(nCmd).isNull();
}

CMFCToolBarImages* CMFCToolBar::GetUserImages()
{
    return g_userImages;
}

// A null pointer clears the user images; an invalid set is refused and the old one is kept.
BOOL CMFCToolBar::SetUserImages(CMFCToolBarImages* pUserImages)
{
    if (pUserImages && !pUserImages->IsValid()) return FALSE;
    g_userImages = pUserImages;
    return TRUE;
}

// Replaces the whole set, and duplicate ids collapse to one.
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
