/*
 * Draws a draw list into an in-memory surface and writes the result as a PNG. The canvas builds
 * surface, renderer and drawer in that order, each resting on the one before. Saving encodes the
 * whole picture into a string first and only then opens the file, so an encoding failure leaves an
 * existing file untouched. Constructor failures are thrown, while saving reports through a bool
 * and an optional message; the one-call helper turns exceptions into the latter form.
 */
#include "app/render/screenshot.hpp"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace render {
namespace {

// An SDL stream that appends whatever is written to it to a text in memory.
SDL_RWops* memorySink(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Borrowed, not owned: the string must outlive the stream, and closing the stream frees only
    // the SDL_RWops.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Write-only and append-only: seeking reports failure and reading reports no data.
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not bytes; appending size * count bytes means
        // all of them were.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes all of `bytes` to `file`; a full disk or any other write fault is an error, which a
// stream that buffers and never checks its close would not report.
std::string writeAll(const std::filesystem::path& file, const std::string& bytes) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.string().c_str(), "wb"));
    if (!out) return std::generic_category().message(errno);
    // The message is built from errno before `out` is destroyed, since the closer's fclose could
    // change it.
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() ||
        std::fflush(out.get()) != 0) {
        return std::generic_category().message(errno);
    }
    // Released first because the stream may not be closed again even when fclose fails. Buffered
    // data may reach the file only here, so the result counts; an empty string means success.
    if (std::fclose(out.release()) != 0) return std::generic_category().message(errno);
    return {};
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(const std::filesystem::path& fontRegular,
                               const std::filesystem::path& fontBold, int width, int height) {
    // On a little-endian machine this is the format canBlendInto accepts.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface_) throw std::runtime_error(std::string("cannot make surface: ") + SDL_GetError());
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        throw std::runtime_error(std::string("cannot make software renderer: ") + SDL_GetError());
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_.get(), fontRegular, fontBold,
                                            TextCache::Limits{}, surface_.get());
}

void SoftwareCanvas::draw(const rt::DrawList& list, rt::Color background) {
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_.get());
    // Each axis has its own scale, so a 1600 x 500 surface gives 2 and 1 and the stage is
    // stretched rather than letterboxed.
    drawer_->render(list, static_cast<double>(surface_->w) / kStageWidthPx,
                    static_cast<double>(surface_->h) / kStageHeightPx);
    // SDL may queue drawing commands; the flush carries them out, so that savePng, which reads the
    // surface directly, sees the finished picture.
    SDL_RenderFlush(renderer_.get());
}

bool SoftwareCanvas::savePng(const std::filesystem::path& png, std::string* error) const {
    std::string bytes;
    SDL_RWops* sink = memorySink(bytes);
    // The final 1 hands the stream over to be closed by the call, so it isn't closed here.
    if (!sink || IMG_SavePNG_RW(surface_.get(), sink, 1) != 0) {
        if (error) *error = "cannot encode " + png.string() + ": " + IMG_GetError();
        return false;
    }
    if (const std::string why = writeAll(png, bytes); !why.empty()) {
        if (error) *error = "cannot write " + png.string() + ": " + why;
        return false;
    }
    return true;
}

bool saveScreenshot(const rt::DrawList& list, const std::filesystem::path& png,
                    const std::filesystem::path& fontRegular, const std::filesystem::path& fontBold,
                    std::string* error) {
    try {
        SoftwareCanvas canvas(fontRegular, fontBold);
        canvas.draw(list);
        return canvas.savePng(png, error);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace render
