// What a scripted clip class relies on in its symbol: frames, labels and children (dotted
// paths from the clip). Checked against the loaded content at start-up and by a content test,
// so a wrong frame number or a missing child is an error, never a silent no-op.
#pragma once

#include <string>
#include <vector>

#include "game/content_fault.hpp"
#include "game/scene/kit/clip_row.hpp"
#include "runtime/symbol.hpp"

namespace game::kit {

// A child (a dotted path from the clip) that the steps of `frame` reach: its first instance must
// be placed on that frame.
struct ChildNeed {
    std::string path;
    int frame;
};

struct ClipNeeds {
    std::string className;
    int lastFrame = 1;
    std::vector<std::string> labels = {};
    std::vector<std::string> children = {};    // placed on any frame
    std::vector<int> icons = {};               // items whose icon state clip md<id>.bb is set
    std::vector<std::string> stopLabels = {};  // labels the clip jumps to and rests on
    std::vector<int> stopFrames = {};          // frames whose steps stop the clip
    std::vector<int> lockFrames = {};          // frames whose steps lock input
    std::vector<int> scriptedFrames = {};      // frames the row scripts
    std::vector<int> scriptedTwice = {};       // frames the row lists more than once
    std::vector<ChildNeed> childrenOnFrames = {};
};

ClipNeeds needsOf(const ClipRow& row);

// Every fault, each naming the class's symbol and what it lacks.
std::vector<ContentFault> checkNeeds(const rt::SymbolLibrary& library, const ClipNeeds& needs);

}  // namespace game::kit
