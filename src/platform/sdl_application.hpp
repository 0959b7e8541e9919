// The application on SDL: keep-awake is the screen saver switch; quit sets a flag the window
// loop reads.
#pragma once

#include "platform/application.hpp"

namespace platform {

class SdlApplication final : public Application {
  public:
    std::string architecture() const override { return machineArchitecture(); }
    // Needs SDL's video subsystem to take effect; before that only the wish is kept.
    void setKeepAwake(bool on) override;
    bool keepAwake() const override { return keepAwake_; }
    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }

  private:
    bool keepAwake_ = false;
    bool quitRequested_ = false;
};

}  // namespace platform
