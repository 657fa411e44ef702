#pragma once

#include <cstddef>
#include <list>

#include "classlib/core/types.h"

// The class library's doubly linked list; the block size is how many
// elements it allocates at a time and does not change what it holds.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
public:
    explicit CList(std::ptrdiff_t nBlockSize = 10) : m_nBlockSize(nBlockSize) {}

    void AddTail(ARG_TYPE newElement) { m_items.push_back(newElement); }
    std::ptrdiff_t GetCount() const { return static_cast<std::ptrdiff_t>(m_items.size()); }
    BOOL IsEmpty() const { return m_items.empty(); }
    void RemoveAll() { m_items.clear(); }
    std::ptrdiff_t GetBlockSize() const { return m_nBlockSize; }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::ptrdiff_t m_nBlockSize;
    std::list<TYPE> m_items;
};
