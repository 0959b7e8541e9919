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
    Symbol2copy17_285(rt::Runtime& runtime, const rt::Symbol& symbol, MyVar& state)
        : rt::Clip(runtime, symbol) {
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
            auto root = Ads::of(runtime());
            if (!root) return;
            root->playSound("Button");
            flag = true;
            root->playVideo();
        });
    }
};

// The video countdown: holds input for its frames, then shows the current rewarded video and
// sends its parent to "ends".
class Symbol1copy5_8 : public rt::Clip {
  public:
    Symbol1copy5_8(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::Clip(runtime, symbol) {
        addFrameScript(1, [this] { gotoAndPlay(2); });
        addFrameScript(2, [this] {
            if (auto root = Ads::of(this->runtime())) root->DisabledFunc();
        });
        addFrameScript(video_countdown::kLastFrame, [this] {
            stop();
            auto root = Ads::of(this->runtime());
            if (!root) return;
            root->EnabledFunc();
            root->AdColonyFun();
            if (auto* holder = dynamic_cast<rt::Clip*>(parent())) holder->gotoAndStop("ends");
        });
    }
};

}  // namespace

void registerServiceClips(rt::ClassRegistry& classes, MyVar& state) {
    classes.add(
        std::string(walkthrough_question::kClass),
        [&state](rt::Runtime& runtime, const rt::Symbol& symbol) {
            return std::make_shared<Symbol2copy17_285>(runtime, symbol, state);
        },
        rt::FirstFrame::Waits);
    classes.add<Symbol1copy5_8>(std::string(video_countdown::kClass));
}

}  // namespace game
