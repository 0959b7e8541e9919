// The root clip: the application, its eleven screens and every handler more than one clip uses.
// Its member functions live in the folder of the subsystem they belong to.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/inventory/bar_controls.hpp"
#include "game/inventory/inventory_bar_view.hpp"
#include "game/rooms/scene_table.hpp"
#include "game/services/service_state.hpp"
#include "game/shell/root_children.hpp"
#include "game/shell/root_operations.hpp"
#include "game/shell/save_notice.hpp"
#include "game/state/field_registry.hpp"
#include "game/state/my_var.hpp"
#include "game/state/root_fields.hpp"
#include "platform/application.hpp"
#include "platform/key_value_store.hpp"
#include "platform/services.hpp"
#include "runtime/clip.hpp"
#include "runtime/clock.hpp"
#include "runtime/text_field.hpp"

namespace game {

// The root clip's named fields of play are its RootFields.
class Ads : public rt::Clip, public RootFields {
  public:
    Ads(rt::Runtime& runtime, const rt::Symbol& symbol, platform::PlatformServices& services,
        FieldRegistry& fields, MyVar& state);
    ~Ads() override;

    // The root clip of a runtime whose root is an Ads (scene clips reach it this way).
    static std::shared_ptr<Ads> of(rt::Runtime& runtime);

    // --- screens and transitions (shell/screens.cpp)
    void playNow1();
    void loadbtn_fun();
    void nxtpage();
    void playNow();
    void resetvaribl();

    // --- input lock and lifecycle (shell/lifecycle.cpp)
    void DisabledFunc();
    void EnabledFunc();
    void isConnectionOn();
    void onNetwork_ChangeHandler();
    void handleActivate();
    void handleDeactivate();
    void onResume();
    void handleKeys(platform::Key key);
    void onQuitRequest();

    // --- clock, sound and pause (shell/clock_sound_pause.cpp)
    void gametimer();
    void playSound(std::string_view name);
    void mutefun();
    void MutePauseFun();
    void BgonFun();
    void startClockTimer();
    void startCountdownTimer();
    // The interstitial countdown clip `nMc` is at "adv": its animation shows, the counts hold.
    bool countdownShowing() const;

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
    void stopCountdownTimer();
    void setGameOver();
    void showEndScreen();

    // --- inventory bar (inventory/inventory_bar.cpp)
    void RemFun();
    void layOutBar();
    void inventrys();
    void ResumeTextFun();
    void PtextFun();
    void StextFun();
    void LtextFun();
    void allremovedfuns();
    InventoryBarView& barView() { return barView_; }
    int itemCount() const { return static_cast<int>(array.size()); }
    // The icon state clip pannals.content.md<id>.bb stops at `frame`.
    void setIconFrame(int id, int frame);

    // --- pick-up fly-in (inventory/fly_in.cpp)
    void subtakeInv(int id);
    void zoomfun1(const rt::DisplayPtr& proxy);
    void zoomfun2(const rt::DisplayPtr& proxy);
    void forloop2(const rt::DisplayPtr& proxy);
    void funloop();

    // --- pressing an item, the examine panel, dragging (inventory/item_press.cpp)
    void pannalscontentclicks(const rt::TouchEvent& event);
    void btncloserfuns();

    // --- counted items (inventory/counted_items.cpp)
    void PieceStartFun1();
    void PieceStartTween2();
    void PieceCountFun1();
    void PieceCountFun2();
    void StickStartFun1();
    void StickStartTween2();
    void StickCountFun1();
    void StickCountFun2();
    void LadderRopeStartFun1();
    void LadderRopeStartTween2();
    void LadderRopeCountFun1();
    void LadderRopeCountFun2();

    // --- drop resolution (use/drop_resolution.cpp)
    void hitfunscheck();
    void failDrop();
    void coomonremo();
    void allhidefun();
    void showobjects();
    void boolabcdstru();
    // A drag that became a scroll of the bar: the lifted item is back in its slot at once, as
    // a failed drop leaves it, with no flight back, no drop guard and no sound.
    void putBackLiftedItem();
    // The pointer shown again, the proxy no longer dragged, no release resolves a drop.
    void endStageDrag();

    // --- placing the parts of a counted item (use/counted_placement.cpp)
    // Lays one part of `item` in the next free slot of `content`; false when none is free.
    bool placeCountedPart(int item, const rt::ClipPtr& content);
    void LadderVisFun();

    // --- save record (state/ads_save_load.cpp)
    void saveFun();
    // False (and nothing changed) when the record is damaged.
    bool loadFun();

    // --- banner and interstitial ads (services/advertising.cpp)
    void AdMobExample();
    void onFailedReceiveAd(const std::string& reason, bool interstitial);
    void onReceiveAd(bool interstitial, const std::string& dimensions);
    void onScreenPresented();
    void onScreenDismissed();
    void onLeaveApplication();
    void showAdBottomCenter();
    void showSmartBanner();
    void banner_new();
    void destroyAd();
    void initAds();
    void timerFun();
    void preloadInterstitialAd();
    void showPendingInterstitial();
    void showInterstitialAd();
    void countdownAnimationEnded();
    // Writes "[AdMobExample] " and the message to the debug log.
    void adLog(std::string_view message);

    // --- walkthrough video hints (services/walkthrough.cpp)
    void AdColonyExample();
    void requestRewardedVideo();
    void armWalkthroughButton();
    void walk_fun();
    void playVideo();
    void handleInterstitialEvent(const platform::VideoEvent& event);
    void AdColonyFun();

    // --- push notifications and the rating prompt (services/engagement.cpp)
    void pushSetUp();
    void setupOneSignal();
    void onTokenRegistered(const std::string& token);
    void onRegFailed(const std::string& errorId, const std::string& message);
    void onAlertDismissed(const std::string& alert);
    void onNotification(const platform::PushNotification& notification);
    void ratingSetUp();
    void onInvoke();
    void onDidRate();
    void onDeclinedToRate();
    void onWillNeverRate();
    void onRateDisplayed();
    void onRateNotDisplayed();
    void rateAction();
    void showRatingsPageNow();

    // Opens a page in the external browser (a new window); the game stays where it is.
    void openPage(const std::string& address);
    void openWalkthroughPage();

    platform::PlatformServices& services() { return services_; }
    // The game state of this game.
    MyVar& state() { return state_; }
    platform::KeyValueStore& store() { return *store_; }

    // Handles: timers and clips held by the root clip; never saved.
    std::unique_ptr<rt::Timer> gid;   // the clock's one-second timer
    std::unique_ptr<rt::Timer> tInt;  // the interstitial countdown's one-second timer
    rt::Handle<rt::Clip> MClip;       // the close-up view opened last
    rt::Handle<rt::DisplayObject> dummymovieclip;
    rt::Handle<rt::DisplayObject> anothermov;

  private:
    void registerFrameScripts();
    void registerFields();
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
    FieldRegistry& fields_;
    MyVar& state_;
    InventoryBarView barView_;
    BarControls barControls_;
    std::unique_ptr<platform::KeyValueStore> store_;
    SaveNotice saveNotice_;
    std::unique_ptr<ServiceState> serviceState_;
};

}  // namespace game
