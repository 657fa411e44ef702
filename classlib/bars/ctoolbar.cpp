#include "classlib/bars/ctoolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>

#include "classlib/core/cmdui.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/res/resource_set.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;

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

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* window = dynamic_cast<QMainWindow*>(pParentWnd->GetWidget());
    if (!window) return FALSE;
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("afx_toolbar_%1").arg(nID));
    bar->setIconSize(QSize(kImageWidth, kImageHeight));
    bar->setMovable(true);
    bar->setFloatable(false);
    bar->setAllowedAreas(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, bar);
    AttachToFrame(pParentWnd, bar, dwStyle, nID);
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    const ImageResource* image = AfxGetResourceSet().FindBitmap(nIDResource);
    if (!image || image->xpm.empty()) return FALSE;
    auto strip = std::make_unique<QPixmap>(image->xpm.data());
    if (strip->isNull()) return FALSE;
    m_nImages = strip->width() / kImageWidth;
    m_bitmap = std::move(strip);
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    auto* bar = dynamic_cast<QToolBar*>(GetWidget());
    if (!bar || nIDCount < 0) return FALSE;
    bar->clear();
    m_buttons.clear();
    const QPixmap* strip = m_bitmap.get();
    int nextImage = 0;
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        if (id == 0) {
            m_buttons.push_back({0, -1, bar->addSeparator()});
            continue;
        }
        QAction* action = bar->addAction(StringPart(id, true));
        action->setToolTip(StringPart(id, true));
        action->setStatusTip(StringPart(id, false));
        if (strip && nextImage < m_nImages) {
            action->setIcon(QIcon(strip->copy(nextImage * kImageWidth, 0, kImageWidth, kImageHeight)));
        }
        CFrameWnd* frame = m_pDockSite;
        QObject::connect(action, &QAction::triggered, bar, [frame, id] { frame->PostCommand(id); });
        m_buttons.push_back({id, nextImage++, action});
    }
    return TRUE;
}

void CToolBar::SetBarStyle(DWORD dwStyle)
{
    CControlBar::SetBarStyle(dwStyle);
    auto* bar = dynamic_cast<QToolBar*>(GetWidget());
    if (!bar) return;
    const bool tips = (dwStyle & CBRS_TOOLTIPS) != 0;
    const bool flyBy = (dwStyle & CBRS_FLYBY) != 0;
    for (const Button& button : m_buttons) {
        if (button.id == 0) continue;
        button.action->setToolTip(tips ? StringPart(button.id, true) : QString());
        button.action->setStatusTip(flyBy ? StringPart(button.id, false) : QString());
    }
}

void CToolBar::EnableDocking(DWORD dwDockStyle)
{
    CControlBar::EnableDocking(dwDockStyle);
    auto* bar = dynamic_cast<QToolBar*>(GetWidget());
    if (!bar) return;
    bar->setAllowedAreas(AreasOf(dwDockStyle));
    bar->setFloatable(dwDockStyle != 0);
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].id : 0;
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    const Button& button = m_buttons.at(static_cast<std::size_t>(nIndex));
    nID = button.id;
    nStyle = button.id == 0 ? TBBS_SEPARATOR : TBBS_BUTTON;
    iImage = button.image;
}

BOOL CToolBar::IsButtonEnabled(int nIndex) const
{
    return m_buttons.at(static_cast<std::size_t>(nIndex)).action->isEnabled();
}

BOOL CToolBar::IsButtonChecked(int nIndex) const
{
    return m_buttons.at(static_cast<std::size_t>(nIndex)).action->isChecked();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget)
{
    for (const Button& button : m_buttons) {
        if (button.id == 0) continue;
        CCmdUI ui(button.id, button.action);
        ui.DoUpdate(pTarget, TRUE);
    }
}
