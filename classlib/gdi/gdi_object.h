#pragma once

#include <cstdint>

#include "classlib/core/cobject.h"
#include "classlib/core/types.h"

// Handle of a drawing object: unique for every creation in the process, 0 for none.
using HGDIOBJ = std::uint64_t;

// Base of the drawing objects (pens, fonts). The C++ object is created empty; a
// creation function gives it a drawing object with a fresh handle, DeleteObject
// frees it, and the object may then be created again. Not copyable.
class CGdiObject : public CObject {
public:
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // The handle of the drawing object, or 0 when there is none.
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // Frees the drawing object. FALSE when there is none, and for a device
    // context's default objects, which are never deleted.
    BOOL DeleteObject();

protected:
    CGdiObject() = default;

    // Gives the object a fresh handle; FALSE (and no change) when it already has one.
    bool AttachNewHandle();
    // A default object of a device context: it has a handle, is never reported
    // to a GdiObjectListener and cannot be deleted.
    void MakeStock();

private:
    HGDIOBJ m_hObject = 0;
    bool m_stock = false;
};
