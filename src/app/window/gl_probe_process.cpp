#include "app/window/gl_probe_process.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <iostream>

#include "app/window/renderer_choice.hpp"
#include "app/window/window_options.hpp"

extern char** environ;

namespace app {
namespace {

constexpr std::size_t kMaxAnswerBytes = 1024;  // a renderer's name is a line

// A file descriptor, closed when it goes.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
};

// The file actions of a spawn, destroyed when they go.
class SpawnActions {
  public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_{};
};

// Whether the child ended on its own with status 0.
bool endedWell(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::string> probeGlInOwnProcess(const std::filesystem::path& program) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    Descriptor readEnd(ends[0]), writeEnd(ends[1]);
    SpawnActions actions;
    // dup2 leaves the child's standard output open across exec, the pipe's own ends close.
    if (posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO) != 0) {
        return std::nullopt;
    }
    std::string path = program.string();
    std::string option = kProbeGlOption;
    char* argv[] = {path.data(), option.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), actions.get(), nullptr, argv, environ) != 0) {
        return std::nullopt;
    }
    writeEnd.reset();  // so that reading ends when the child does
    std::string answer;
    char buffer[256];
    while (answer.size() <= kMaxAnswerBytes) {
        const ssize_t n = read(readEnd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    readEnd.reset();  // a child still writing gets SIGPIPE rather than waiting for ever
    const bool ended = endedWell(child);
    if (!ended || answer.size() > kMaxAnswerBytes) return std::nullopt;
    const std::size_t lineEnd = answer.find('\n');
    if (lineEnd == std::string::npos) return std::nullopt;  // cut short
    answer.resize(lineEnd);
    return answer;
}

int printGlRenderer() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "escape-room: cannot start SDL's video: " << SDL_GetError() << "\n";
        return 1;
    }
    const std::string name = probeGlRenderer();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::cout << name << "\n" << std::flush;
    return 0;
}

}  // namespace app
