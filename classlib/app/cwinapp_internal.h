#pragma once

#include "classlib/app/cwinapp.h"
#include "classlib/docview/app_printer.h"
