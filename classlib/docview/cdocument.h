#pragma once

#include <vector>

#include "classlib/core/ccmdtarget.h"

class CView;

// A document: owns no data of its own here; its views are attached to it.
class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override;

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& Views() const { return m_views; }

private:
    std::vector<CView*> m_views;
};
