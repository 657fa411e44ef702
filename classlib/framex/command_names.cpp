/*
 * Builds the customisation lists from the menu resources. AfxDisplayText cleans a menu text.
 * Collect walks pop-ups depth first and gathers listable command ids without duplicates.
 * AfxCommandCategories merges same-named top-level pop-ups across menus and drops empty
 * categories. AfxCommandText takes a command's label from the first item with that id and a
 * non-empty text.
 */
#include "classlib/framex/command_names.h"

#include <QRegularExpression>
#include <algorithm>

#include "classlib/res/resource_set.h"

namespace {

bool Listable(const MenuItem& item, UINT paneMenuEntry)
{
    // Separators and other non-command kinds, grayed items, id 0 and the pane-menu entry are never
    // listed.
    if (item.kind != MenuItem::Kind::Command || item.grayed || item.id == 0 || item.id == paneMenuEntry) return false;
    const QString text = AfxDisplayText(item.text);
    // The test runs on the cleaned text, so a text of only "&" or only a shortcut such as
    // "\tCtrl+S" counts as empty.
    return !text.isEmpty() && !text.startsWith('<');
}

void Collect(const std::vector<MenuItem>& items, UINT paneMenuEntry, std::vector<UINT>& commands)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Popup) {
            Collect(item.items, paneMenuEntry, commands);
        } else if (Listable(item, paneMenuEntry) &&
                   std::find(commands.begin(), commands.end(), item.id) == commands.end()) {
            commands.push_back(item.id);
        }
    }
}

const MenuItem* FindCommand(const std::vector<MenuItem>& items, UINT id)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Popup) {
            if (const MenuItem* found = FindCommand(item.items, id)) return found;
        } else if (item.kind == MenuItem::Kind::Command && item.id == id && !item.text.empty()) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

QString AfxDisplayText(const std::string& menuText)
{
    // Without a tab, find returns npos and the whole text is kept; "Save &As\tCtrl+S" becomes
    // "Save &As" here and "Save As" on return.
    QString text = QString::fromStdString(menuText.substr(0, menuText.find('\t')));
    // Removes a parenthesised mnemonic with exactly one non-"&" character, e.g. "Open (&O)"
    // becomes "Open ", and trimming then drops the trailing space.
    static const QRegularExpression mnemonic(QStringLiteral("\\(&[^&]\\)"));
    text.remove(mnemonic);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // "&&" appends one "&" and skips the second; a lone "&", including one at the end, is
            // dropped.
            if (i + 1 < text.size() && text[i + 1] == '&') shown += text[++i];
            continue;
        }
        shown += text[i];
    }
    return shown.trimmed();
}

std::vector<CommandCategory> AfxCommandCategories(const std::vector<UINT>& menuIds, UINT paneMenuEntry)
{
    std::vector<CommandCategory> categories;
    for (const UINT menuId : menuIds) {
        const MenuResource* menu = AfxGetResourceSet().FindMenu(menuId);
        // Menu ids that the resource set does not contain are skipped.
        if (!menu) continue;
        for (const MenuItem& top : menu->items) {
            // Only top-level pop-ups form categories; commands placed directly on a menu bar are
            // ignored.
            if (top.kind != MenuItem::Kind::Popup) continue;
            const QString name = AfxDisplayText(top.text);
            auto category = std::find_if(categories.begin(), categories.end(),
                                         [&](const CommandCategory& c) { return c.name == name; });
            // A new name is appended, so categories keep the order in which their names first
            // appear across the menus.
            if (category == categories.end()) category = categories.insert(categories.end(), {name, {}});
            Collect(top.items, paneMenuEntry, category->commands);
        }
    }
    // Empty categories are removed only after all menus are merged, so a name that has listable
    // commands in any menu stays.
    categories.erase(std::remove_if(categories.begin(), categories.end(),
                                    [](const CommandCategory& c) { return c.commands.empty(); }),
                     categories.end());
    return categories;
}

QString AfxCommandText(UINT id)
{
    // The menus are searched in resource-set order, so the first menu that holds the id decides
    // the text.
    for (const MenuResource& menu : AfxGetResourceSet().menus) {
        if (const MenuItem* item = FindCommand(menu.items, id)) return AfxDisplayText(item->text);
    }
    return {};
}
