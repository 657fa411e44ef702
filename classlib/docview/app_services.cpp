/*
 * The newest AppServices becomes the global one; destroying it clears the pointer.
 */
#include "classlib/docview/app_services.h"

namespace {

AppServices* g_app = nullptr;

}  // namespace

AppServices* AppServices::Get()
{
    return g_app;
}

AppServices::AppServices()
{
    g_app = this;
}

AppServices::~AppServices()
{
    if (g_app == this) g_app = nullptr;
}
