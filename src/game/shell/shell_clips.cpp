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
    Symbol3copy5_1(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root)
        : rt::Clip(runtime, symbol), root_(root) {
        addFrameScript(1, [this] { waitOnFirstFrame(); });
        addFrameScript(splash::kInterstitialFrame, [this] { root_.showPendingInterstitial(); });
        addFrameScript(splash::kLastFrame, [this] {
            stop();
            root_.gotoAndStop(root::playpage);
        });
    }

  private:
    static constexpr double kSplashWaitMs = 5000;
    // The loading bar: half full when the wait ends, full when the timeline reaches frame 250.
    static constexpr double kBarAfterWait = 0.5;
    static constexpr double kBarFillFrames = 248;
    void waitOnFirstFrame() {
        stop();
        if (auto bar = childByName(splash::bar)) {
            rt::Handle<rt::DisplayObject> held = bar;
            runtime().tweens().to(bar, kSplashWaitMs / 1000, {.scaleX = kBarAfterWait},
                                  rt::Ease::Linear, [held] {
                                      auto b = held.lock();
                                      if (!b) return;
                                      b->runtime().tweens().to(b, kBarFillFrames / 60,
                                                               {.scaleX = 1}, rt::Ease::Linear);
                                  });
        }
        root_.requestRewardedVideo();
        root_.preloadInterstitialAd();
        delay(kSplashWaitMs, [this] { gotoAndPlay(2); });
    }

    Ads& root_;
};

// The pause menu: sound switch, instructions panel, close and rate buttons.
class Symbol137copy_120 : public rt::Clip {
  public:
    Symbol137copy_120(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root)
        : rt::Clip(runtime, symbol), root_(root) {
        addFrameScript(1, [this] { arm(); });
    }

  private:
    void arm() {
        stop();
        if (auto panel = childByName(pause_menu::InstPanel)) panel->setVisible(false);
        if (auto soundSwitch = clip(pause_menu::bg_snd))
            soundSwitch->gotoAndStop(root_.ef_mut ? 2 : 1);
        onTap(*this, pause_menu::bg_snd, "soundSwitch", [this] { toggleSound(); });
        onTap(*this, pause_menu::instBtn, "instBtn", [this] {
            root_.playSound("Button");
            if (auto panel = childByName(pause_menu::InstPanel)) panel->setVisible(true);
        });
        if (auto panel = clip(pause_menu::InstPanel)) {
            onTap(*panel, pause_menu::InstCloseBtn, "InstCloseBtn", [this] {
                root_.playSound("Button");
                if (auto p = childByName(pause_menu::InstPanel)) p->setVisible(false);
            });
        }
        onTap(*this, pause_menu::CloseMcBtn, "CloseMcBtn", [this] {
            if (auto p = childByName(pause_menu::InstPanel)) p->setVisible(false);
            root_.MutePauseFun();
            setVisible(false);
        });
        if (auto rate = childByName(pause_menu::rateBtn)) {
            rate->setButtonLook(true);
            rate->addTouchListener(rt::TouchKind::Press, "rate",
                                   [this](const rt::TouchEvent&) { root_.rateAction(); });
        }
    }

    void toggleSound() {
        root_.playSound("Button");
        if (!root_.ef_mut) {
            root_.ef_mut = true;
            root_.services().sound->stopAll();
            if (auto soundSwitch = clip(pause_menu::bg_snd)) soundSwitch->gotoAndStop(2);
        } else {
            root_.ef_mut = false;
            root_.BgonFun();
        }
    }

    Ads& root_;
};

// The quit panel of the no-connection notice: OK quits at once, without saving.
class Symbol1copy16_3 : public rt::Clip {
  public:
    Symbol1copy16_3(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root)
        : rt::Clip(runtime, symbol), root_(root) {
        addFrameScript(1, [this] {
            onTap(*this, quit_panel::okBtn, "okBtn", [this] {
                root_.playSound("Button");
                root_.services().app->quit();
            });
        });
    }

  private:
    Ads& root_;
};

// Decoration that lets every touch through to what lies beneath.
class PassThroughDecoration : public rt::Clip {
  public:
    PassThroughDecoration(rt::Runtime& runtime, const rt::Symbol& symbol)
        : rt::Clip(runtime, symbol) {
        setTakesTouches(false);
        setChildrenTakeTouches(false);
    }
};

// Runs the connectivity check whenever it is put on screen.
class Symbol6copy6_2 : public rt::Clip {
  public:
    Symbol6copy6_2(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root)
        : rt::Clip(runtime, symbol), root_(root) {
        addFrameScript(1, [this] {
            stop();
            root_.isConnectionOn();
        });
    }

  private:
    Ads& root_;
};

// The interstitial countdown animation: at its end the timed interstitial is loaded.
class Symbol69copy4_7 : public rt::Clip {
  public:
    Symbol69copy4_7(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root)
        : rt::Clip(runtime, symbol), root_(root) {
        addFrameScript(countdown_animation::kLastFrame,
                       [this] { root_.countdownAnimationEnded(); });
    }

  private:
    Ads& root_;
};

}  // namespace

void registerShellClips(rt::ClassRegistry& classes, const RootLink& root) {
    constexpr auto kWaits = rt::FirstFrame::Waits;
    addRootedClip<Symbol3copy5_1>(classes, std::string(splash::kClass), root, kWaits);
    addRootedClip<Symbol137copy_120>(classes, std::string(pause_menu::kClass), root, kWaits);
    addRootedClip<Symbol1copy16_3>(classes, std::string(quit_panel::kClass), root, kWaits);
    classes.add<PassThroughDecoration>("Symbol33_508");
    classes.add<PassThroughDecoration>("Symbol34copy2_42");
    addRootedClip<Symbol6copy6_2>(classes, "Symbol6copy6_2", root, kWaits);
    addRootedClip<Symbol69copy4_7>(classes, std::string(countdown_animation::kClass), root,
                                   rt::FirstFrame::Plays);
    registerSideScreenClips(classes, root);
}

}  // namespace game
