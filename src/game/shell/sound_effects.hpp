// The sound effects by their registered names ("Button", "numtext", ...), silent while the
// pause menu's sound switch has them off.
#pragma once

#include <string_view>

#include "game/state/root_fields.hpp"
#include "platform/services.hpp"

namespace game {

class SoundEffects {
  public:
    SoundEffects(platform::PlatformServices& services, const SoundFields& fields)
        : services_(services), fields_(fields) {}

    void play(std::string_view name) const {
        if (!fields_.ef_mut) services_.sound->play(name);
    }

  private:
    platform::PlatformServices& services_;
    const SoundFields& fields_;
};

}  // namespace game
