#pragma once

#include "classlib/gdi/gdi_object.h"

struct PenAttributes;
struct FontAttributes;

// Told of the creation and deletion of pens and fonts. Creation and deletion
// are not calls on a device context, so a recording context (CMetaFileDC)
// listens for them while it lives. One listener per thread: the innermost
// installed one.
class GdiObjectListener {
public:
    virtual void PenCreated(HGDIOBJ handle, const PenAttributes& pen) = 0;
    virtual void FontCreated(HGDIOBJ handle, const FontAttributes& font) = 0;
    virtual void ObjectDeleted(HGDIOBJ handle) = 0;

protected:
    ~GdiObjectListener() = default;
};

// Installs `listener` as this thread's listener for as long as the scope lives;
// the previous listener is installed again at its end. Scopes must nest.
class GdiListenerScope {
public:
    explicit GdiListenerScope(GdiObjectListener& listener);
    ~GdiListenerScope();
    GdiListenerScope(const GdiListenerScope&) = delete;
    GdiListenerScope& operator=(const GdiListenerScope&) = delete;

private:
    GdiObjectListener* m_previous;
};

// This thread's listener, or nullptr.
GdiObjectListener* CurrentGdiListener();
