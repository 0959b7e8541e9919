// The root clip: the application, its eleven screens and every handler more than one clip uses.
// It owns its parts: the input lock (shell/input_lock.hpp), the sound effects
// (shell/sound_effects.hpp), the inventory (inventory/inventory.hpp), the drag session
// (inventory/drag_session.hpp), the game clock (shell/game_clock.hpp), the outside services:
// advertising (services/advertising.hpp), the walkthrough video (services/walkthrough_video.hpp),
// push and rating (services/engagement.hpp), and the save (state/game_save.hpp). Each part holds
// references only to what it uses (the root clip as a plain clip, its own fields, the game
// state, another part); the handlers of a part are one-line members that forward to it. Its
// other member functions live in the folder of the subsystem they belong to.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/inventory/drag_session.hpp"
#include "game/inventory/inventory.hpp"
#include "game/rooms/scene_table.hpp"
#include "game/services/advertising.hpp"
#include "game/services/engagement.hpp"
#include "game/services/walkthrough_video.hpp"
#include "game/shell/game_clock.hpp"
#include "game/shell/input_lock.hpp"
#include "game/shell/root_children.hpp"
#include "game/shell/root_operations.hpp"
#include "game/shell/sound_effects.hpp"
#include "game/state/field_registry.hpp"
#include "game/state/game_save.hpp"
#include "game/state/my_var.hpp"
#include "game/state/root_fields.hpp"
#include "platform/application.hpp"
#include "platform/services.hpp"
#include "runtime/clip.hpp"
#include "runtime/clock.hpp"
#include "runtime/text_field.hpp"

namespace game {

// The root clip's named fields of play are its RootFields; each part reads and writes its own
// struct of them.
class Ads : public rt::Clip, public RootFields {
  public:
    Ads(rt::Runtime& runtime, const rt::Symbol& symbol, platform::PlatformServices& services,
        FieldRegistry& fields, MyVar& state);
    ~Ads() override;

    // --- screens and transitions (shell/screens.cpp)
    void playNow1();
    void loadbtn_fun();
    void nxtpage();
    void playNow();
    void resetvaribl();

    // --- the input lock (shell/input_lock.hpp)
    void DisabledFunc() { input_.lock(); }
    void EnabledFunc() { input_.unlock(); }

    // --- lifecycle (shell/lifecycle.cpp)
    void isConnectionOn();
    void onNetwork_ChangeHandler();
    void handleActivate();
    void handleDeactivate();
    void onResume();
    void handleKeys(platform::Key key);
    void onQuitRequest();

    // --- the game clock and the interstitial countdown (shell/game_clock.hpp)
    void gametimer() { clock_.tick(); }
    void startClockTimer() { clock_.startClock(); }
    void startCountdownTimer() { clock_.startCountdown(); }
    void stopCountdownTimer() { clock_.stopCountdown(); }
    void initAds() { clock_.beginCountdown(); }
    void timerFun() { clock_.countdownTick(); }
    bool countdownShowing() const { return clock_.countdownShowing(); }

    // --- sound and pause (shell/sound_effects.hpp, shell/sound_and_pause.cpp)
    void playSound(std::string_view name) { sounds_.play(name); }
    void mutefun();
    void MutePauseFun();
    void BgonFun();

    // --- rooms (rooms/navigation.cpp, rooms/entry_into_play.cpp)
    void Right_btnFun();
    void Left_btnFun();
    void Up_btnFun();
    void Down_btnFun();
    void BtnVisible_Fun();
    // Bg1_Fun..Bg7_Fun: the views of the scene not yet done become tappable.
    void armViews(const SceneInfo& scene);
    void BlackTweenFun1();
    void BlackTweenFun();
    void coomonfunscalls();

    // --- end of play, run by the final door (rooms/end_of_play.cpp)
    void clearDownPressed();
    void clearTopCount();
    void hideNavigationButtons();
    void setGameOver();
    void showEndScreen();

    // --- the inventory: the bar and the fly-in (inventory/inventory.hpp)
    void RemFun() { inventory_.restIcons(); }
    void layOutBar() { inventory_.layOut(); }
    void inventrys() { inventory_.arm(drag_); }
    InventoryBarView& barView() { return inventory_.view(); }
    void setIconFrame(int id, int frame) { inventory_.setIconFrame(id, frame); }
    void subtakeInv(int id) { inventory_.take(id); }
    void zoomfun1(const rt::DisplayPtr&) { inventory_.holdInput(); }
    void zoomfun2(const rt::DisplayPtr&) { inventory_.holdInput(); }
    void forloop2(const rt::DisplayPtr& proxy) { inventory_.land(proxy); }
    void funloop() { inventory_.settleSlots(); }
    // A counted item's part counter on its icon, and a further part taken zoomed in.
    void showPartCount(const CountedItem& item) { inventory_.showPartCount(item); }
    void zoomInPart(const CountedItem& item) { inventory_.zoomInPart(item); }

    // --- the drag session: pressing an item, the examine panel, the drop
    // (inventory/drag_session.hpp; the rule table: use/use_rules.hpp)
    void pannalscontentclicks(const rt::TouchEvent& event) { drag_.press(event); }
    void btncloserfuns() { drag_.closePanel(); }
    void hitfunscheck() { drag_.release(); }
    void failDrop() { drag_.failDrop(); }
    void coomonremo() { drag_.consume(); }
    void allhidefun() { drag_.flyBack(); }
    void showobjects() { drag_.showItems(); }
    void boolabcdstru() { drag_.endDropGuard(); }
    void endStageDrag() { drag_.endStageDrag(); }
    // The drag session itself, for a test that holds an item through it.
    DragSession& drag() { return drag_; }

    // --- the end of play's disarming (rooms/end_of_play.cpp)
    void allremovedfuns();

    // --- counted items (inventory/counted_items.cpp)
    void ResumeTextFun();
    void PtextFun();
    void StextFun();
    void LtextFun();

    // --- placing the parts of a counted item (use/counted_placement.cpp)
    // Lays one part of `item` in the next free slot of `content`; false when none is free.
    bool placeCountedPart(int item, const rt::ClipPtr& content);
    void LadderVisFun();

    // --- the save (state/game_save.hpp)
    void saveFun() { save_.save(); }
    // False (and nothing changed) when the record is damaged.
    bool loadFun() { return save_.load(); }

    // --- banner and interstitial ads (services/advertising.hpp)
    void AdMobExample() { advertising_.setUp(); }
    void onFailedReceiveAd(const std::string& reason, bool interstitial) {
        advertising_.onFailedReceiveAd(reason, interstitial);
    }
    void onReceiveAd(bool interstitial, const std::string& dimensions) {
        advertising_.onReceiveAd(interstitial, dimensions);
    }
    void onScreenPresented() { advertising_.onScreenPresented(); }
    void onScreenDismissed() { advertising_.onScreenDismissed(); }
    void onLeaveApplication() { advertising_.onLeaveApplication(); }
    void showAdBottomCenter() { advertising_.showAdBottomCenter(); }
    void showSmartBanner() { advertising_.showSmartBanner(); }
    void banner_new() { advertising_.renewBanner(); }
    void destroyAd() { advertising_.destroyAd(); }
    void preloadInterstitialAd() { advertising_.preloadInterstitialAd(); }
    void showPendingInterstitial() { advertising_.showPendingInterstitial(); }
    void showInterstitialAd() { advertising_.showInterstitialAd(); }
    // The last frame of the countdown animation: the interstitial, and the countdown again.
    void countdownAnimationEnded() {
        showInterstitialAd();
        clock_.endCountdownAnimation();
    }

    // --- walkthrough video hints (services/walkthrough_video.hpp)
    void AdColonyExample() { walkthrough_.setUp(); }
    void requestRewardedVideo() { walkthrough_.requestVideo(); }
    void armWalkthroughButton() { walkthrough_.armButton(); }
    void walk_fun() { walkthrough_.ask(); }
    void playVideo() { walkthrough_.answer(); }
    void handleInterstitialEvent(const platform::VideoEvent& event) {
        walkthrough_.handleInterstitialEvent(event);
    }
    void AdColonyFun() { walkthrough_.showVideo(); }

    // --- push notifications and the rating prompt (services/engagement.hpp)
    void pushSetUp() { engagement_.setUpPush(); }
    void setupOneSignal() { engagement_.setupOneSignal(); }
    void onTokenRegistered(const std::string& token) { engagement_.onTokenRegistered(token); }
    void onRegFailed(const std::string& errorId, const std::string& message) {
        engagement_.onRegFailed(errorId, message);
    }
    void onAlertDismissed(const std::string& alert) { engagement_.onAlertDismissed(alert); }
    void onNotification(const platform::PushNotification& notification) {
        engagement_.onNotification(notification);
    }
    void ratingSetUp() { engagement_.setUpRating(); }
    void onInvoke() { engagement_.onInvoke(); }
    void onDidRate() { engagement_.onDidRate(); }
    void onDeclinedToRate() { engagement_.onDeclinedToRate(); }
    void onWillNeverRate() { engagement_.onWillNeverRate(); }
    void onRateDisplayed() { engagement_.onRateDisplayed(); }
    void onRateNotDisplayed() { engagement_.onRateNotDisplayed(); }
    void rateAction() { engagement_.rateAction(); }
    void showRatingsPageNow() { engagement_.showRatingsPageNow(); }

    // Opens a page in the external browser (a new window); the game stays where it is.
    void openPage(const std::string& address);

    platform::PlatformServices& services() { return services_; }
    // The game state of this game.
    MyVar& state() { return state_; }

    // The close-up view opened last; never saved.
    rt::Handle<rt::Clip> MClip;

  private:
    void registerFrameScripts();
    void registerFields(FieldRegistry& registry);
    void frame1Loader();
    void frame2Menu();
    void frame3Instructions();
    void sceneFrame(int frame);
    void frame11End();
    void openView(const std::shared_ptr<rt::Clip>& view);
    // A press on the child runs the handler; the listener's key is the handler's name.
    void onButtonPress(std::string_view instance, const RootOperation& handler);
    void showNavigationButton(std::string_view name, const RootOperation& handler);

    platform::PlatformServices& services_;
    MyVar& state_;
    InputLock input_;
    SoundEffects sounds_;
    Inventory inventory_;
    DragSession drag_;
    GameClock clock_;
    Advertising advertising_;
    WalkthroughVideo walkthrough_;
    Engagement engagement_;
    GameSave save_;
};

}  // namespace game
