// One thing the code names that the content lacks: a symbol, a label, a child, a frame.
#pragma once

#include <string>

namespace game {

struct ContentFault {
    std::string file;    // the content file of `symbol`; empty when the symbol itself is missing
    std::string symbol;  // the symbol that lacks it
    std::string name;    // what the code names: a label, a child path, "frame 12"
    std::string why;
};

}  // namespace game
