#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <variant>
#include <vector>

#include "classlib/gdi/metafile_dc.h"

// What one OnDraw of a fresh view, attached to a fresh document of its
// program, does on a recording device context.
template <class View, class Document>
std::vector<MetaRecord> RecordOnDraw()
{
    Document document;
    View view;
    document.AddView(&view);
    CMetaFileDC dc;
    view.OnDraw(&dc);
    return dc.Records();
}

// The points of the records from `first` on, which must all be line-tos.
inline std::vector<MetaLineTo> LineTos(const std::vector<MetaRecord>& records, std::size_t first)
{
    std::vector<MetaLineTo> points;
    for (std::size_t i = first; i < records.size(); ++i) {
        const auto* lineTo = std::get_if<MetaLineTo>(&records[i]);
        EXPECT_NE(lineTo, nullptr) << "record " << i << ": " << records[i];
        if (lineTo) points.push_back(*lineTo);
    }
    return points;
}
