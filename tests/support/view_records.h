#pragma once

#include <initializer_list>
#include <vector>

#include "classlib/gdi/metafile_dc.h"

// Building blocks of the record lists the view tests expect: a graph frame's
// grids and texts each come with the pen or font they create, select and delete.
using Records = std::vector<MetaRecord>;

inline const PenAttributes kDottedPen{PS_DOT, 1, 0};

inline Records Concatenated(std::initializer_list<Records> parts)
{
    Records all;
    for (const Records& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One inner line of a grid and the label drawn after it.
struct GridLine {
    MetaMoveTo from;
    MetaLineTo to;
    MetaTextOut label;
};

// A grid drawn with dotted pen object `pen`: the first label, each inner line
// with its label, the last label; then the default pen again.
inline Records DottedGrid(int pen, const MetaTextOut& first, std::initializer_list<GridLine> lines,
                          const MetaTextOut& last)
{
    Records records = {MetaCreatePen{pen, kDottedPen}, MetaSelectObject{pen}, first};
    for (const GridLine& line : lines) records.insert(records.end(), {line.from, line.to, line.label});
    records.insert(records.end(), {last, MetaSelectObject{kMetaDefaultPen}, MetaDeleteObject{pen}});
    return records;
}

// `drawn` in font object `font` made from `attributes`; then the default font again.
inline Records InFont(int font, const FontAttributes& attributes, const Records& drawn)
{
    Records records = {MetaCreateFont{font, attributes}, MetaSelectObject{font}};
    records.insert(records.end(), drawn.begin(), drawn.end());
    records.insert(records.end(), {MetaSelectObject{kMetaDefaultFont}, MetaDeleteObject{font}});
    return records;
}
