/*
 * Runs a small application against the platform services that the driver hands in. The constructor
 * restores the tap count from the store, installs logging handlers and then starts the runtime,
 * whose root clip wires its buttons back to the host. A tap on play goes from the clip's listener
 * to onPlay, which touches sound, log, browser, store and the root's frames in turn. The log
 * lines, field values and delays are matched literally by the scripts in the runner tests, so a
 * change here has to be made there too.
 */
#include "fixture_host.hpp"

#include "runtime/content_loader.hpp"
#include "runtime/text_field.hpp"

namespace driver_test {
namespace {

// The root symbol's class: frame 1 stops and wires the buttons, frame 2 logs its arrival.
class FixtureRoot final : public rt::Clip {
  public:
    FixtureRoot(rt::Runtime& runtime, const rt::Symbol& symbol, FixtureHost& host)
        : rt::Clip(runtime, symbol), host_(host) {
        addFrameScript(1, [this] { wireButtons(); });
        addFrameScript(2, [this] { this->runtime().log("root: second frame"); });
    }

  private:
    // Stopping keeps the root on frame 1 until a tap moves it. A button that is not on the frame
    // is skipped without a message, so its taps would simply do nothing.
    void wireButtons() {
        stop();
        if (auto play = clip("play_btn")) {
            play->addTouchListener(rt::TouchKind::Tap, "play",
                                   [this](const rt::TouchEvent&) { host_.onPlay(); });
        }
        if (auto quit = clip("quit_btn")) {
            quit->addTouchListener(rt::TouchKind::Tap, "quit",
                                   [this](const rt::TouchEvent&) { host_.onQuit(); });
        }
    }

    // A plain reference is enough, because the host owns the runtime that the clips live in.
    FixtureHost& host_;
};

}  // namespace

std::filesystem::path fixtureFolder() {
    return ER_DRIVER_FIXTURES;
}

FixtureHost::FixtureHost(platform::PlatformServices& services)
    : services_(services),
      store_(
          platform::KeyValueStore::open(services.storeFolder, kFixtureStoreName, *services.log)) {
    // A store without the key leaves the count at 0. This must come before the runtime starts, so
    // that a restarted application reports its earlier taps from the outset.
    if (const auto* taps = store_->read("taps")) taps_ = taps->get<int>();
    services_.sound->registerSound("click", fixtureFolder() / "assets" / "click.wav");

    auto& app = *services_.app;
    app.handlers.activate = [this] { services_.log->write("app: activated"); };
    app.handlers.deactivate = [this] { services_.log->write("app: deactivated"); };
    app.handlers.stageActivate = [this] { services_.log->write("app: stage activated"); };
    app.handlers.key = [this](platform::Key key) {
        services_.log->write(key == platform::Key::Back ? "app: key back" : "app: key");
    };
    // The interfaces are read when the change arrives, not when the handler is installed, so the
    // line tells the new state.
    services_.network->setChangeHandler([this] {
        services_.log->write(std::string("network: changed, listed ") +
                             (services_.network->interfaces().empty() ? "none" : "some"));
    });

    rt::ClassRegistry classes;
    classes.add(
        "DriverRoot",
        [this](rt::Runtime& runtime, const rt::Symbol& symbol) {
            return std::make_shared<FixtureRoot>(runtime, symbol, *this);
        },
        rt::FirstFrame::Waits);
    runtime_ = std::make_unique<rt::Runtime>(
        rt::loadContentFolder(fixtureFolder() / "content"), std::move(classes),
        [this](std::string_view line) { services_.log->write(line); });
    // Starting comes after runtime_ is assigned and the handlers are in place, since both may be
    // needed once clips run.
    runtime_->start("DriverRoot");
    services_.log->write("app: started on " + services_.app->architecture());
}

FixtureHost::~FixtureHost() = default;

// Answers the names that scripts may ask for. The flags are the strings "true" and "false", not
// booleans, and the third one turns "true" with the first tap. Any other name gives nothing, which
// the runner reports as a missing field.
std::optional<nlohmann::ordered_json> FixtureHost::field(std::string_view qualifiedName) const {
    if (qualifiedName == "Ads.taps") return taps_;
    if (qualifiedName == "Ads.array") return nlohmann::ordered_json::array({12, 3});
    if (qualifiedName == "MyVar.flags") {
        return nlohmann::ordered_json::array({"true", "false", taps_ > 0 ? "true" : "false"});
    }
    return std::nullopt;
}

// The count goes up first, so that log, address, score and store all carry the new number: the
// first tap logs 1 and opens the address ending in /1.
void FixtureHost::onPlay() {
    ++taps_;
    services_.sound->play("click");
    services_.log->write("play: tapped " + std::to_string(taps_));
    services_.browser->open("https://example.org/play/" + std::to_string(taps_));
    auto root = runtime_->root();
    if (auto score = root->textField("score_txt")) score->setText(std::to_string(taps_));
    root->gotoAndStop("second");
    store_->set("taps", taps_);
    // Written at once rather than at shutdown, so the count survives a quit or restart that
    // follows directly.
    store_->write();
    // The move happens 500 ms after the tap: a script that waits 499 still sees "second", and one
    // more millisecond brings "third".
    root->delay(500, [root] { root->gotoAndStop("third"); });
}

void FixtureHost::onQuit() {
    services_.app->quit();
}

// Each call builds a new host, so state that must outlive a restart has to come from the services,
// as the tap count does through the store.
headless::HostFactory fixtureHostFactory() {
    return [](platform::PlatformServices& services) {
        return std::make_unique<FixtureHost>(services);
    };
}

}  // namespace driver_test
