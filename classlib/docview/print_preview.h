#pragma once

// The print preview inside a frame (class library only): the view's printed
// pages with the preview's own tool bar over the frame's bars and client area;
// the status bar stays. The frame's bars, panes, menu and accelerators rest
// until the preview closes, which puts everything back as it was.

#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "classlib/docview/cview.h"

class QMainWindow;
class QPrintPreviewWidget;
class QShortcut;
class QToolBar;
class QToolButton;

class PrintPreviewFrame : public QWidget {
public:
    PrintPreviewFrame(CWnd* frame, QMainWindow* window, CView* view, const CPrintInfo& info);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QToolButton* AddButton(QToolBar* bar, const char* text, void (PrintPreviewFrame::*handler)());
    void Cover();
    void Rest();
    void Restore();
    void UpdateButtons();
    void OnPrint();
    void OnNextPage();
    void OnPrevPage();
    void OnPages();
    void OnZoomIn();
    void OnZoomOut();
    void OnClosePreview();
    void ApplyZoom();

    CWnd* m_frame;
    QMainWindow* m_window;
    CView* m_view;
    QPointer<QWidget> m_viewWidget;
    CPrintInfo m_info;
    QPrintPreviewWidget* m_pages = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_prev = nullptr;
    QToolButton* m_pagesButton = nullptr;
    QToolButton* m_zoomIn = nullptr;
    QToolButton* m_zoomOut = nullptr;
    int m_zoom = 0;  // 0: whole page, 1: page width, 2: actual size
    bool m_twoPages = false;
    bool m_restored = false;
    std::vector<QPointer<QWidget>> m_disabled;
    std::vector<QPointer<QWidget>> m_hidden;
    std::vector<QPointer<QShortcut>> m_shortcuts;
};
