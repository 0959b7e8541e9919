// What the outside-service stand-ins show in the window, drawn above the stage: a banner strip
// at the bottom while a banner shows, a full-screen interstitial and a full-screen "video",
// each with a close button after 3 s, and the small rating prompt. Each is marked as a
// stand-in. While a full-screen one or the prompt shows it takes every touch: a press on the
// ad follows it out of the game (left the application), the video also has an in-app offer.
#pragma once

#include <vector>

#include "platform/simulated_extensions.hpp"
#include "runtime/draw_list.hpp"
#include "runtime/shape.hpp"

namespace app {

class StandInScreens {
  public:
    static constexpr double kCloseAfterMs = 3000;

    // Null for a service that has no stand-in in this run.
    StandInScreens(platform::SimulatedAdService* ads, platform::SimulatedVideoService* video,
                   platform::SimulatedRatingService* rating);

    // A press at a stage point at time `nowMs`: true when a stand-in screen took it (the
    // stage must not see it, nor its release).
    bool press(rt::Point p, double nowMs);
    // The draw commands of what shows at `nowMs`; valid until the next call.
    const rt::DrawList& draw(double nowMs);

  private:
    enum class FullScreen { None, Interstitial, Video };
    FullScreen fullScreen() const;
    // Notes when the full-screen stand-in came up, for its close button.
    void track(double nowMs);
    bool closeShown(double nowMs) const;
    void add(const std::vector<rt::Shape>& shapes);

    platform::SimulatedAdService* ads_;
    platform::SimulatedVideoService* video_;
    platform::SimulatedRatingService* rating_;
    FullScreen shown_ = FullScreen::None;
    double shownSinceMs_ = 0;

    std::vector<rt::Shape> bannerArt_, bannerLeftArt_, bannerCentreArt_;
    std::vector<rt::Shape> interstitialArt_, videoArt_, closeArt_, promptArt_;
    std::vector<rt::Shape> promptButtons_;  // rate, later, never: also their hit boxes
    rt::DrawList list_;
};

}  // namespace app
