#include "app/window/stand_in_screens.hpp"

#include <string>

namespace app {
namespace {

using rt::Color;
using rt::Shape;
using rt::ShapeKind;

constexpr Color kDim{8, 12, 18, 235};
constexpr Color kPanel{29, 43, 58, 255};
constexpr Color kGold{242, 182, 50, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kGrey{197, 208, 217, 255};
constexpr Color kStrip{20, 20, 20, 215};
constexpr Color kButton{58, 123, 213, 255};

struct Box {
    double x, y, w, h;
};
// The close button's box, top right; the ad's panel (a click on it follows the ad out of the
// game); the video's in-app offer below it.
constexpr Box kClose{736, 16, 48, 48};
constexpr Box kPanelBox{150, 120, 500, 260};
constexpr Box kOffer{300, 400, 200, 44};

Shape rect(double x, double y, double w, double h, Color fill, std::optional<Color> stroke = {},
           double radius = 0) {
    Shape s;
    s.kind = ShapeKind::Rect;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = fill;
    s.stroke = stroke;
    s.lineWidth = 3;
    s.radius = radius;
    return s;
}

Shape text(double x, double y, double w, double size, std::string value, Color fill,
           bool bold = false) {
    Shape s;
    s.kind = ShapeKind::Text;
    s.x = x, s.y = y, s.w = w, s.h = size * 1.3;
    s.text = std::move(value);
    s.textSize = size;
    s.fill = fill;
    s.align = rt::TextAlign::Center;
    s.bold = bold;
    return s;
}

std::vector<Shape> fullScreenArt(const std::string& title, const std::string& line) {
    return {rect(0, 0, 800, 500, kDim),
            rect(kPanelBox.x, kPanelBox.y, kPanelBox.w, kPanelBox.h, kPanel, kGold, 20),
            text(150, 150, 500, 18, "STAND-IN - no real ad is shown", kGold, true),
            text(150, 210, 500, 34, title, kWhite, true), text(150, 280, 500, 18, line, kGrey)};
}

// Edges count on all four sides, so a point at x 736 or at x 784 still hits the close button.
bool inside(const Box& box, rt::Point p) {
    return p.x >= box.x && p.x <= box.x + box.w && p.y >= box.y && p.y <= box.y + box.h;
}

}  // namespace

StandInScreens::StandInScreens(platform::SimulatedAdService* ads,
                               platform::SimulatedVideoService* video,
                               platform::SimulatedRatingService* rating)
    : ads_(ads), video_(video), rating_(rating) {
    // The strip spans the bottom; its label sits where the banner was asked to align.
    bannerArt_ = {rect(0, 474, 800, 26, kStrip)};
    // Both labels start at x 0; centring in a width of 320 rather than 800 puts the middle of this
    // one at x 160 instead of 400.
    bannerLeftArt_ = {text(0, 478, 320, 14, "Banner ad (stand-in)", kGold, true)};
    bannerCentreArt_ = {text(0, 478, 800, 14, "Banner ad (stand-in)", kGold, true)};
    interstitialArt_ = fullScreenArt("Interstitial ad", "The game goes on when you close it.");
    videoArt_ = fullScreenArt("Rewarded video", "Close it to get the walkthrough.");
    videoArt_.push_back(rect(kOffer.x, kOffer.y, kOffer.w, kOffer.h, kButton, kWhite, 10));
    videoArt_.push_back(text(kOffer.x, kOffer.y + 13, kOffer.w, 14, "In-app offer", kWhite, true));
    closeArt_ = {rect(kClose.x, kClose.y, kClose.w, kClose.h, kButton, kWhite, 10),
                 text(kClose.x, kClose.y + 8, kClose.w, 26, "X", kWhite, true)};
    if (rating_) {
        const platform::RatingPromptTexts& t = rating_->texts();
        promptArt_ = {rect(0, 0, 800, 500, Color{0, 0, 0, 120}),
                      rect(200, 150, 400, 210, kPanel, kGold, 16),
                      text(200, 160, 400, 14, "STAND-IN rating prompt", kGold, true),
                      text(200, 186, 400, 24, t.title, kWhite, true),
                      text(200, 226, 400, 16, t.message, kGrey)};
        const std::string labels[] = {t.rateButton, t.laterButton, t.neverButton};
        for (int i = 0; i < 3; ++i) {
            // Three buttons 120 wide with gaps of 10: x is 206, 336 and 466, so the last ends at
            // 586, inside the panel's right edge at 600.
            const double x = 206 + i * 130;
            promptButtons_.push_back(rect(x, 290, 120, 44, kButton, kWhite, 10));
            promptArt_.push_back(promptButtons_.back());
            promptArt_.push_back(text(x, 304, 120, 12, labels[i], kWhite, true));
        }
    }
}

StandInScreens::FullScreen StandInScreens::fullScreen() const {
    if (video_ && video_->showing()) return FullScreen::Video;
    if (ads_ && ads_->interstitial() == platform::SimulatedAdService::Interstitial::Showing) {
        return FullScreen::Interstitial;
    }
    return FullScreen::None;
}

void StandInScreens::track(double nowMs) {
    const FullScreen now = fullScreen();
    // Going to None is a change too, so a screen that closes and comes back starts its delay anew
    // once a call has seen the gap.
    if (now != shown_) {
        shown_ = now;
        shownSinceMs_ = nowMs;
    }
}

bool StandInScreens::closeShown(double nowMs) const {
    // With kCloseAfterMs at 3000, a screen first seen at 10000 ms gets its button from 13000 ms
    // on.
    return shown_ != FullScreen::None && nowMs - shownSinceMs_ >= kCloseAfterMs;
}

bool StandInScreens::press(rt::Point p, double nowMs) {
    // A screen may have come up or gone since the last draw, so the state is refreshed before the
    // press is judged.
    track(nowMs);
    if (shown_ == FullScreen::Video) {
        // Until the close button shows, a press in its corner falls through this chain: the corner
        // lies outside the other two boxes, so the press is swallowed with no effect.
        if (closeShown(nowMs) && inside(kClose, p)) {
            video_->close();
        } else if (inside(kOffer, p)) {
            video_->purchase();
        } else if (inside(kPanelBox, p)) {
            video_->click();
            video_->leaveApp();
        }
        return true;
    }
    if (shown_ == FullScreen::Interstitial) {
        if (closeShown(nowMs) && inside(kClose, p)) {
            ads_->dismiss();
        } else if (inside(kPanelBox, p)) {
            ads_->leave();
        }
        return true;
    }
    if (rating_ && rating_->promptShowing()) {
        using Answer = platform::SimulatedRatingService::Answer;
        // Same order as the buttons built in the constructor, since the index ties a button to its
        // answer: index 1, the later button, gives Decline.
        const Answer answers[] = {Answer::Rate, Answer::Decline, Answer::Never};
        for (std::size_t i = 0; i < promptButtons_.size(); ++i) {
            const Shape& b = promptButtons_[i];
            if (inside({b.x, b.y, b.w, b.h}, p)) rating_->answer(answers[i]);
        }
        return true;
    }
    return false;
}

void StandInScreens::add(const std::vector<rt::Shape>& shapes) {
    for (const Shape& shape : shapes) {
        rt::DrawCommand command;
        // The command points at the shape itself, so the vector passed in must outlive the list;
        // the ones used are members filled in the constructor and left unchanged afterwards.
        command.shape = &shape;
        list_.push_back(command);
    }
}

const rt::DrawList& StandInScreens::draw(double nowMs) {
    track(nowMs);
    list_.clear();
    if (ads_ && ads_->bannerShowing()) {
        add(bannerArt_);
        add(ads_->bannerAlignment() == platform::BannerHorizontal::Left ? bannerLeftArt_
                                                                        : bannerCentreArt_);
    }
    if (shown_ == FullScreen::Interstitial) add(interstitialArt_);
    if (shown_ == FullScreen::Video) add(videoArt_);
    if (closeShown(nowMs)) add(closeArt_);
    if (shown_ == FullScreen::None && rating_ && rating_->promptShowing()) add(promptArt_);
    return list_;
}

}  // namespace app
