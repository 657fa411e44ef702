/*
 * Looks resources up by id in the plain-data ResourceSet and holds the set the running program
 * uses. Each table is searched front to back and the first entry with the id wins, so a later
 * duplicate id is never found; strings come from the map and dialogs from the vector of pointers.
 */
#include "classlib/res/resource_set.h"

#include <algorithm>

#include "classlib/res/dialog_template.h"

namespace {

// Not owned: the installed set must outlive its use, and while this is nullptr AfxGetResourceSet
// hands out an empty set.
const ResourceSet* g_resources = nullptr;

// Returns a pointer into the table to the first element whose id matches, or nullptr when none
// does.
template <typename Table>
auto FindById(const Table& table, unsigned id) -> decltype(&*table.begin())
{
    const auto it = std::find_if(table.begin(), table.end(), [id](const auto& entry) { return entry.id == id; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

const MenuResource* ResourceSet::FindMenu(unsigned id) const { return FindById(menus, id); }
const AcceleratorTable* ResourceSet::FindAccelerators(unsigned id) const { return FindById(accelerators, id); }
const ImageResource* ResourceSet::FindBitmap(unsigned id) const { return FindById(bitmaps, id); }
const ImageResource* ResourceSet::FindIcon(unsigned id) const { return FindById(icons, id); }
const ToolBarResource* ResourceSet::FindToolBar(unsigned id) const { return FindById(toolbars, id); }

const std::string* ResourceSet::FindString(unsigned id) const
{
    const auto it = strings.find(id);
    return it == strings.end() ? nullptr : &it->second;
}

const DialogTemplate* ResourceSet::FindDialog(unsigned id) const
{
    const auto it = std::find_if(dialogs.begin(), dialogs.end(), [id](const DialogTemplate* d) { return d->id == id; });
    return it == dialogs.end() ? nullptr : *it;
}

void AfxSetResourceSet(const ResourceSet* resources)
{
    g_resources = resources;
}

const ResourceSet& AfxGetResourceSet()
{
    static const ResourceSet empty;
    return g_resources ? *g_resources : empty;
}
