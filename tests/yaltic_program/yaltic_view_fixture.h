#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

#include "classicframe/yaltic/yaltic_view.h"
#include "classlib/gdi/metafile_dc.h"
#include "support/classic_view_test.h"
#include "classlib/res/resource_set.h"
#include "resources/classic/classic_resources.h"

class YalticViewTest : public ClassicViewTest<CYalticDoc, CYalticView, &YalticResources> {};

// Brings the view to a zoom level by its zoom commands.
inline void ZoomTo(CYalticView& view, int level)
{
    while (view.m_zoomLevel < level) view.OnZoomIn();
    while (view.m_zoomLevel > level) view.OnZoomOut();
}
