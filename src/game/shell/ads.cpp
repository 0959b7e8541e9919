#include "game/shell/ads.hpp"

#include "game/use/use_rules.hpp"
#include "runtime/runtime.hpp"

namespace game {

Ads::Ads(rt::Runtime& runtime, const rt::Symbol& symbol, platform::PlatformServices& services,
         FieldRegistry& fields, MyVar& state)
    : rt::Clip(runtime, symbol),
      services_(services),
      state_(state),
      input_(runtime.stage()),
      sounds_(services, *this),
      inventory_(*this, *this, state, sounds_, input_),
      drag_(*this, *this, state, sounds_, input_, inventory_,
            [this](const rt::DisplayObject& proxy) { return applyFirstUseRule(*this, proxy); }),
      clock_(*this, *this, state),
      advertising_(*this, *this, services),
      walkthrough_(*this, state, services, sounds_),
      engagement_(services, sounds_),
      save_(services, state, *this) {
    // The outside services answer on this game's clock while it runs. Their answers belong
    // to the service, not to a clip: they end with the clock, when the game ends.
    services_.serviceClock.bind([&runtime](double ms, std::function<void()> action) {
        rt::Clock& clock = runtime.clock();
        clock.schedule(clock.now() + rt::Clock::fromMs(ms), std::move(action));
    });
    registerFrameScripts();
    registerFields(fields);
    // The outside services, in this order: ads, push, rating, rewarded video.
    AdMobExample();
    pushSetUp();
    ratingSetUp();
    AdColonyExample();
}

Ads::~Ads() {
    services_.serviceClock.unbind();
}

void Ads::registerFrameScripts() {
    addFrameScript(1, [this] { frame1Loader(); });
    addFrameScript(2, [this] { frame2Menu(); });
    addFrameScript(3, [this] { frame3Instructions(); });
    for (int frame = 4; frame <= 10; ++frame) {
        addFrameScript(frame, [this, frame] { sceneFrame(frame); });
    }
    addFrameScript(11, [this] { frame11End(); });
}

// The root clip's fields by name ("Ads.NAME"), for scenario checks: its RootFields from their
// table, and what it keeps of the rewarded-video service.
void Ads::registerFields(FieldRegistry& registry) {
    registerRootFields(registry, *this);
    walkthrough_.registerFields(registry);
}

void Ads::onButtonPress(std::string_view instance, const RootOperation& handler) {
    if (auto button = childByName(instance)) {
        button->setButtonLook(true);
        button->addTouchListener(rt::TouchKind::Press, std::string(handler.name()),
                                 [this, handler](const rt::TouchEvent&) { handler.run(*this); });
    }
}

}  // namespace game
