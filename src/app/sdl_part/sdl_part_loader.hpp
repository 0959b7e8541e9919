// Loads the game's SDL part (sdl_part.hpp) from beside the running program.
#pragma once

#include <memory>
#include <string>

#include "app/headless/stage_screenshot.hpp"
#include "app/sdl_part/sdl_part.hpp"

namespace app::sdl_part {

class Loaded {
  public:
    // The module loaded, or nothing with `error` naming the file and why it would not load.
    static std::shared_ptr<Loaded> load(std::string& error);
    ~Loaded();
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;

    int runWindow(const WindowOptions& options) const { return runWindow_(options); }
    int probeGl() const { return probeGl_(); }
    // Makes the pictures there; throws std::runtime_error saying why it cannot.
    std::unique_ptr<headless::StagePicture> makeStagePicture(
        const headless::ScreenshotFonts& fonts) const;

  private:
    Loaded(void* handle, RunWindow* run, ProbeGl* probe, MakeStagePicture* make);
    void* handle_;
    RunWindow* runWindow_;
    ProbeGl* probeGl_;
    MakeStagePicture* makeStagePicture_;
};

// Screenshots drawn by the SDL part, loaded at the first one.
headless::StagePictureMaker loadedPictures();

}  // namespace app::sdl_part
