// The placement puzzles' clips hold their labels on the frames their scripts run, each part
// picture, press area and pick-up on the frame that uses it, and the part pictures start hidden
// so that each one shows only once it was placed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/content_loader.hpp"

namespace {

// The content folder is loaded on the first call and kept for the whole test process, so pointers
// taken from it stay valid across tests. A folder that fails to load surfaces in whichever test
// asks first.
const rt::SymbolLibrary& library() {
    static const rt::SymbolLibrary loaded = rt::loadContentFolder(ER_CONTENT_DIR);
    return loaded;
}

// Returns the first child that has both the name and the frame, or null. The name alone is not
// enough, since one instance name may belong to several placements that cover different frames.
// The pointer leads into the parent's own list, so the parent must outlive it.
const rt::Placement* placed(const rt::Symbol& parent, std::string_view name, int frame) {
    for (const rt::Placement& p : parent.children) {
        if (p.name == name && p.onFrame(frame)) return &p;
    }
    return nullptr;
}

struct Layout {
    std::string symbol;
    int frames;
    // Each label with the frame it must resolve to. An empty list means that no label is checked,
    // not that the clip must have none.
    std::vector<std::pair<std::string, int>> labels;
    std::vector<std::pair<std::string, int>> children;  // instance and a frame it must be on
    std::vector<std::string> partsHidden;               // part pictures, hidden until placed
};

// Builds a run of numbered instances that share one frame: numbered("stick", 2, 1) gives stick1
// and stick2, both on frame 1. Counting starts at 1, and a count of 0 gives an empty list.
std::vector<std::pair<std::string, int>> numbered(const std::string& prefix, int count, int frame) {
    std::vector<std::pair<std::string, int>> all;
    for (int k = 1; k <= count; ++k) all.emplace_back(prefix + std::to_string(k), frame);
    return all;
}

// Appends the lists in the order given, keeping duplicates. Callers must spell out T, because it
// cannot be deduced from a nested braced list.
template <class T>
std::vector<T> join(std::vector<std::vector<T>> lists) {
    std::vector<T> all;
    for (auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// One row per clip. An instance needed on several frames is listed once for each of them, as
// stick1 is for frames 1 and 2 of Symbol104_94. Only names in the last list are tested for being
// hidden: crowbar3 of Symbol86_534 must be present on frame 163, but its visibility is left open.
const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all = {
        {"Symbol104_94",
         2,
         {{"a1", 1}, {"a2", 2}},
         join<std::pair<std::string, int>>({numbered("stick", 2, 1),
                                            numbered("ladderrope", 4, 1),
                                            numbered("stick", 2, 2),
                                            numbered("ladderrope", 4, 2),
                                            {{"mchit1", 1}, {"ladder2", 2}}}),
         {"stick1", "stick2", "ladderrope1", "ladderrope2", "ladderrope3", "ladderrope4"}},
        {"UI_bb4",
         2,
         {},
         join<std::pair<std::string, int>>({numbered("stick", 2, 1), numbered("ladderrope", 4, 1)}),
         {"stick1", "stick2", "ladderrope1", "ladderrope2", "ladderrope3", "ladderrope4"}},
        {"Symbol34_345",
         25,
         {{"a1", 1}, {"a2", 2}, {"a3", 25}},
         join<std::pair<std::string, int>>(
             {numbered("piece", 3, 1), numbered("piece", 3, 25), {{"mchit1", 1}, {"hammer2", 25}}}),
         {"piece1", "piece2", "piece3"}},
        {"S3_Mini16",
         2,
         {},
         join<std::pair<std::string, int>>({numbered("piece", 3, 1), {{"hammer2", 2}}}),
         {"piece1", "piece2", "piece3"}},
        {"Symbol86_534",
         163,
         {{"a1", 1},
          {"a2", 2},
          {"a3", 66},
          {"a4", 67},
          {"a5", 127},
          {"a6", 128},
          {"a7", 129},
          {"a8", 163}},
         {{"mchit1", 1},
          {"mchit1", 66},
          {"mchit1", 128},
          {"rod2", 127},
          {"crowbar1", 128},
          {"crowbar2", 128},
          {"crowbar1", 163},
          {"crowbar2", 163},
          {"crowbar3", 163}},
         {"crowbar1", "crowbar2"}},
        {"hdhdhdgh_526",
         5,
         {{"a1", 1}, {"a3", 2}, {"a5", 3}, {"a6", 4}, {"a8", 5}},
         {{"crowbar1", 4}, {"crowbar2", 4}, {"crowbar3", 5}},
         {"crowbar1", "crowbar2"}},
        {"jojoSymbol32_309",
         61,
         {{"a1", 1},
          {"a2", 2},
          {"a3", 3},
          {"a4", 26},
          {"a5", 27},
          {"a6", 47},
          {"a7", 48},
          {"a8", 60},
          {"a9", 61}},
         {{"mchit1", 1},
          {"bucket1", 1},
          {"pump1", 1},
          {"bucket1", 26},
          {"pump1", 60},
          {"open16door", 2},
          {"open17door", 26},
          {"open18door", 47},
          {"bucket3", 60}},
         {"bucket1", "pump1"}},
        {"dghdghdghgd_306",
         6,
         {{"a1", 1}, {"a2", 2}, {"a4", 3}, {"a6", 4}, {"a8", 5}, {"a9", 6}},
         {{"bucket1", 1}, {"pump1", 1}},
         {"bucket1", "pump1"}},
        {"Symbol70_438",
         17,
         {{"a1", 1}, {"a2", 2}, {"a3", 17}},
         join<std::pair<std::string, int>>(
             {numbered("wood", 8, 17), {{"mchit1", 1}, {"rod1", 17}}}),
         {}},
        {"jgkgkkj_428",
         2,
         {{"a1", 1}, {"a3", 2}},
         join<std::pair<std::string, int>>({numbered("wood", 8, 2), {{"rod1", 2}}}),
         {}},
    };
    return all;
}

TEST(PlacementPuzzlesContentTest, LabelsChildrenAndHiddenParts) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.symbol);
        const auto it = library().find(layout.symbol);
        // A missing symbol ends the whole test here, because the iterator is dereferenced next.
        // The rows after it are then not checked, while the softer expectations below let the loop
        // go on.
        ASSERT_NE(it, library().end());
        const rt::Symbol& symbol = *it->second;
        EXPECT_EQ(symbol.frames, layout.frames);
        for (const auto& [label, frame] : layout.labels) {
            // The lookup gives an optional, so a label that does not exist compares unequal to the
            // frame and fails like a misplaced one.
            EXPECT_EQ(symbol.labelFrame(label), frame) << label;
        }
        for (const auto& [child, frame] : layout.children) {
            EXPECT_TRUE(placed(symbol, child, frame)) << child << " on frame " << frame;
        }
        for (const std::string& part : layout.partsHidden) {
            // Counts the placements of this name. Without the count, a renamed or removed part
            // would pass, since the loop would find nothing to object to.
            int found = 0;
            for (const rt::Placement& p : symbol.children) {
                if (p.name != part) continue;
                ++found;
                // Every placement of the name has to be hidden, whatever its frame. One visible
                // copy on a later frame would show the part before it was placed.
                EXPECT_FALSE(p.visible) << part;
            }
            EXPECT_GT(found, 0) << part;
        }
    }
}

// Each view holds its miniature on the hotspot frame and its content on the close-up frame;
// the ladder's icon holds the icon state clip whose parts the ladder's scripts show.
TEST(PlacementPuzzlesContentTest, ViewsAndIconHoldTheirClips) {
    struct Holder {
        std::string symbol, child;
        int frame;
        std::string held;
    };
    const std::vector<Holder> holders = {
        {"Symbol33_338", "box", 1, "S3_Mini16"},    {"Symbol33_338", "box1", 2, "Symbol34_345"},
        {"S7_View45", "box", 1, "hdhdhdgh_526"},    {"S7_View45", "box1", 2, "Symbol86_534"},
        {"S2_View14", "box", 1, "dghdghdghgd_306"}, {"S2_View14", "box1", 2, "jojoSymbol32_309"},
        {"S5_View31", "box", 1, "jgkgkkj_428"},     {"S5_View31", "box1", 2, "Symbol70_438"},
        {"dhdfhj_134", "bb", 1, "UI_bb4"},          {"UI_Panel", "box1", 9, "Symbol104_94"},
    };
    // The frame picks the placement, as with box on frame 1 and box1 on frame 2 of the same view.
    // A holder symbol absent from the library makes at() throw, which ends the test.
    for (const Holder& h : holders) {
        const rt::Placement* p = placed(*library().at(h.symbol), h.child, h.frame);
        ASSERT_TRUE(p) << h.symbol << "." << h.child;
        // Both pointers are asserted before the name is read through them, so a missing child or
        // an unresolved symbol fails with a message instead of a crash.
        ASSERT_TRUE(p->symbol);
        EXPECT_EQ(p->symbol->name, h.held) << h.symbol << "." << h.child;
    }
}

}  // namespace
