// What a scripted clip class expects of its symbol in the content: frame count, labels on their
// frames, and named children on the frames where its scripts reach them. A content test checks
// every list against the shipped content.
#pragma once

#include <string>
#include <vector>

namespace game {

struct LabelNeed {
    std::string label;
    int frame;
};

struct ChildNeed {
    // Instance names joined by dots; every name but the last may sit on any frame of its
    // parent, the last one must be placed on `frame` of its parent.
    std::string path;
    int frame;
    int minFrames = 1;  // frames the child's own symbol must have
};

struct ClipNeeds {
    std::string className;
    int frames;  // the symbol's frame count
    std::vector<LabelNeed> labels;
    std::vector<ChildNeed> children;
};

}  // namespace game
