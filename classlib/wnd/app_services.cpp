/*
 * The last AppServices constructed becomes the application object; its destructor clears it only
 * while it is still the registered one, and both accessors return nullptr without one.
 */
#include "classlib/wnd/app_services.h"

#include "classlib/wnd/cwnd.h"

namespace {

AppServices* g_app = nullptr;

}  // namespace

AppServices* AppServices::Get()
{
    return g_app;
}

AppServices::AppServices(const char* lpszAppName) : m_pszAppName(lpszAppName ? lpszAppName : "")
{
    g_app = this;
}

AppServices::~AppServices()
{
    if (g_app == this) g_app = nullptr;
}

CWnd* AfxGetMainWnd()
{
    AppServices* app = AppServices::Get();
    return app ? app->m_pMainWnd : nullptr;
}

const char* AfxGetAppName()
{
    AppServices* app = AppServices::Get();
    return app ? app->m_pszAppName.c_str() : nullptr;
}
