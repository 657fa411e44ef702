#pragma once

#include <map>
#include <string>

// The strings that are the same in every docking-frame program: frame and
// pane texts, indicators and the class library's command prompts
// ("prompt\ntooltip").
void AddDockShellStrings(std::map<unsigned, std::string>& strings);
