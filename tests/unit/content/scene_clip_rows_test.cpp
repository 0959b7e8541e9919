// Every use rule meets its target clip where the clip expects it: the hit area on the frame where
// the clip waits for the drop, a stop frame there and a lock frame where the rule plays it. Each
// scripted class has one script.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/rooms/scene_table.hpp"
#include "game/scene/lock_and_puzzle_clips.hpp"
#include "game/scene/scene_clips.hpp"
#include "game/use/use_rules.hpp"
#include "runtime/content_loader.hpp"

namespace {

const rt::SymbolLibrary& library() {
    static const rt::SymbolLibrary loaded = rt::loadContentFolder(ER_CONTENT_DIR);
    return loaded;
}

// Gives the symbol that the first matching child shows. Null covers three cases alike: no parent,
// no child of that name on the frame, and a child without a symbol.
const rt::Symbol* placedSymbol(const rt::Symbol* parent, std::string_view name, int frame) {
    if (!parent) return nullptr;
    for (const rt::Placement& p : parent->children) {
        if (p.name == name && p.onFrame(frame)) return p.symbol;
    }
    return nullptr;
}

const rt::Symbol* targetOf(const game::Place& place) {
    return game::useRuleTarget(library(), place);
}

// Looks a class up in the table of clip rows. Null means that the clip has no row there, which the
// stop and lock test takes as a reason to skip the rule.
const game::kit::ClipRow* rowOf(std::string_view className) {
    const auto& rows = game::sceneClipRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const game::kit::ClipRow& row) {
        return row.className == className;
    });
    return it == rows.end() ? nullptr : &*it;
}

// Steps are variants, so the step type is asked for as a template argument. If several entries
// name the same frame, a matching step in any one of them is enough.
template <class StepType>
bool frameHas(const game::kit::ClipRow& row, int frame) {
    return std::any_of(row.frames.begin(), row.frames.end(), [&](const auto& f) {
        return f.frame == frame && std::any_of(f.steps.begin(), f.steps.end(), [](const auto& s) {
                   return std::holds_alternative<StepType>(s);
               });
    });
}

TEST(SceneClipRowsTest, UseRulesMeetTheirClipsOnStopAndLockFrames) {
    for (const game::UseRule& rule : game::useRules()) {
        const rt::Symbol* target = targetOf(rule.place);
        ASSERT_TRUE(target) << "R" << rule.number << ": no target clip";
        const game::kit::ClipRow* row = rowOf(target->name);
        if (!row) continue;  // a clip with logic of its own
        // A rule without a label names no resting place, so there is no stop frame to look up
        // here.
        if (!rule.label.empty()) {
            const auto resting = target->labelFrame(rule.label);
            // Asserted rather than expected, since the frame is dereferenced just below.
            ASSERT_TRUE(resting) << "R" << rule.number << ": " << target->name << " has no label "
                                 << rule.label;
            EXPECT_TRUE(frameHas<game::kit::Stop>(*row, *resting))
                << "R" << rule.number << ": " << target->name << " does not rest on " << rule.label
                << " (frame " << *resting << ")";
        }
        // Only rules that play a label need a lock frame. Rules with another outcome pass with the
        // stop check alone.
        if (const auto* play = std::get_if<game::Play>(&rule.then)) {
            const auto first = target->labelFrame(play->label);
            ASSERT_TRUE(first) << "R" << rule.number << ": " << target->name << " has no label "
                               << play->label;
            EXPECT_TRUE(frameHas<game::kit::Lock>(*row, *first))
                << "R" << rule.number << ": " << target->name << " does not lock on " << play->label
                << " (frame " << *first << ")";
        }
    }
}

TEST(SceneClipRowsTest, UseRuleTargetsHoldTheirHitAreaWhereTheyWait) {
    for (const game::UseRule& rule : game::useRules()) {
        const rt::Symbol* target = targetOf(rule.place);
        ASSERT_TRUE(target) << "R" << rule.number << ": no target clip";
        // Without a label the clip is taken to wait on frame 2. A label the clip lacks becomes
        // frame 0, so a failure message that speaks of frame 0 points to the label, not to the hit
        // area.
        const int waiting = rule.label.empty() ? 2 : target->labelFrame(rule.label).value_or(0);
        EXPECT_TRUE(placedSymbol(target, "mchit1", waiting))
            << "R" << rule.number << ": " << target->name << " has no mchit1 on frame " << waiting;
        // A part that the rule shows must already be placed on the waiting frame, because the rule
        // names it as a child of the target there.
        if (const auto* show = std::get_if<game::ShowPart>(&rule.then)) {
            EXPECT_TRUE(placedSymbol(target, show->child, waiting))
                << "R" << rule.number << ": " << target->name << " has no " << show->child
                << " on frame " << waiting;
        }
    }
}

// A class registered twice would silently lose one of its scripts.
TEST(SceneClipRowsTest, EachClassIsScriptedOnce) {
    std::set<std::string> seen;
    // Both lists go into one, so a class named once in each is caught as well as a class named
    // twice in the same list.
    std::vector<game::kit::ClipNeeds> all = game::sceneClipNeeds();
    for (game::kit::ClipNeeds& needs : game::lockAndPuzzleClipNeeds()) {
        all.push_back(std::move(needs));
    }
    for (const game::kit::ClipNeeds& needs : all) {
        // The second member is false when the name was already in the set. As an expectation it
        // lets the loop go on and report each duplicate in one run.
        EXPECT_TRUE(seen.insert(needs.className).second) << needs.className << " twice";
    }
}

}  // namespace
