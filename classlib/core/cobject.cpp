/*
 * Implements the run-time class records of the object root, a registry that looks classes up by
 * name, and tracking of debug allocations. The file-and-line form of new records each allocation
 * in a map keyed by address. The class's delete erases that entry, so AfxGetAllocationSource
 * answers only for objects that are still alive. Class records are linked through their base
 * pointers, which IsDerivedFrom walks. AFX_CLASSINIT appends records to a list that FromName
 * searches in order.
 */
#include "classlib/core/cobject.h"

#include <cstring>
#include <new>
#include <vector>
#include <unordered_map>

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

namespace {

// Objects allocated with a recorded source, by address. Everything runs on the
// one user-interface thread.
std::unordered_map<const void*, AfxAllocationSource>& AllocationSources()
{
    // The map is allocated once and never deleted, so it stays usable while other statics are
    // being destroyed.
    static auto* sources = new std::unordered_map<const void*, AfxAllocationSource>;
    return *sources;
}

}  // namespace

void* CObject::operator new(std::size_t size)
{
    return ::operator new(size);
}

void* CObject::operator new(std::size_t size, const char* file, int line)
{
    void* p = ::operator new(size);
    AllocationSources()[p] = {file, line};
    return p;
}

void CObject::operator delete(void* p)
{
    if (!p) return;
    AllocationSources().erase(p);
    ::operator delete(p);
}

// The language calls this form only when a constructor throws during the file-and-line new, so the
// entry recorded there is erased together with the memory.
void CObject::operator delete(void* p, const char*, int)
{
    operator delete(p);
}

AfxAllocationSource AfxGetAllocationSource(const void* object)
{
    const auto& sources = AllocationSources();
    const auto it = sources.find(object);
    return it == sources.end() ? AfxAllocationSource{} : it->second;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext& dc) const
{
    dc << "a " << GetRuntimeClass()->m_lpszClassName << "\n";
}

void CObject::Serialize(CArchive&) {}

namespace {

std::vector<const CRuntimeClass*>& RegisteredClasses()
{
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

}  // namespace

AFX_CLASSINIT::AFX_CLASSINIT(const CRuntimeClass* pNewClass)
{
    if (pNewClass) RegisteredClasses().push_back(pNewClass);
}

const CRuntimeClass* CRuntimeClass::FromName(const char* lpszClassName)
{
    if (!lpszClassName) return nullptr;
    for (const CRuntimeClass* c : RegisteredClasses()) {
        // When two registered classes share a name, the first one registered wins.
        if (std::strcmp(c->m_lpszClassName, lpszClassName) == 0) return c;
    }
    return nullptr;
}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // For example, a CDialogEx record reaches CDialog, then CWnd, and so on up until a null base
    // ends the walk, as CObject's record has. A class counts as derived from itself.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == base) return true;
    }
    return false;
}
