#pragma once

#include <map>
#include <string>
#include <vector>

#include "classlib/res/resource_building.h"

// What one classic-frame program adds to the shared shell resources.
struct ClassicResourceData {
    std::string name;          // "pendrel": titles, About item, about box, version block
    std::string shortName;     // six letters: document-template string 129
    std::string documentName;  // "Pendrel": file type id "Pendrel.Document"
    std::vector<MenuItem> commandItems;             // program items of menu 129
    std::map<unsigned, std::string> commandStrings;  // their prompts, "prompt\ntooltip"
    std::vector<const char*> toolbarXpm;            // bitmap 128
    struct StaticLine {
        std::string text;
        int x, y, cx, cy;
    };
    StaticLine description;  // about box, first static line
    StaticLine secondLine;   // about box, second static line (text from the name if empty)
    std::vector<const DialogTemplate*> dialogs;  // parameter dialogs 130, 131
};

// A built resource set with the storage its dialog pointers refer to.
class ClassicResourceStore {
public:
    explicit ClassicResourceStore(const ClassicResourceData& program);
    ClassicResourceStore(const ClassicResourceStore&) = delete;
    ClassicResourceStore& operator=(const ClassicResourceStore&) = delete;

    const ResourceSet& Set() const { return m_set; }

private:
    DialogTemplate m_aboutBox;
    ResourceSet m_set;
};
