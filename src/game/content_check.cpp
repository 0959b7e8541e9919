/*
 * Gathers the faults of the clips' needs and of the use rules into one list, then turns that list
 * into a single exception. The order of the list matters: the first fault gives the error its
 * file, symbol and name, and the next few appear only in its text.
 */
#include "game/content_check.hpp"

#include <filesystem>

#include "game/scene/lock_and_puzzle_clips.hpp"
#include "game/scene/scene_clips.hpp"
#include "game/shell/shell_needs.hpp"
#include "game/use/use_rules.hpp"
#include "runtime/content_loader.hpp"

namespace game {
namespace {

// A symbol the content lacks altogether is named with the content's folder.
std::string fileOf(const ContentFault& fault, const rt::SymbolLibrary& library) {
    // The empty test also guards begin() below, which needs at least one symbol. Which symbol it
    // gives does not matter, as only the folder of its file is used.
    if (!fault.file.empty() || library.empty()) return fault.file;
    return std::filesystem::path(library.begin()->second->file).parent_path().string();
}

}  // namespace

std::vector<ContentFault> contentFaults(const rt::SymbolLibrary& library) {
    std::vector<ContentFault> faults;
    for (auto list : {shellClipNeeds, sceneClipNeeds, lockAndPuzzleClipNeeds}) {
        for (const kit::ClipNeeds& needs : list()) {
            for (ContentFault& fault : kit::checkNeeds(library, needs)) {
                faults.push_back(std::move(fault));
            }
        }
    }
    for (ContentFault& fault : useRuleFaults(library)) faults.push_back(std::move(fault));
    return faults;
}

void checkContent(const rt::SymbolLibrary& library) {
    const std::vector<ContentFault> faults = contentFaults(library);
    if (faults.empty()) return;
    const ContentFault& first = faults.front();
    std::string why = first.why;
    if (faults.size() > 1) {
        // The first few of the others, so that one run shows what else to mend.
        constexpr std::size_t kListed = 4;
        // With 7 faults the text says "6 more", lists faults 1 to 4 and ends in dots for the last
        // two. With 5 faults the four others all fit, and the bracket closes without dots.
        why += " (" + std::to_string(faults.size() - 1) + " more:";
        for (std::size_t k = 1; k < faults.size() && k <= kListed; ++k) {
            const ContentFault& f = faults[k];
            why += (k == 1 ? " " : "; ") + f.symbol + ": " + (f.name.empty() ? "-" : f.name) +
                   ": " + f.why;
        }
        why += faults.size() > kListed + 1 ? "; ...)" : ")";
    }
    throw rt::ContentError(fileOf(first, library), first.symbol, first.name, why);
}

}  // namespace game
