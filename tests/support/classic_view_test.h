#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

#include "classlib/gdi/metafile_dc.h"
#include "classlib/res/resource_set.h"
#include "support/view_records.h"

// A classic program's fresh view attached to a fresh document, as the document
// template makes them, with the program's resources installed.
template <class Document, class View, const ResourceSet& (*Resources)()>
class ClassicViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        AfxSetResourceSet(&Resources());
        document.reset(static_cast<Document*>(Document::CreateObject()));
        view.reset(static_cast<View*>(View::CreateObject()));
        document->AddView(view.get());
    }
    void TearDown() override { AfxSetResourceSet(nullptr); }

    // What one OnDraw does, call by call.
    std::vector<MetaRecord> Draw()
    {
        CMetaFileDC dc;
        view->OnDraw(&dc);
        return dc.Records();
    }

    std::unique_ptr<Document> document;
    std::unique_ptr<View> view;
};

// The records of one kind, in order.
template <class Record>
std::vector<Record> All(const std::vector<MetaRecord>& records)
{
    std::vector<Record> found;
    for (const auto& r : records) {
        if (const auto* record = std::get_if<Record>(&r)) found.push_back(*record);
    }
    return found;
}

// The label and title font of the classic views: "Roman", pitch and family 16.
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
