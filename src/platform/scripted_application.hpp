// The application for headless runs: the architecture is whatever the script says (this
// machine's by default); keep-awake and quit are only recorded.
#pragma once

#include <string>
#include <utility>

#include "platform/application.hpp"

namespace platform {

class ScriptedApplication final : public Application {
  public:
    std::string architecture() const override { return architecture_; }
    void setKeepAwake(bool on) override { keepAwake_ = on; }
    bool keepAwake() const override { return keepAwake_; }
    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }

    void setArchitecture(std::string architecture) { architecture_ = std::move(architecture); }

  private:
    std::string architecture_ = machineArchitecture();
    bool keepAwake_ = false;
    bool quitRequested_ = false;
};

}  // namespace platform
