#pragma once

#include <string>

#include "classlib/core/ccmdtarget.h"
#include "classlib/core/types.h"

class QWidget;

// A window object. The C++ object exists before and after its Qt widget:
// the widget is made by the window kind's creation function and attached.
class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The attached widget, or nullptr before creation and after destruction.
    QWidget* GetWidget() const { return m_widget; }
    // Attaches a widget; its destruction detaches it again.
    void AttachWidget(QWidget* widget);

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    void Invalidate(BOOL erase = TRUE);

private:
    QWidget* m_widget = nullptr;
};
