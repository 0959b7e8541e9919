/*
 * Gathers the rows of the clip groups into one list and uses it both to state what the clips need
 * and to register their classes. The list is built on the first call of sceneClipRows and shared
 * from then on.
 */
#include "game/scene/scene_clips.hpp"

#include "game/scene/kit/kit_clip.hpp"
#include "game/scene/rows/rows.hpp"

namespace game {
namespace {

// Looks at each entry for frame 1, since a row may hold several, and finds only a Stop that stands
// directly in its steps.
bool waitsOnFirstFrame(const kit::ClipRow& row) {
    for (const kit::FrameSteps& frame : row.frames) {
        if (frame.frame != 1) continue;
        for (const kit::Step& step : frame.steps) {
            if (std::holds_alternative<kit::Stop>(step)) return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<kit::ClipRow>& sceneClipRows() {
    static const std::vector<kit::ClipRow> rows = [] {
        std::vector<kit::ClipRow> all;
        // The parts need one common function type, because the list's type is deduced from all of
        // them.
        for (auto part :
             {rows::openPickUps, rows::doors, rows::doorViews, rows::panelDoors, rows::finalDoor,
              rows::placementPuzzles, rows::stepContents, rows::selfAnimatingViews,
              rows::panelContents, rows::miniatures, rows::itemIcons}) {
            for (kit::ClipRow& row : part()) all.push_back(std::move(row));
        }
        return all;
    }();
    return rows;
}

std::vector<kit::ClipNeeds> sceneClipNeeds() {
    std::vector<kit::ClipNeeds> needs;
    for (const kit::ClipRow& row : sceneClipRows()) needs.push_back(kit::needsOf(row));
    return needs;
}

void registerSceneClips(rt::ClassRegistry& classes, MyVar& state, const RootLink& root) {
    for (const kit::ClipRow& row : sceneClipRows()) {
        addRootedClip<kit::KitClip>(
            classes, std::string(row.className), root,
            waitsOnFirstFrame(row) ? rt::FirstFrame::Waits : rt::FirstFrame::Plays, row, state);
    }
}

}  // namespace game
