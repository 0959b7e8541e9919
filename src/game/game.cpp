/*
 * Puts the game together: the constructor registers the fields, sounds and clip classes and builds
 * the runtime, and start() then makes the root clip. The root clip's factory and the log callback
 * capture `this`, so a Game must stay at one address for its whole life.
 */
#include "game/game.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "game/clip_classes.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/content_loader.hpp"

namespace game {
namespace {

// The sound effects by their registered names, and their files in the sounds folder.
constexpr std::pair<std::string_view, std::string_view> kSounds[] = {
    {"Button", "button.wav"},
    {"numtext", "numtext.wav"},
    {"Refused", "refused.wav"},
};

}  // namespace

Game::Game(platform::PlatformServices& services, const GamePaths& paths)
    : Game(services, paths, rt::loadContentFolder(paths.content)) {}

Game::Game(platform::PlatformServices& services, const GamePaths& paths, rt::SymbolLibrary library)
    : services_(services) {
    registerMyVarFields(fields_, state_);
    for (const auto& [name, file] : kSounds) {
        services_.sound->registerSound(std::string(name), paths.assets / "sounds" / file);
    }

    rt::ClassRegistry classes;
    // Runs when the runtime makes the root clip, which is after the registration below. The other
    // classes are therefore handed the link root_, not the clip, and it is bound here before the
    // runtime gets the clip.
    classes.add(
        "Ads",
        [this](rt::Runtime& runtime, const rt::Symbol& symbol) {
            auto root = std::make_shared<Ads>(runtime, symbol, services_, fields_, state_);
            root_.bind(*root);
            return root;
        },
        rt::FirstFrame::Waits);
    // Must come before the runtime is built: it reads `library` and fills `classes`, and both are
    // moved away there.
    registerClipClasses(classes, library, state_, root_);
    runtime_ = std::make_unique<rt::Runtime>(
        std::move(library), std::move(classes),
        [this](std::string_view line) { services_.log->write(line); });
}

// runtime_ is the last member declared and so the first destroyed, while the state, fields and
// root link handed to the clips still exist.
Game::~Game() = default;

void Game::start() {
    runtime_->start("Ads");
}

}  // namespace game
