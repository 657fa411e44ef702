#pragma once

#include <cstddef>

#include "classlib/core/debug.h"

// Root of the class library's object hierarchy with run-time class records
// and dynamic creation by record.

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    unsigned int m_wSchema;  // 0xFFFF for classes that are not serializable
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, or nullptr when the class is not dynamically creatable.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // The registered class of that name (AFX_CLASSINIT), nullptr when none is.
    static const CRuntimeClass* FromName(const char* lpszClassName);
};

// Registers a run-time class by name, for reading its objects from an archive.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(const CRuntimeClass* pNewClass);
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;
    // Writes the object's data to the archive or reads it back.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    // DEBUG_NEW passes the allocating source file and line, which are noted
    // for the object's lifetime (AfxGetAllocationSource).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const char* file, int line);
    static void operator delete(void* p);
    static void operator delete(void* p, const char* file, int line);

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// The object as a class_name when it is one (or derived), else nullptr.
template <class T>
T* AfxDynamicDownCast(const CRuntimeClass* runtimeClass, CObject* object)
{
    return object && object->IsKindOf(runtimeClass) ? static_cast<T*>(object) : nullptr;
}
#define DYNAMIC_DOWNCAST(class_name, object) (AfxDynamicDownCast<class_name>(RUNTIME_CLASS(class_name), (object)))

#define DECLARE_DYNAMIC(class_name)                             \
public:                                                         \
    static const CRuntimeClass class##class_name;               \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, creator)                   \
    const CRuntimeClass class_name::class##class_name = {                                     \
        #class_name, sizeof(class_name), schema, creator, RUNTIME_CLASS(base_class_name)};    \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

// A serializable class: dynamically creatable, with a schema number and an
// extraction operator that reads one of its objects from an archive.
#define DECLARE_SERIAL(class_name)  \
    DECLARE_DYNCREATE(class_name)   \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                  \
    CObject* class_name::CreateObject() { return new class_name; }                              \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)      \
    CArchive& operator>>(CArchive& ar, class_name*& pOb)                                        \
    {                                                                                           \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));              \
        return ar;                                                                              \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// The creator allocates with the debug allocator, so a file that defines
// `new` as DEBUG_NEW records its own source file and line.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)              \
    CObject* class_name::CreateObject() { return new class_name; }    \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)
