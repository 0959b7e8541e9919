/*
 * Scripts the shell's own clips: splash, pause menu, quit panel, connectivity check and
 * interstitial countdown, besides a decoration that ignores touches. Apart from that decoration,
 * the classes attach their code to timeline frames in the constructor, and it runs when the
 * timeline gets there. The code then looks up the root through Ads::of and calls it for sound, ads
 * and navigation; the root is looked up afresh at each use and skipped when null, not kept.
 * registerShellClips ties the classes to the content's symbol names.
 */
#include "game/shell/shell_clips.hpp"

#include "game/shell/ads.hpp"
#include "game/shell/shell_clip_children.hpp"
#include "game/shell/side_screens.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

// Adds a tap handler and the button look to the named child.
template <class Handler>
void onTap(rt::Clip& owner, std::string_view child, std::string key, Handler handler) {
    // A child that is not there is passed over silently, so the owner still arms its other
    // buttons.
    if (auto button = owner.childByName(child)) {
        button->setButtonLook(true);
        button->addTouchListener(rt::TouchKind::Tap, std::move(key),
                                 [handler](const rt::TouchEvent&) { handler(); });
    }
}

// The splash: waits 5 s on frame 1 (its loading bar filling meanwhile), plays on, shows the
// preloaded interstitial near its end and hands over to the menu.
class Symbol3copy5_1 : public rt::Clip {
  public:
    Symbol3copy5_1(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::Clip(runtime, symbol) {
        addFrameScript(1, [this] { waitOnFirstFrame(); });
        addFrameScript(splash::kInterstitialFrame, [this] {
            if (auto root = Ads::of(this->runtime())) root->showPendingInterstitial();
        });
        addFrameScript(splash::kLastFrame, [this] {
            stop();
            if (auto root = Ads::of(this->runtime())) root->gotoAndStop(root::playpage);
        });
    }

  private:
    static constexpr double kSplashWaitMs = 5000;
    // The loading bar: half full when the wait ends, full when the timeline reaches frame 250.
    static constexpr double kBarAfterWait = 0.5;
    // Play resumes at frame 2, so frame 250 is 248 frames away; divided by 60 frames a second, the
    // second half of the bar takes about 4.13 s.
    static constexpr double kBarFillFrames = 248;
    void waitOnFirstFrame() {
        stop();
        if (auto bar = childByName(splash::bar)) {
            // The second tween starts only when the first ends, five seconds on. The callback
            // therefore holds a handle and gives up if the bar is gone by then.
            rt::Handle<rt::DisplayObject> held = bar;
            runtime().tweens().to(bar, kSplashWaitMs / 1000, {.scaleX = kBarAfterWait},
                                  rt::Ease::Linear, [held] {
                                      auto b = held.lock();
                                      if (!b) return;
                                      b->runtime().tweens().to(b, kBarFillFrames / 60,
                                                               {.scaleX = 1}, rt::Ease::Linear);
                                  });
        }
        // Both ads are requested at the start of the wait to give them time to load: the
        // interstitial is due at frame 256, which is 5 s plus 254 frames, or about 9.2 s at 60
        // frames a second.
        if (auto root = Ads::of(runtime())) {
            root->requestRewardedVideo();
            root->preloadInterstitialAd();
        }
        // The wait uses the same constant as the first tween, so the timeline moves on as the bar
        // reaches half.
        delay(kSplashWaitMs, [this] { gotoAndPlay(2); });
    }
};

// The pause menu: sound switch, instructions panel, close and rate buttons.
class Symbol137copy_120 : public rt::Clip {
  public:
    Symbol137copy_120(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::Clip(runtime, symbol) {
        addFrameScript(1, [this] { arm(); });
    }

  private:
    // Brings the menu to its starting state and then adds the handlers. Without a root nothing is
    // armed, as the sound switch takes its position from the root's ef_mut.
    void arm() {
        stop();
        auto root = Ads::of(runtime());
        if (!root) return;
        if (auto panel = childByName(pause_menu::InstPanel)) panel->setVisible(false);
        // Frame 2 of the switch stands for muted, frame 1 for sound on; toggleSound uses the same
        // frame 2 when it mutes.
        if (auto soundSwitch = clip(pause_menu::bg_snd))
            soundSwitch->gotoAndStop(root->ef_mut ? 2 : 1);
        onTap(*this, pause_menu::bg_snd, "soundSwitch", [this] { toggleSound(); });
        onTap(*this, pause_menu::instBtn, "instBtn", [this] {
            if (auto r = Ads::of(runtime())) r->playSound("Button");
            if (auto panel = childByName(pause_menu::InstPanel)) panel->setVisible(true);
        });
        // The close button is a child of the panel, not of the menu, so the panel is passed as its
        // owner.
        if (auto panel = clip(pause_menu::InstPanel)) {
            onTap(*panel, pause_menu::InstCloseBtn, "InstCloseBtn", [this] {
                if (auto r = Ads::of(runtime())) r->playSound("Button");
                if (auto p = childByName(pause_menu::InstPanel)) p->setVisible(false);
            });
        }
        // Closing only hides the menu. The instructions panel is hidden with it, or it would still
        // be open when the menu is next made visible.
        onTap(*this, pause_menu::CloseMcBtn, "CloseMcBtn", [this] {
            if (auto p = childByName(pause_menu::InstPanel)) p->setVisible(false);
            if (auto r = Ads::of(runtime())) r->MutePauseFun();
            setVisible(false);
        });
        // This button acts on Press where the others act on Tap, so it cannot go through onTap.
        if (auto rate = childByName(pause_menu::rateBtn)) {
            rate->setButtonLook(true);
            rate->addTouchListener(rt::TouchKind::Press, "rate", [this](const rt::TouchEvent&) {
                if (auto r = Ads::of(runtime())) r->rateAction();
            });
        }
    }

    // The click is played before the flag changes. On muting, stopAll follows at once and ends
    // whatever is sounding, the click included.
    void toggleSound() {
        auto root = Ads::of(runtime());
        if (!root) return;
        root->playSound("Button");
        if (!root->ef_mut) {
            root->ef_mut = true;
            root->services().sound->stopAll();
            if (auto soundSwitch = clip(pause_menu::bg_snd)) soundSwitch->gotoAndStop(2);
        } else {
            root->ef_mut = false;
            root->BgonFun();
        }
    }
};

// The quit panel of the no-connection notice: OK quits at once, without saving.
class Symbol1copy16_3 : public rt::Clip {
  public:
    Symbol1copy16_3(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::Clip(runtime, symbol) {
        addFrameScript(1, [this] {
            onTap(*this, quit_panel::okBtn, "okBtn", [this] {
                if (auto root = Ads::of(this->runtime())) {
                    root->playSound("Button");
                    // Calls the application's quit directly, not onQuitRequest, which would first
                    // run handleDeactivate and through it saveFun.
                    root->services().app->quit();
                }
            });
        });
    }
};

// Decoration that lets every touch through to what lies beneath.
class PassThroughDecoration : public rt::Clip {
  public:
    PassThroughDecoration(rt::Runtime& runtime, const rt::Symbol& symbol)
        : rt::Clip(runtime, symbol) {
        // Two settings are needed: one takes the clip itself out of touch handling, the other its
        // children.
        setTakesTouches(false);
        setChildrenTakeTouches(false);
    }
};

// Runs the connectivity check whenever it is put on screen.
class Symbol6copy6_2 : public rt::Clip {
  public:
    Symbol6copy6_2(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::Clip(runtime, symbol) {
        // The same check runs as on a network change, so the result lands in the root's hasWifi
        // and hasMobile and the notice follows from it.
        addFrameScript(1, [this] {
            stop();
            if (auto root = Ads::of(this->runtime())) root->isConnectionOn();
        });
    }
};

// The interstitial countdown animation: at its end the timed interstitial is loaded.
class Symbol69copy4_7 : public rt::Clip {
  public:
    Symbol69copy4_7(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::Clip(runtime, symbol) {
        // The end can come late: handleDeactivate stops the animation if it is between frames 2
        // and 88, and onResume plays it on from there.
        addFrameScript(countdown_animation::kLastFrame, [this] {
            if (auto root = Ads::of(this->runtime())) root->countdownAnimationEnded();
        });
    }
};

}  // namespace

void registerShellClips(rt::ClassRegistry& classes) {
    classes.add<Symbol3copy5_1>(std::string(splash::kClass));
    classes.add<Symbol137copy_120>(std::string(pause_menu::kClass));
    classes.add<Symbol1copy16_3>(std::string(quit_panel::kClass));
    // One class serves two symbols, since it depends on no child or frame of either.
    classes.add<PassThroughDecoration>("Symbol33_508");
    classes.add<PassThroughDecoration>("Symbol34copy2_42");
    classes.add<Symbol6copy6_2>("Symbol6copy6_2");
    // Registered to play from its first frame, unlike the clips above: the class has no script
    // that starts it, only the one at the last frame.
    classes.add<Symbol69copy4_7>(std::string(countdown_animation::kClass), rt::FirstFrame::Plays);
    registerSideScreenClips(classes);
}

}  // namespace game
