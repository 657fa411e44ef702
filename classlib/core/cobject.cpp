#include "classlib/core/cobject.h"

#include <new>
#include <unordered_map>

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

namespace {

// Objects allocated with a recorded source, by address. Everything runs on the
// one user-interface thread.
std::unordered_map<const void*, AfxAllocationSource>& AllocationSources()
{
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
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == base) return true;
    }
    return false;
}
