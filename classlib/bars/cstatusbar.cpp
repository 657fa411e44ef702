/*
 * Builds a toolkit status bar for a frame and mirrors each pane as an id, a style and a label.
 * SetIndicators must run after Create, because it needs the bar widget. Pane 0 shows the idle
 * string, or a temporary prompt that GetMessageText prefers. OnUpdateCmdUI turns each indicator's
 * text on or off from the key-lock states.
 */
#include "classlib/bars/cstatusbar.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <vector>

#include "classlib/bars/key_locks.h"
#include "classlib/core/ids.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd_internal.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

std::string StringOf(UINT id)
{
    const std::string* text = AfxGetResourceSet().FindString(id);
    // A missing string leaves the pane text empty instead of failing.
    return text ? *text : std::string();
}

}  // namespace

// One entry per label in the bar, in pane order; the index is the pane index used by every
// accessor.
struct CStatusBar::Impl {
    struct Pane {
        UINT id;
        UINT style;
        QLabel* label;
    };
    std::vector<Pane> panes;
};

CStatusBar::CStatusBar() : m_impl(std::make_unique<Impl>()) {}

CStatusBar::~CStatusBar() = default;

int CStatusBar::GetCount() const
{
    return static_cast<int>(m_impl->panes.size());
}

BOOL CStatusBar::Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The frame's widget must be a main window; any other frame fails with FALSE and no bar is
    // made.
    auto* window = dynamic_cast<QMainWindow*>(WidgetOf(pParentWnd));
    if (!window) return FALSE;
    auto* bar = new QStatusBar(window);
    // The id in the object name keeps each bar's name distinct.
    bar->setObjectName(QStringLiteral("afx_statusbar_%1").arg(nID));
    window->setStatusBar(bar);
    Attach(HwndOf(bar));
    AttachToFrame(pParentWnd, dwStyle, nID);
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    auto* bar = dynamic_cast<QStatusBar*>(WidgetOf(this));
    if (!bar || nIDCount < 1) return FALSE;
    // The old labels are deleted first, so calling this again replaces the panes instead of adding
    // to them.
    for (const Impl::Pane& pane : m_impl->panes) delete pane.label;
    m_impl->panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        auto* label = new QLabel(bar);
        // Pane 0 gets stretch factor 1 and the stretch style whatever its id, so it takes all the
        // width left over by the others.
        if (i == 0) {
            label->setText(QString::fromStdString(StringOf(AFX_IDS_IDLEMESSAGE)));
            bar->addWidget(label, 1);
            m_impl->panes.push_back({id, SBPS_NOBORDERS | SBPS_STRETCH, label});
            continue;
        }
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        if (id != ID_SEPARATOR) {
            const QString text = QString::fromStdString(StringOf(id));
            // Sized for its id's string even while that text is hidden, so the pane keeps its
            // width when a lock toggles; for example, a 40-pixel text with a 1-pixel frame needs
            // at least 48 pixels.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 2 * label->frameWidth() + 6);
        }
        // Permanent widgets sit on the right and stay visible while a temporary message covers the
        // normal area.
        bar->addPermanentWidget(label);
        m_impl->panes.push_back({id, SBPS_NORMAL, label});
    }
    return TRUE;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    // An index out of range throws std::out_of_range.
    Impl::Pane& pane = m_impl->panes.at(static_cast<std::size_t>(nIndex));
    pane.id = nID;
    pane.style = nStyle;
    // A stretching pane keeps its flexible width, and cxWidth is ignored.
    if (nStyle & SBPS_STRETCH) return;
    pane.label->setFixedWidth(cxWidth);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    const Impl::Pane& pane = m_impl->panes.at(static_cast<std::size_t>(nIndex));
    nID = pane.id;
    nStyle = pane.style;
    cxWidth = pane.label->width();
    // After SetPaneInfo fixes the width (minimum equal to maximum), that value is reported even
    // before the label has been laid out.
    if (pane.label->minimumWidth() == pane.label->maximumWidth()) cxWidth = pane.label->minimumWidth();
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    QLabel* label = m_impl->panes[static_cast<std::size_t>(nIndex)].label;
    label->setText(QString::fromUtf8(lpszNewText));
    if (bUpdate) label->repaint();
    return TRUE;
}

std::string CStatusBar::GetPaneText(int nIndex) const
{
    return m_impl->panes.at(static_cast<std::size_t>(nIndex)).label->text().toStdString();
}

std::string CStatusBar::GetMessageText() const
{
    auto* bar = dynamic_cast<QStatusBar*>(WidgetOf(this));
    // A temporary message, such as a command prompt under the mouse, wins over pane 0's own text.
    if (bar && !bar->currentMessage().isEmpty()) return bar->currentMessage().toStdString();
    return m_impl->panes.empty() ? std::string() : GetPaneText(0);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // Starts at 1 because pane 0 is the message pane, not an indicator.
    for (std::size_t i = 1; i < m_impl->panes.size(); ++i) {
        const UINT id = m_impl->panes[i].id;
        if (id == ID_SEPARATOR) continue;
        const QString text = AfxIsLockOn(id) ? QString::fromStdString(StringOf(id)) : QString();
        // Labels whose text already matches are left alone, so a pass with no lock change does no
        // relabelling.
        if (m_impl->panes[i].label->text() != text) m_impl->panes[i].label->setText(text);
    }
}
