#pragma once

// The document menu of the MDI tabs (class library only): a button at the
// right end of the tab row whose menu lists the open document windows; the
// chosen one becomes active. The tab bar is kept clear of the button.

#include <QObject>

class CMDIFrameWndEx;
class QMdiArea;
class QTabBar;
class QToolButton;

// The object name of the menu's button.
inline constexpr char kMdiDocumentMenuName[] = "afx_mdi_document_menu";

class MdiDocumentMenu : public QObject {
public:
    MdiDocumentMenu(CMDIFrameWndEx* frame, QMdiArea* area);

    QToolButton* Button() const { return m_button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void ShowMenu();

    CMDIFrameWndEx* m_frame;
    QMdiArea* m_area;
    QTabBar* m_tabs = nullptr;
    QToolButton* m_button;
};
