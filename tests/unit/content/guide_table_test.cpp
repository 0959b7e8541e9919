// The guide's table holds up against the content: every flag, place and object it names exists,
// and a content that lacks one of them stops start-up with the step named.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/guide/guide.hpp"
#include "runtime/content_loader.hpp"

namespace {

// Gives each caller a copy of its own, since removeChild changes the library it is handed.
rt::SymbolLibrary load() {
    return rt::loadContentFolder(ER_CONTENT_DIR);
}

// Takes out all placements of that name, on whatever frames they lie. The size check fails if
// nothing was removed; otherwise a misspelt name would leave the content whole and the test would
// prove nothing.
void removeChild(rt::SymbolLibrary& library, const std::string& symbol, const std::string& child) {
    auto& children = library.at(symbol)->children;
    const auto before = children.size();
    std::erase_if(children, [&](const rt::Placement& p) { return p.name == child; });
    ASSERT_LT(children.size(), before) << symbol << " has no " << child;
}

TEST(GuideTableTest, MatchesTheContent) {
    const rt::SymbolLibrary library = load();
    EXPECT_EQ(game::guide::faults(library), std::vector<std::string>{});
    EXPECT_NO_THROW(game::guide::check(library));
}

TEST(GuideTableTest, StepsAreNumberedInOrderAndEndAtTheDoorOut) {
    const auto steps = game::guide::steps();
    ASSERT_FALSE(steps.empty());
    // Steps count from 1, so the one at index 0 carries number 1.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].number, int(i + 1));
    // Gives null when the last step is some other kind of action, which the assertion reports
    // before the item is read.
    const auto* last = std::get_if<game::guide::Drag>(&steps.back().action);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->item, 66);
}

// Each missing object is named with the step that touches it.
TEST(GuideTableTest, MissingObjectsNameTheirSteps) {
    struct Case {
        std::string symbol, child, fault;
    };
    const std::vector<Case> cases = {
        {"Symbol71_288", "egg1", "guide step 2: the content has no Clip2.egg1"},
        {"Symbol15_329", "d4", "guide step 19: the content has no Clip2.mv10.box1.d4"},
        {"Symbol82_489", "hit11", "guide step 131: the content has no Clip6.mv37.box1.hit11"},
        {"Symbol116_111", "bowl2", "guide step 15: the content has no panel.box1.bowl2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        rt::SymbolLibrary library = load();
        removeChild(library, c.symbol, c.child);
        const auto found = game::guide::faults(library);
        // Looks for the expected line among the faults and does not compare the whole list, as the
        // same object may be missed by further steps.
        EXPECT_NE(std::find(found.begin(), found.end(), c.fault), found.end())
            << (found.empty() ? std::string("no fault") : found.front());
        // The same fault must also stop start-up: check has to throw, with the step's text inside
        // its message.
        try {
            game::guide::check(library);
            ADD_FAILURE() << "the check let the content through";
        } catch (const rt::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
