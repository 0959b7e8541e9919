// What a finger could aim at now: the objects on screen that take touches, by their paths.
#pragma once

#include <string>
#include <vector>

#include "runtime/runtime.hpp"

namespace monkey {

struct TouchTarget {
    std::string path;  // instance names from the root, as a scenario script names it
    rt::Point centre;  // where `tap PATH` touches
};

// Visible objects inside the stage and outside no window's hidden part that listen for touches
// or look like buttons, whose path
// leads back to them (a later sibling of the same name cannot be named, so it is left out).
std::vector<TouchTarget> touchTargets(const rt::Runtime& runtime);

}  // namespace monkey
