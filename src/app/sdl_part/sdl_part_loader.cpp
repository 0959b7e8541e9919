#include "app/sdl_part/sdl_part_loader.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace app::sdl_part {
namespace {

// The module beside the program itself, wherever it was started from.
std::filesystem::path modulePath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(kFileName) : self.parent_path() / kFileName;
}

// A picture made by the module, which keeps the module loaded while it lives.
class LoadedPicture final : public headless::StagePicture {
  public:
    LoadedPicture(std::shared_ptr<const Loaded> module,
                  std::unique_ptr<headless::StagePicture> picture)
        : module_(std::move(module)), picture_(std::move(picture)) {}

    bool save(const rt::DrawList& list, const std::filesystem::path& png,
              std::string& error) override {
        return picture_->save(list, png, error);
    }

  private:
    std::shared_ptr<const Loaded> module_;
    std::unique_ptr<headless::StagePicture> picture_;  // goes first: its code is the module's
};

}  // namespace

Loaded::Loaded(void* handle, RunWindow* run, ProbeGl* probe, MakeStagePicture* make)
    : handle_(handle), runWindow_(run), probeGl_(probe), makeStagePicture_(make) {}

// SDL may leave threads and handlers behind after it quits, so the module is never unloaded
// from memory (RTLD_NODELETE); the handle still goes.
Loaded::~Loaded() {
    dlclose(handle_);
}

std::shared_ptr<Loaded> Loaded::load(std::string& error) {
    const std::filesystem::path path = modulePath();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        error = "cannot load " + path.string() + ": " + dlerror();
        return nullptr;
    }
    auto* runWindow = reinterpret_cast<RunWindow*>(dlsym(handle, kRunWindow));
    auto* probeGl = reinterpret_cast<ProbeGl*>(dlsym(handle, kProbeGl));
    auto* makeStagePicture = reinterpret_cast<MakeStagePicture*>(dlsym(handle, kMakeStagePicture));
    if (!runWindow || !probeGl || !makeStagePicture) {
        error = "cannot load " + path.string() + ": it lacks the game's entry points";
        dlclose(handle);
        return nullptr;
    }
    return std::shared_ptr<Loaded>(new Loaded(handle, runWindow, probeGl, makeStagePicture));
}

std::unique_ptr<headless::StagePicture> Loaded::makeStagePicture(
    const headless::ScreenshotFonts& fonts) const {
    std::unique_ptr<headless::StagePicture> picture;
    std::string error;
    if (!makeStagePicture_(fonts, picture, error)) throw std::runtime_error(error);
    return picture;
}

headless::StagePictureMaker loadedPictures() {
    return [](const headless::ScreenshotFonts& fonts) -> std::unique_ptr<headless::StagePicture> {
        std::string error;
        const std::shared_ptr<Loaded> module = Loaded::load(error);
        if (!module) throw std::runtime_error(error);
        return std::make_unique<LoadedPicture>(module, module->makeStagePicture(fonts));
    };
}

}  // namespace app::sdl_part
