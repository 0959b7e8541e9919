// The lock and puzzle clip classes find in the content every frame, label and child they use.
#include <gtest/gtest.h>

#include <sstream>

#include "game/scene/lock_and_puzzle_clips.hpp"
#include "runtime/content_loader.hpp"

namespace {

const rt::SymbolLibrary& library() {
    static const rt::SymbolLibrary loaded = rt::loadContentFolder(ER_CONTENT_DIR);
    return loaded;
}

// The symbol a dotted path of instances reaches from `from`: every name but the last on any
// frame of its parent, the last on `frame`.
const rt::Symbol* reach(const rt::Symbol& from, const std::string& path, int frame) {
    std::vector<std::string> names;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '.');) names.push_back(name);
    const rt::Symbol* at = &from;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        const rt::Symbol* next = nullptr;
        for (const rt::Placement& p : at->children) {
            if (p.name == names[i] && (!last || p.onFrame(frame)) && p.symbol) {
                next = p.symbol;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

TEST(LockAndPuzzleNeedsTest, ContentHoldsWhatTheClassesUse) {
    for (const game::ClipNeeds& needs : game::lockAndPuzzleClipNeeds()) {
        SCOPED_TRACE(needs.className);
        const auto it = library().find(needs.className);
        ASSERT_NE(it, library().end());
        const rt::Symbol& symbol = *it->second;
        EXPECT_EQ(symbol.frames, needs.frames);
        for (const game::LabelNeed& label : needs.labels) {
            EXPECT_EQ(symbol.labelFrame(label.label), label.frame) << label.label;
        }
        for (const game::ChildNeed& child : needs.children) {
            const rt::Symbol* found = reach(symbol, child.path, child.frame);
            ASSERT_TRUE(found) << child.path << " on frame " << child.frame;
            EXPECT_GE(found->frames, child.minFrames) << child.path;
        }
    }
}

// Every view holds its lock or puzzle as its close-up content.
TEST(LockAndPuzzleNeedsTest, ViewsHoldTheirContent) {
    const std::vector<std::pair<std::string, std::string>> views = {
        {"Symbol106_549", "Symbol107_553"},
        {"Symbol14_325", "Symbol15_329"},
        {"Symbol89_536", "Symbol90_540"},
        {"Symbol81_486", "Symbol82_489"}};
    for (const auto& [view, content] : views) {
        const rt::Symbol* box1 = reach(*library().at(view), "box1", 2);
        ASSERT_TRUE(box1) << view;
        EXPECT_EQ(box1->name, content) << view;
    }
}

}  // namespace
