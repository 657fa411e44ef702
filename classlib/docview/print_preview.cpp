/*
 * Shows a view's printed pages over a frame window's bars and client area, with its own tool bar
 * of print, page, zoom and close buttons. The constructor rests the frame's own children and
 * shortcuts (Rest), builds the tool bar and a QPrintPreviewWidget whose paintRequested signal runs
 * the view's printing members, then covers the window (Cover) and filters its events so the cover
 * follows resizes. Every way of leaving the preview (button, Esc, print, or the view's widget
 * being destroyed) calls close(), so closeEvent hides the widget and calls Restore to give back
 * what Rest took. UpdateButtons keeps the buttons in step with the current page, page mode and
 * zoom level.
 */
#include "classlib/docview/print_preview.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "classlib/app/cwinapp_internal.h"
#include "classlib/core/ids.h"
#include "classlib/docview/view_printing.h"
#include "classlib/frame/cframewnd.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// Highest zoom level: m_zoom runs from 0 up to this value, and ApplyZoom maps each level to a zoom
// mode.
constexpr int kMaxZoom = 2;

// Labels of the pages button, which names the mode a click switches to: this one stands while a
// single page is shown.
const char* const kTwoPages = "2 ページ(&T)";
// Shown while two facing pages are shown.
const char* const kOnePage = "1 ページ(&T)";

}  // namespace

PrintPreviewFrame::PrintPreviewFrame(CFrameWnd* frame, QMainWindow* window, CView* view, const CPrintInfo& info)
    : QWidget(window), m_frame(frame), m_window(window), m_view(view), m_viewWidget(WidgetOf(view)), m_info(info)
{
    // The widget deletes itself once closed: AfxPrintPreviewView creates it with new and keeps no
    // pointer to it, and AfxPrintPreviewOf finds it among the window's children only while it is
    // not hidden.
    setAttribute(Qt::WA_DeleteOnClose);
    // An opaque background keeps the frame's own widgets underneath from showing through.
    setAutoFillBackground(true);
    // Rest must run before the Esc shortcut below exists: it disables every enabled QShortcut
    // under the window, and would catch the preview's own. This widget is already a direct child
    // of the window, which Rest skips by identity.
    Rest();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setFloatable(false);
    AddButton(bar, "印刷(&P)...", &PrintPreviewFrame::OnPrint);
    m_next = AddButton(bar, "次ページ(&N)", &PrintPreviewFrame::OnNextPage);
    m_prev = AddButton(bar, "前ページ(&V)", &PrintPreviewFrame::OnPrevPage);
    m_pagesButton = AddButton(bar, kTwoPages, &PrintPreviewFrame::OnPages);
    m_zoomIn = AddButton(bar, "拡大(&I)", &PrintPreviewFrame::OnZoomIn);
    m_zoomOut = AddButton(bar, "縮小(&O)", &PrintPreviewFrame::OnZoomOut);
    QToolButton* closeButton = AddButton(bar, "閉じる(&C)", &PrintPreviewFrame::OnClosePreview);
    // The close prompt holds the status-bar text, then after a newline the tool tip; without a
    // newline only the status tip is set, and a missing string leaves both unset.
    if (const std::string* prompt = AfxGetResourceSet().FindString(AFX_IDS_PREVIEW_CLOSE)) {
        const std::size_t tip = prompt->find('\n');
        closeButton->setStatusTip(QString::fromStdString(prompt->substr(0, tip)));
        if (tip != std::string::npos) closeButton->setToolTip(QString::fromStdString(prompt->substr(tip + 1)));
    }
    layout->addWidget(bar);
    // Esc leaves the preview as its close button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc counts only while focus lies inside the preview.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &PrintPreviewFrame::OnClosePreview);

    // Pages are rendered for the printer that OnPreparePrinting put into the print info, so they
    // follow its paper and layout.
    m_pages = new QPrintPreviewWidget(info.m_pPrinter, this);
    layout->addWidget(m_pages, 1);
    connect(m_pages, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        // A null m_viewWidget means the view's widget was destroyed; the pass is then skipped
        // without touching m_view.
        if (!m_viewWidget) return;
        QPainter painter(printer);
        // Each render pass runs the view's printing members once, on this widget's own m_info.
        AfxPrintViewPage(m_view, painter, &m_info);
    });
    // The page count can change with each render, so the button states are worked out again.
    connect(m_pages, &QPrintPreviewWidget::previewChanged, this, [this] { UpdateButtons(); });
    // The preview ends with its view.
    if (m_viewWidget) connect(m_viewWidget, &QObject::destroyed, this, [this] { close(); });

    // Starts at zoom level 0, the whole page fitted in the widget.
    ApplyZoom();
    // Filtering the window's and the status bar's events lets Cover follow resizes and the status
    // bar showing or hiding.
    m_window->installEventFilter(this);
    if (QStatusBar* status = m_window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        status->installEventFilter(this);
    }
    Cover();
    show();
    raise();
    // Focus moves into the preview so Esc, bound to its children, works at once.
    m_pages->setFocus();
    UpdateButtons();
}

// Adds a text-only button wired to a member handler and returns it, so the constructor can keep
// the ones UpdateButtons enables or relabels.
QToolButton* PrintPreviewFrame::AddButton(QToolBar* bar, const char* text, void (PrintPreviewFrame::*handler)())
{
    auto* button = new QToolButton(bar);
    button->setText(QString::fromUtf8(text));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, handler);
    bar->addWidget(button);
    return button;
}

// Everything of the frame above the status bar lies under the preview.
void PrintPreviewFrame::Cover()
{
    const QStatusBar* status = m_window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    // With a visible status bar the preview stops at the bar's top edge, leaving the bar
    // uncovered; otherwise it takes the window's full height. Example: an 800-pixel-high window
    // with its status bar at y 776 gives a preview 776 pixels high.
    const int bottom = status && status->isVisible() ? status->geometry().top() : m_window->height();
    setGeometry(0, 0, m_window->width(), bottom);
}

// The frame's own bars, panes, menu and accelerators rest under the preview;
// floating ones are hidden.
void PrintPreviewFrame::Rest()
{
    const QWidget* status = m_window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    // Only direct children are visited; the preview itself, the status bar and the central widget
    // (the client area, covered instead) are skipped.
    for (QWidget* child : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == this || child == status || child == m_window->centralWidget()) continue;
        const auto* dock = qobject_cast<QDockWidget*>(child);
        const auto* toolBar = qobject_cast<QToolBar*>(child);
        // Floating dock widgets and tool bars are separate windows the cover cannot reach, so the
        // visible ones are hidden and noted for Restore.
        if (((dock && dock->isFloating()) || (toolBar && toolBar->isFloating())) && child->isVisible()) {
            child->hide();
            m_hidden.emplace_back(child);
        }
        // Separate windows are not disabled, and children already disabled are left out of
        // m_disabled, so Restore enables only what Rest turned off.
        if (child->isWindow() || !child->isEnabled()) continue;
        child->setEnabled(false);
        m_disabled.emplace_back(child);
    }
    // Shortcuts are gathered across the whole window tree, not only direct children, so
    // accelerators anywhere in the frame stop firing.
    for (QShortcut* shortcut : m_window->findChildren<QShortcut*>()) {
        if (!shortcut->isEnabled()) continue;
        shortcut->setEnabled(false);
        m_shortcuts.emplace_back(shortcut);
    }
}

void PrintPreviewFrame::Restore()
{
    // m_restored makes the restore happen once and also stops eventFilter from covering the window
    // again.
    if (m_restored) return;
    m_restored = true;
    m_window->removeEventFilter(this);
    // A QPointer turns null when its object was deleted meanwhile, and that entry is skipped.
    for (const QPointer<QWidget>& child : m_disabled) {
        if (child) child->setEnabled(true);
    }
    for (const QPointer<QWidget>& child : m_hidden) {
        if (child) child->show();
    }
    for (const QPointer<QShortcut>& shortcut : m_shortcuts) {
        if (shortcut) shortcut->setEnabled(true);
    }
    // Focus goes back to the view if its widget still exists.
    if (m_viewWidget) m_viewWidget->setFocus();
}

bool PrintPreviewFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A resize, show or hide of the window or its status bar changes the area to cover.
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (!m_restored) Cover();
        break;
    default:
        break;
    }
    // Events are never consumed here; they go on to their targets.
    return QWidget::eventFilter(watched, event);
}

void PrintPreviewFrame::closeEvent(QCloseEvent* event)
{
    // Hiding first makes AfxPrintPreviewOf stop reporting this preview at once, since it skips
    // hidden ones.
    hide();
    Restore();
    event->accept();
}

void PrintPreviewFrame::UpdateButtons()
{
    // In two-page mode a step moves two pages. Example: page 3 of 4 with two pages gives 3 + 2 = 5
    // > 4, so Next is disabled.
    const int step = m_twoPages ? 2 : 1;
    m_next->setEnabled(m_pages->currentPage() + step <= m_pages->pageCount());
    m_prev->setEnabled(m_pages->currentPage() > 1);
    m_pagesButton->setText(QString::fromUtf8(m_twoPages ? kOnePage : kTwoPages));
    // Switching to two pages is offered only when there are at least two pages; switching back is
    // always offered.
    m_pagesButton->setEnabled(m_twoPages || m_pages->pageCount() > 1);
    m_zoomIn->setEnabled(m_zoom < kMaxZoom);
    m_zoomOut->setEnabled(m_zoom > 0);
}

void PrintPreviewFrame::ApplyZoom()
{
    // Level 0 fits the whole page, 1 fits the page width, 2 uses a custom zoom factor of 1.0.
    if (m_zoom == 0) {
        m_pages->fitInView();
    } else if (m_zoom == 1) {
        m_pages->fitToWidth();
    } else {
        m_pages->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_pages->setZoomFactor(1.0);
    }
}

void PrintPreviewFrame::OnPrint()
{
    // The preview gives way to the print command of the frame's route.
    CFrameWnd* frame = m_frame;
    close();
    // PostCommand queues the command, so printing runs later from the event loop, after close()
    // has put the frame's bars and accelerators back.
    frame->PostCommand(ID_FILE_PRINT);
}

void PrintPreviewFrame::OnNextPage()
{
    // The step matches UpdateButtons, which enables Next only when the current page plus the step
    // stays within the page count.
    m_pages->setCurrentPage(m_pages->currentPage() + (m_twoPages ? 2 : 1));
    UpdateButtons();
}

void PrintPreviewFrame::OnPrevPage()
{
    // Prev is enabled only while the current page is above 1.
    m_pages->setCurrentPage(m_pages->currentPage() - (m_twoPages ? 2 : 1));
    UpdateButtons();
}

void PrintPreviewFrame::OnPages()
{
    // Facing-pages mode shows two pages side by side, and the step of Next and Prev changes with
    // it.
    m_twoPages = !m_twoPages;
    m_pages->setViewMode(m_twoPages ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
    UpdateButtons();
}

void PrintPreviewFrame::OnZoomIn()
{
    // These guards keep m_zoom within 0 to kMaxZoom even when the handler runs with its button
    // disabled.
    if (m_zoom >= kMaxZoom) return;
    ++m_zoom;
    ApplyZoom();
    UpdateButtons();
}

void PrintPreviewFrame::OnZoomOut()
{
    // Level 0 is the lowest.
    if (m_zoom <= 0) return;
    --m_zoom;
    ApplyZoom();
    UpdateButtons();
}

void PrintPreviewFrame::OnClosePreview()
{
    // Goes through closeEvent, as Esc and the view's destruction do.
    close();
}
