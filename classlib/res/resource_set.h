#pragma once

#include <map>
#include <string>
#include <vector>

// A program's resources as plain data: menus, accelerators, strings, images,
// dialog templates and version data, all looked up by numeric id. Texts are UTF-8.

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    unsigned id = 0;            // command id (Command only)
    std::string text;           // "&" marks the mnemonic, "\t" precedes the shortcut text
    bool grayed = false;
    bool checked = false;
    std::vector<MenuItem> items;  // Popup only
};

struct MenuResource {
    unsigned id = 0;
    std::vector<MenuItem> items;  // the menu bar: pop-ups and top-level commands
};

struct Accelerator {
    enum Modifier : unsigned { None = 0, Shift = 1, Control = 2, Alt = 4 };
    unsigned modifiers = None;
    std::string key;  // key name as a shortcut text spells it: "N", "F6", "Backspace", "Insert"
    unsigned command = 0;
};

struct AcceleratorTable {
    unsigned id = 0;
    std::vector<Accelerator> entries;
};

// An image in XPM form (the strings of an XPM file's array, in order).
struct ImageResource {
    unsigned id = 0;
    std::vector<const char*> xpm;
};

// A tool-bar resource: its buttons' command ids from the left (0 is a
// separator) and the bitmap whose images the buttons take in order.
struct ToolBarResource {
    unsigned id = 0;
    unsigned bitmapId = 0;
    std::vector<unsigned> buttons;
};

struct DialogTemplate;  // see classlib/res/dialog_template.h

struct ResourceSet {
    std::string programName;
    std::vector<MenuResource> menus;
    std::vector<AcceleratorTable> accelerators;
    std::map<unsigned, std::string> strings;
    std::vector<ImageResource> bitmaps;
    std::vector<ImageResource> icons;
    std::vector<const DialogTemplate*> dialogs;
    std::vector<ToolBarResource> toolbars;
    std::map<std::string, std::string> version;  // "FileDescription" -> text, ...

    const MenuResource* FindMenu(unsigned id) const;
    const AcceleratorTable* FindAccelerators(unsigned id) const;
    const std::string* FindString(unsigned id) const;
    const ImageResource* FindBitmap(unsigned id) const;
    const ImageResource* FindIcon(unsigned id) const;
    const DialogTemplate* FindDialog(unsigned id) const;
    const ToolBarResource* FindToolBar(unsigned id) const;
};

// The resource set that the running program's resource look-ups use.
void AfxSetResourceSet(const ResourceSet* resources);
const ResourceSet& AfxGetResourceSet();
