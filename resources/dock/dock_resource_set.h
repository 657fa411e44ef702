#pragma once

#include <string>

#include "classlib/res/resource_building.h"

// The resource set of the docking-frame programs, built once for a program
// from its name: the nine sets differ only in the places that spell it.
struct DockProgramName {
    std::string name;           // "rud": titles, About item, about box, version block
    std::string documentTypeName;  // "rud", or "Mydornik" in the five time-response programs
};

class DockResourceStore {
public:
    explicit DockResourceStore(const DockProgramName& program);
    DockResourceStore(const DockResourceStore&) = delete;
    DockResourceStore& operator=(const DockResourceStore&) = delete;

    const ResourceSet& Set() const { return m_set; }

private:
    DialogTemplate m_aboutBox;
    ResourceSet m_set;
};
