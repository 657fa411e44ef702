#pragma once

#include <map>
#include <vector>

#include "classlib/gdi/cdc.h"
#include "classlib/gdi/gdi_listener.h"
#include "classlib/gdi/meta_record.h"

// A device context that draws nothing and records every call in order:
// rectangle, move-to, line-to, text output and selection made on it, and the
// creation and deletion of pens and fonts on this thread while it lives (the
// innermost live recording context records them; such contexts must be
// destroyed in the reverse order of their construction).
// An object that was created before the recording is recorded as created when
// it is first selected; the deletion of an object the recording never saw is
// not recorded.
class CMetaFileDC : public CDC, private GdiObjectListener {
public:
    CMetaFileDC();
    ~CMetaFileDC() override;

    const std::vector<MetaRecord>& Records() const { return m_records; }

protected:
    void DoRectangle(int left, int top, int right, int bottom) override;
    void DoMoveTo(int x, int y) override;
    void DoLineTo(int fromX, int fromY, int toX, int toY) override;
    void DoTextOut(int x, int y, std::string_view text) override;
    void DoSelectPen(const CPen& pen) override;
    void DoSelectFont(const CFont& font) override;

private:
    void PenCreated(HGDIOBJ handle, const PenAttributes& pen) override;
    void FontCreated(HGDIOBJ handle, const FontAttributes& font) override;
    void ObjectDeleted(HGDIOBJ handle) override;

    // The number of a created object, or 0 when the recording has not seen it.
    int NumberOf(HGDIOBJ handle) const;
    int NewNumber(HGDIOBJ handle);

    std::vector<MetaRecord> m_records;
    std::map<HGDIOBJ, int> m_numbers;  // live objects the recording has seen
    int m_lastNumber = 0;
    GdiListenerScope m_listening;  // last: listens only while the rest is there
};
