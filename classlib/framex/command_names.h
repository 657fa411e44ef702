#pragma once

// The commands of the menu resources as the customisation dialog lists them
// (class library only): grouped by the top-level menu they appear under,
// with the menu texts shown without mnemonics and shortcut texts.

#include <QString>
#include <vector>

#include "classlib/core/types.h"

struct CommandCategory {
    QString name;                // the top-level menu's text without its mnemonic
    std::vector<UINT> commands;  // in menu order, each once
};

// A menu text for display: "(&X)" mnemonics and lone "&" markers removed,
// "&&" kept as one "&", the shortcut text after "\t" dropped.
QString AfxDisplayText(const std::string& menuText);
// The categories of the given menu resources, in order, merged by name.
// Grayed items (stand-ins such as the recent-file list), items without text,
// placeholders ("<...>") and the pane-menu entry are left out.
std::vector<CommandCategory> AfxCommandCategories(const std::vector<UINT>& menuIds, UINT paneMenuEntry);
// The display text of a command from the first menu item that carries it;
// empty when none does.
QString AfxCommandText(UINT id);
