#pragma once

#include <string>
#include <vector>

// A dialog as data: caption, font, size and controls in dialog units.
struct DialogTemplate {
    unsigned id = 0;
    std::string caption;
};
