// The root clip of one game, for the clip factories of that game. The runtime makes the root
// before any other clip, and the game binds it here as it is made, so every clip a factory
// builds is handed the root it belongs to.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/class_registry.hpp"

namespace game {

class Ads;

class RootLink {
  public:
    void bind(Ads& root) { root_ = &root; }
    // Throws std::logic_error before the root is made.
    Ads& root() const {
        if (!root_) throw std::logic_error("the root clip is not made yet");
        return *root_;
    }

  private:
    Ads* root_ = nullptr;
};

// Registers clip class T, built as T(runtime, symbol, root, args...) with the root `link` binds.
template <class T, class... Args>
void addRootedClip(rt::ClassRegistry& classes, std::string className, const RootLink& link,
                   rt::FirstFrame firstFrame, Args&... args) {
    classes.add(
        std::move(className),
        [&link, &args...](rt::Runtime& runtime, const rt::Symbol& symbol) {
            return std::make_shared<T>(runtime, symbol, link.root(), args...);
        },
        firstFrame);
}

}  // namespace game
