/*
 * Simulates the rating prompt: createPrompt() stores the conditions, countLaunch() decides whether
 * the prompt shows, and answer() closes it and records the choice. The launch count and the
 * settled flag go to the launch file, if one is named, at each change, and the constructor reads
 * them back.
 */
#include <fstream>

#include "platform/simulated_extensions.hpp"

namespace platform {

SimulatedRatingService::SimulatedRatingService(Browser& browser, const NetworkInfo& network,
                                               std::string ratingPage,
                                               std::filesystem::path launchFile)
    : browser_(browser),
      network_(network),
      ratingPage_(std::move(ratingPage)),
      launchFile_(std::move(launchFile)) {
    if (launchFile_.empty()) return;
    std::ifstream in(launchFile_);
    // A missing or unreadable counter starts from no launch: the prompt comes a little later.
    if (!(in >> launches_ >> settled_)) {
        // The count may have been read before the flag failed, so both are put back.
        launches_ = 0;
        settled_ = false;
    }
}

void SimulatedRatingService::createPrompt(std::string_view, const RatingPromptTexts& texts,
                                          const std::array<int, 3>& conditions) {
    if (!supported_) return;
    created_ = true;
    texts_ = texts;
    conditions_ = conditions;
}

void SimulatedRatingService::countLaunch() {
    if (!supported_ || !created_) return;
    // Counted and saved before the decision, so a launch without network counts too.
    ++launches_;
    saveLaunches();
    // With conditions {2, 5, 0} the prompt is due from the fifth launch on; the 2 is not looked
    // at. Since later launches qualify as well, one missed offline at the fifth is tried again at
    // the sixth.
    const bool due =
        !settled_ && !promptShowing_ && conditions_[2] <= 0 && launches_ >= conditions_[1];
    if (!due) return;
    if (!online()) {
        if (onPromptNotDisplayed) onPromptNotDisplayed();
        return;
    }
    promptShowing_ = true;
    if (onPromptDisplayed) onPromptDisplayed();
}

void SimulatedRatingService::openRatingPageNow() {
    if (supported_) browser_.open(ratingPage_);
}

std::string SimulatedRatingService::version() const {
    return supported_ ? "rating prompt 1.0 (stand-in)" : "";
}

void SimulatedRatingService::answer(Answer answer) {
    if (!supported_) return;
    promptShowing_ = false;
    switch (answer) {
        case Answer::Rate:
            // Recorded before the browser and the callback run; from then on countLaunch() finds
            // no prompt due.
            settled_ = true;
            saveLaunches();
            browser_.open(ratingPage_);
            if (onDidRate) onDidRate();
            break;
        case Answer::Decline:
            // Asked again after as many launches once more.
            launches_ = 0;
            saveLaunches();
            if (onDeclinedToRate) onDeclinedToRate();
            break;
        case Answer::Never:
            settled_ = true;
            saveLaunches();
            if (onWillNeverRate) onWillNeverRate();
            break;
    }
}

// Keeps the launch count and the settled flag, which outlast a run. Launches are not counted again
// until createPrompt() is called.
void SimulatedRatingService::reset() {
    created_ = false;
    promptShowing_ = false;
}

// Interfaces that cannot be listed count as offline; otherwise one active interface is enough.
bool SimulatedRatingService::online() const {
    if (!network_.canList()) return false;
    for (const NetworkInterface& entry : network_.interfaces()) {
        if (entry.active) return true;
    }
    return false;
}

void SimulatedRatingService::saveLaunches() const {
    if (launchFile_.empty()) return;
    std::ofstream out(launchFile_, std::ios::trunc);
    // The flag is written as 0 or 1, the form the constructor reads: "3 0" is three launches, not
    // settled.
    out << launches_ << ' ' << settled_ << '\n';
}

}  // namespace platform
