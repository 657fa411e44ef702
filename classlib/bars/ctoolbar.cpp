/*
 * Creates a toolkit tool bar in a frame's top area, cuts button images from a loaded strip and
 * hands the buttons to ToolBarButtons. Call Create first: the press handlers capture the dock site
 * that Create records. Then call LoadBitmap, then SetButtons. The remaining queries and updates
 * forward to the button list.
 */
#include "classlib/bars/ctoolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>

#include "classlib/bars/toolbar_buttons.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/res/resource_image.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

// One image is 16 by 15 pixels, which is also the bar's icon size.
constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;

}  // namespace

struct CToolBar::Strip {
    QPixmap pixmap;
};

CToolBar::CToolBar() : m_buttons(std::make_unique<ToolBarButtons>()) {}
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* window = dynamic_cast<QMainWindow*>(WidgetOf(pParentWnd));
    if (!window) return FALSE;
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("afx_toolbar_%1").arg(nID));
    bar->setIconSize(QSize(kImageWidth, kImageHeight));
    bar->setMovable(true);
    // Not floatable and top area only until EnableDocking widens it.
    bar->setFloatable(false);
    bar->setAllowedAreas(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, bar);
    Attach(HwndOf(bar));
    AttachToFrame(pParentWnd, dwStyle, nID);
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    const QPixmap pixmap(AfxLoadResourceImage(ResourceImageKind::ButtonStrip, nIDResource));
    auto strip = std::make_unique<Strip>(Strip{pixmap});
    // On failure the previously loaded strip and image count stay as they were.
    if (strip->pixmap.isNull()) return FALSE;
    // Leftover pixels are ignored; for example, a 164-pixel strip gives 10 images.
    m_nImages = strip->pixmap.width() / kImageWidth;
    m_bitmap = std::move(strip);
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    auto* bar = dynamic_cast<QToolBar*>(WidgetOf(this));
    // A count of 0 is allowed and just empties the bar.
    if (!bar || nIDCount < 0) return FALSE;
    m_buttons->Clear();
    const QPixmap* strip = m_bitmap ? &m_bitmap->pixmap : nullptr;
    int nextImage = 0;
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        // Separators take no image, so ids {5,0,6} use images 0 and 1.
        if (id == 0) {
            m_buttons->Add(bar, 0, nullptr, -1, nullptr, {});
            continue;
        }
        QPixmap image;
        // Past the end of the strip, or with no strip, the button gets no icon but still takes the
        // next image index.
        if (strip && nextImage < m_nImages) image = strip->copy(nextImage * kImageWidth, 0, kImageWidth, kImageHeight);
        // The frame is captured when the buttons are made, so a press posts to the dock site
        // current at that time.
        CFrameWnd* frame = m_pDockSite;
        m_buttons->Add(bar, id, image.isNull() ? nullptr : &image, nextImage++, nullptr,
                       [frame, id] { frame->PostCommand(id); });
    }
    return TRUE;
}

void CToolBar::SetBarStyle(DWORD dwStyle)
{
    CControlBar::SetBarStyle(dwStyle);
    auto* bar = dynamic_cast<QToolBar*>(WidgetOf(this));
    // The new style's tooltip and prompt bits apply only once the bar widget exists.
    if (bar) m_buttons->ApplyStyle(dwStyle);
}

void CToolBar::EnableDocking(DWORD dwDockStyle)
{
    CControlBar::EnableDocking(dwDockStyle);
    auto* bar = dynamic_cast<QToolBar*>(WidgetOf(this));
    if (!bar) return;
    bar->setAllowedAreas(AfxToolBarAreas(dwDockStyle));
    // A style of 0 gives no allowed areas and turns off floating.
    bar->setFloatable(dwDockStyle != 0);
}

int CToolBar::GetCount() const
{
    return m_buttons->Count();
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return m_buttons->Id(nIndex);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    nID = m_buttons->Id(nIndex);
    // The style is derived from the id alone; id 0 means separator.
    nStyle = nID == 0 ? TBBS_SEPARATOR : TBBS_BUTTON;
    iImage = m_buttons->Image(nIndex);
}

BOOL CToolBar::IsButtonEnabled(int nIndex) const
{
    return m_buttons->IsEnabled(nIndex);
}

BOOL CToolBar::IsButtonChecked(int nIndex) const
{
    return m_buttons->IsChecked(nIndex);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    m_buttons->Update(pTarget, bDisableIfNoHndler);
}
