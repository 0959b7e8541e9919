#include "game/services/service_clips.hpp"

#include "game/shell/ads.hpp"
#include "game/shell/shell_clip_children.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

// The walkthrough question: yes (watch the video) and no; only playVideo or the video's
// close event hides it.
class Symbol2copy17_285 : public rt::Clip {
  public:
    Symbol2copy17_285(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root, MyVar& state)
        : rt::Clip(runtime, symbol), root_(root) {
        addFrameScript(1, [this, &state] {
            stop();
            answerOnTap(walkthrough_question::vid_Btn, state.yes_Clicked);
            answerOnTap(walkthrough_question::vidNo_Btn, state.no_Clicked);
        });
    }

  private:
    void answerOnTap(std::string_view button, bool& flag) {
        auto child = childByName(button);
        if (!child) return;
        child->setButtonLook(true);
        child->addTouchListener(rt::TouchKind::Tap, "answer", [this, &flag](const rt::TouchEvent&) {
            root_.playSound("Button");
            flag = true;
            root_.playVideo();
        });
    }

    Ads& root_;
};

// The video countdown: holds input for its frames, then shows the current rewarded video and
// sends its parent to its rest.
class Symbol1copy5_8 : public rt::Clip {
  public:
    Symbol1copy5_8(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root)
        : rt::Clip(runtime, symbol), root_(root) {
        addFrameScript(1, [this] { gotoAndPlay(2); });
        addFrameScript(2, [this] { root_.DisabledFunc(); });
        addFrameScript(video_countdown::kLastFrame, [this] {
            stop();
            root_.EnabledFunc();
            root_.AdColonyFun();
            if (auto* holder = dynamic_cast<rt::Clip*>(parent()))
                holder->gotoAndStop(countdown_holder::ends);
        });
    }

  private:
    Ads& root_;
};

}  // namespace

void registerServiceClips(rt::ClassRegistry& classes, MyVar& state, const RootLink& root) {
    addRootedClip<Symbol2copy17_285>(classes, std::string(walkthrough_question::kClass), root,
                                     rt::FirstFrame::Waits, state);
    addRootedClip<Symbol1copy5_8>(classes, std::string(video_countdown::kClass), root,
                                  rt::FirstFrame::Waits);
}

}  // namespace game
