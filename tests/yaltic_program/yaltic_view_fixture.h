#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

#include "classicframe/yaltic/yaltic_view.h"
#include "classlib/gdi/metafile_dc.h"
#include "classlib/res/resource_set.h"
#include "resources/classic/classic_resources.h"

// A fresh view attached to a fresh document, as the document template makes
// them, with yaltic's resources installed.
class YalticViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        AfxSetResourceSet(&YalticResources());
        document.reset(static_cast<CYalticDoc*>(RUNTIME_CLASS(CYalticDoc)->CreateObject()));
        view.reset(static_cast<CYalticView*>(RUNTIME_CLASS(CYalticView)->CreateObject()));
        document->AddView(view.get());
    }
    void TearDown() override { AfxSetResourceSet(nullptr); }

    std::vector<MetaRecord> Draw()
    {
        CMetaFileDC dc;
        view->OnDraw(&dc);
        return dc.Records();
    }

    std::unique_ptr<CYalticDoc> document;
    std::unique_ptr<CYalticView> view;
};

template <class Record>
std::vector<Record> All(const std::vector<MetaRecord>& records)
{
    std::vector<Record> found;
    for (const auto& r : records) {
        if (const auto* record = std::get_if<Record>(&r)) found.push_back(*record);
    }
    return found;
}

// The label and title font: "Roman", pitch and family 16.
inline FontAttributes RomanFont(int height, int escapement)
{
    FontAttributes font;
    font.height = height;
    font.escapement = escapement;
    font.weight = 400;
    font.pitchAndFamily = 0x10;
    font.faceName = "Roman";
    return font;
}

// Brings the view to a zoom level by its zoom commands.
inline void ZoomTo(CYalticView& view, int level)
{
    while (view.m_zoomLevel < level) view.OnZoomIn();
    while (view.m_zoomLevel > level) view.OnZoomOut();
}
