#pragma once

#include <map>
#include <string>

// The shell's strings, the same in every classic-frame program: idle text,
// indicators, bar prompts and the class library's standard command prompts.
void AddShellStrings(std::map<unsigned, std::string>& strings);
