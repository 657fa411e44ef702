#pragma once

#include "classlib/wnd/cwnd.h"

class QWidget;

// Inside the class library a window handle is the window's widget.
inline QWidget* WidgetOf(HWND hWnd)
{
    return reinterpret_cast<QWidget*>(hWnd);
}

inline HWND HwndOf(QWidget* widget)
{
    return reinterpret_cast<HWND>(widget);
}

// The window's widget, nullptr before creation, after destruction and for no window.
inline QWidget* WidgetOf(const CWnd& wnd)
{
    return WidgetOf(wnd.GetSafeHwnd());
}

inline QWidget* WidgetOf(const CWnd* wnd)
{
    return wnd ? WidgetOf(wnd->GetSafeHwnd()) : nullptr;
}

// The widget of the window's client area, the parent of its child windows.
inline QWidget* ClientWidgetOf(const CWnd& wnd)
{
    return WidgetOf(wnd.GetClientHwnd());
}

inline QWidget* ClientWidgetOf(const CWnd* wnd)
{
    return wnd ? WidgetOf(wnd->GetClientHwnd()) : nullptr;
}
