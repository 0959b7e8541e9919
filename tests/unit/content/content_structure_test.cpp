// The shipped content holds every symbol, instance, label and frame the game code relies on.
#include <gtest/gtest.h>

#include "game/clip_classes.hpp"
#include "game/rooms/scene_table.hpp"
#include "game/scene/lock_and_puzzle_clips.hpp"
#include "game/scene/scene_clips.hpp"
#include "game/state/my_var.hpp"
#include "runtime/content_loader.hpp"

namespace {

// Loaded on first use and then shared by the tests here, so it is handed out as const; pointers
// into it stay good for the whole run.
const rt::SymbolLibrary& library() {
    static const rt::SymbolLibrary loaded = rt::loadContentFolder(ER_CONTENT_DIR);
    return loaded;
}

// Throws on an unknown name, so the test fails with that name in the message and callers can use
// the reference straight away.
const rt::Symbol& symbol(std::string_view name) {
    const auto it = library().find(name);
    if (it == library().end()) throw std::runtime_error("no symbol " + std::string(name));
    return *it->second;
}

// The placement named `name` in `parent` that is on `frame`.
const rt::Placement* placed(const rt::Symbol& parent, std::string_view name, int frame) {
    // The frame is part of the question because a name may be placed more than once in a parent,
    // as rateBtn is on the root. The first match is returned, or null if the name is not on that
    // frame.
    for (const rt::Placement& p : parent.children) {
        if (p.name == name && p.onFrame(frame)) return &p;
    }
    return nullptr;
}

TEST(ContentStructureTest, RootFramesAndLabels) {
    const rt::Symbol& root = symbol("Ads");
    EXPECT_EQ(root.frames, 11);
    const std::vector<std::pair<std::string, int>> labels = {
        {"loader", 1}, {"playpage", 2},   {"instrcutionpage", 3},
        {"main", 4},   {"f1", 5},         {"f2", 6},
        {"f3", 7},     {"f4", 8},         {"f5", 9},
        {"f6", 10},    {"finalpages", 11}};
    for (const auto& [label, frame] : labels) EXPECT_EQ(root.labelFrame(label), frame) << label;
}

TEST(ContentStructureTest, RootInstancesOnTheirFrames) {
    const rt::Symbol& root = symbol("Ads");
    struct Need {
        const char* name;
        int first, last;
    };
    // Both ends of a range are included. The rateBtn has two rows because it is needed on frames 2
    // to 3 and again on 11, with nothing asked of the frames between.
    const std::vector<Need> needs = {
        {"popUp", 1, 11},     {"nMc", 1, 11},      {"play_btn", 2, 2},    {"loadbtn", 2, 2},
        {"rateBtn", 2, 3},    {"next_btns", 3, 3}, {"total_txt", 11, 11}, {"again_btn", 11, 11},
        {"rateBtn", 11, 11},  {"pannals", 4, 10},  {"panel", 4, 10},      {"called", 4, 10},
        {"Right_btn", 4, 10}, {"Left_btn", 4, 10}, {"Up_btn", 4, 10},     {"Down_btn", 4, 10},
        {"timer_txt", 4, 10}, {"mute_btn", 4, 10}, {"mute_bg", 4, 10},    {"walk_btn", 4, 10},
        {"watch_vid", 4, 10}};
    for (const Need& n : needs) {
        for (int f = n.first; f <= n.last; ++f)
            EXPECT_TRUE(placed(root, n.name, f)) << n.name << " on " << f;
    }
    // The play controls are one instance across the scene frames, so they keep their state.
    for (const char* control : {"pannals", "panel", "called", "mute_bg", "timer_txt", "Down_btn"}) {
        // The loop above would also pass if each frame had a placement of its own. Asking the
        // placement found on frame 4 for its first and last frame shows that a single one spans 4
        // to 10.
        const rt::Placement* p = placed(root, control, 4);
        ASSERT_TRUE(p) << control;
        EXPECT_EQ(p->firstFrame, 4) << control;
        EXPECT_EQ(p->lastFrame, 10) << control;
    }
    EXPECT_EQ(placed(root, "loadbtn", 2)->symbol->frames, 2);
    EXPECT_EQ(placed(root, "mute_bg", 4)->symbol->name, "Symbol137copy_120");
    EXPECT_EQ(placed(root, "watch_vid", 4)->symbol->name, "Symbol2copy17_285");
    EXPECT_EQ(placed(root, "called", 4)->symbol->frames, 66);
}

TEST(ContentStructureTest, ScenesHoldTheirViews) {
    const rt::Symbol& root = symbol("Ads");
    // The scene table of the game is the source here: each row names a clip, its one root frame
    // and the numbers of its first and last view, both included.
    for (const game::SceneInfo& scene : game::kScenes) {
        const rt::Placement* clip = placed(root, scene.clip, scene.rootFrame);
        // An assertion, because the lines below read through the pointer.
        ASSERT_TRUE(clip) << scene.clip;
        EXPECT_EQ(clip->firstFrame, scene.rootFrame);
        EXPECT_EQ(clip->lastFrame, scene.rootFrame) << scene.clip << " is made fresh on its frame";
        for (int k = scene.firstView; k <= scene.lastView; ++k) {
            const std::string view = "mv" + std::to_string(k);
            const rt::Placement* v = placed(*clip->symbol, view, 1);
            ASSERT_TRUE(v) << scene.clip << "." << view;
            // A view needs a second frame besides the one it starts on; more are allowed.
            EXPECT_GE(v->symbol->frames, 2) << view;
        }
    }
    EXPECT_EQ(symbol("Symbol71_288").name, placed(root, "Clip2", 5)->symbol->name);
    EXPECT_EQ(placed(root, "Clip7", 10)->symbol->name, "Symbol125_524");
}

TEST(ContentStructureTest, ShellClips) {
    EXPECT_GE(symbol("Symbol3copy5_1").frames, 274);
    EXPECT_EQ(symbol("Symbol69copy4_7").frames, 122);
    const rt::Symbol& countdown = *placed(symbol("Ads"), "nMc", 4)->symbol;
    // Just the presence of the two labels matters here, not the frames they stand on.
    EXPECT_TRUE(countdown.labelFrame("adv"));
    EXPECT_TRUE(countdown.labelFrame("ends"));
    const rt::Symbol& pause = symbol("Symbol137copy_120");
    for (const char* child : {"bg_snd", "instBtn", "InstPanel", "CloseMcBtn", "rateBtn"}) {
        EXPECT_TRUE(placed(pause, child, 1)) << child;
    }
    EXPECT_EQ(placed(pause, "bg_snd", 1)->symbol->frames, 2);
    EXPECT_TRUE(placed(*placed(pause, "InstPanel", 1)->symbol, "InstCloseBtn", 1));
    EXPECT_TRUE(placed(symbol("Symbol1copy16_3"), "okBtn", 1));
    const rt::Symbol& bar =
        *placed(*placed(symbol("Ads"), "pannals", 4)->symbol, "content", 1)->symbol;
    // The two series are numbered one apart: md runs from 1 to 66 and nn from 0 to 65, so md1 goes
    // with nn0 and md66 with nn65.
    for (int id = 1; id <= 66; ++id) {
        EXPECT_TRUE(placed(bar, "md" + std::to_string(id), 1)) << id;
        EXPECT_TRUE(placed(bar, "nn" + std::to_string(id - 1), 1)) << id - 1;
    }
}

TEST(ContentStructureTest, SideScreensAndServiceClips) {
    const rt::Symbol& root = symbol("Ads");
    // The menu's side buttons, and the more-games panel placed straight on the root clip.
    const std::vector<std::pair<const char*, const char*>> menu = {{"moreGames", "morebg_7copy2_9"},
                                                                   {"devBtn", "Symbol138copy2_23"},
                                                                   {"devLogo", "hklkhlcopy_284"},
                                                                   {"privacyBtn", "dfdfd_35"}};
    // Checks the instance name together with the symbol behind it, so a button that kept its name
    // but shows another symbol fails too.
    for (const auto& [name, cls] : menu) {
        const rt::Placement* p = placed(root, name, 2);
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->symbol->name, cls);
    }
    for (const char* child : {"b1", "b2", "b3", "b4", "yes", "no", "rateBtn"}) {
        EXPECT_TRUE(placed(symbol("morebg_7copy2_9"), child, 1)) << child;
    }
    const rt::Placement* instructions = placed(root, "instMc", 3);
    ASSERT_TRUE(instructions);
    EXPECT_EQ(instructions->symbol->name, "Symbol1copy7_131");
    for (const char* child : {"content", "Up_Arr", "Down_Arr"}) {
        EXPECT_TRUE(placed(*instructions->symbol, child, 1)) << child;
    }
    for (const char* child : {"vid_Btn", "vidNo_Btn"}) {
        EXPECT_TRUE(placed(symbol("Symbol2copy17_285"), child, 1)) << child;
    }
    EXPECT_EQ(symbol("Symbol2copy17_285").frames, 1);
    EXPECT_EQ(symbol("Symbol1copy5_8").frames, 100);
    EXPECT_TRUE(placed(symbol("Symbol3copy5_1"), "bar", 1));
}

}  // namespace

namespace {

TEST(ContentStructureTest, EveryScriptedClipFindsItsFramesLabelsAndChildren) {
    // Faults are gathered over all the classes and compared with an empty list at the end, so one
    // run reports them all and does not stop at the first.
    std::vector<std::string> faults;
    // The scene clips and the lock and puzzle clips state their needs in two separate lists,
    // joined here so that both go through the same check.
    std::vector<game::kit::ClipNeeds> all = game::sceneClipNeeds();
    for (game::kit::ClipNeeds& needs : game::lockAndPuzzleClipNeeds())
        all.push_back(std::move(needs));
    for (const game::kit::ClipNeeds& needs : all) {
        for (const game::ContentFault& fault : game::kit::checkNeeds(library(), needs)) {
            faults.push_back(fault.symbol + ": " + fault.name + ": " + fault.why);
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace

namespace {

// The state and the root link are passed on by reference. The caller declares them ahead of the
// registry, so they are destroyed after it.
rt::ClassRegistry gameClasses(game::MyVar& state, const game::RootLink& root) {
    rt::ClassRegistry classes;
    game::registerClipClasses(classes, library(), state, root);
    return classes;
}

TEST(ContentStructureTest, EveryClipOfSeveralFramesStatesWhetherItPlaysOrWaits) {
    game::MyVar state;
    const game::RootLink root;
    const rt::ClassRegistry classes = gameClasses(state, root);
    for (const auto& [name, symbol] : library()) {
        // A clip of one frame has nothing to play, and the root clip is left out by name.
        if (symbol->frames < 2 || name == "Ads") continue;
        const rt::ClipClass* type = classes.find(name);
        // Either source is enough: a registered class, or a statement in the content. A clip of
        // several frames with neither fails.
        EXPECT_TRUE(type || symbol->autoplayStated) << "\"" << name << ": neither\"";
        // When both speak they must agree: content with autoplay on needs a class whose first
        // frame plays, and content with it off needs one that does not. With one source there is
        // nothing to compare.
        if (type && symbol->autoplayStated) {
            EXPECT_EQ(symbol->autoplay, type->firstFrame == rt::FirstFrame::Plays)
                << name << ": its class and its content disagree";
        }
    }
}

}  // namespace
