// er_kill_test: a game saving over and over is killed at random moments. After every kill the
// store holds no record (before the first save), the last record the game finished writing,
// or the one it was writing; the game accepts it, and no temporary file survives its opening.
//   er_kill_test [--kills N] [--seed S] [--content DIR] [--assets DIR]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "app/headless/game_host.hpp"
#include "app/headless/scenario_runner.hpp"
#include "app/headless/scenario_set_keys.hpp"
#include "app/headless/script_parser.hpp"
#include "game/state/save_record.hpp"
#include "platform/key_value_store.hpp"
#include "platform/temp_folder.hpp"

namespace {

// How long after the first save begins the game is killed, at most.
constexpr int kMaxKillDelayUs = 40000;

struct Options {
    long kills = 100;
    unsigned long seed = 1;
    game::GamePaths paths{ER_DEFAULT_CONTENT_DIR, ER_DEFAULT_ASSETS_DIR};
};

// What the saving game reports on its pipe: "S t" before the save of clock value t, "D t" once
// it is on the device.
struct Reports {
    std::optional<long> saving;
    std::optional<long> done;
    std::string pending;

    void take(std::string_view bytes) {
        pending.append(bytes);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            const long t = std::stol(line.substr(2));
            (line[0] == 'S' ? saving : done) = t;
        }
    }
};

void report(int fd, char kind, long t) {
    const std::string line = std::string(1, kind) + " " + std::to_string(t) + "\n";
    if (::write(fd, line.data(), line.size()) < 0) ::_exit(4);
}

// The child: starts the game on the store, continues the saved game if there is one (or
// starts a new one), then plays a second at a time and sends the game to the background,
// which saves it. Never returns.
[[noreturn]] void saveForEver(const Options& options, const std::filesystem::path& folder,
                              bool hasRecord, int fd) {
    const headless::SetKeyTable setKeys = headless::scenarioSetKeys();
    std::ostringstream out, err;
    headless::RunnerSettings settings;
    settings.storeFolder = folder;
    settings.storeName = headless::gameStoreName();
    headless::ScenarioRunner runner(std::move(settings), headless::gameHostFactory(options.paths),
                                    setKeys, out, err);
    auto run = [&](const std::string& line) {
        for (const headless::Command& c : headless::parseScript(line, "kill", setKeys).commands) {
            runner.runCommand(c);
        }
    };
    try {
        run("wait 10000\n");
        if (hasRecord) {
            run("expect loadbtn.frame == 2\ntap loadbtn\nexpect root.label != \"playpage\"\n");
        } else {
            run("tap play_btn\ntap next_btns\n");
        }
        for (;;) {
            run("activate\nwait 1000\n");
            const long t = runner.host()->field("Ads.timerunss")->get<long>();
            report(fd, 'S', t);
            run("deactivate\n");
            report(fd, 'D', t);
        }
    } catch (const std::exception& e) {
        std::cerr << "kill test: the saving game failed: " << e.what() << std::endl;
        ::_exit(3);
    }
}

// Why the store is not as it should be after a kill; nothing when it is.
std::optional<std::string> checkStore(const std::filesystem::path& folder, const Reports& reports,
                                      std::optional<long>& onDevice, bool& leftTemp) {
    const auto temporaries = [&folder] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (platform::KeyValueStore::isTemporaryName(name, game::kStoreName)) ++count;
        }
        return count;
    };
    leftTemp = temporaries() > 0;
    platform::DebugLog log(false);
    const auto store = platform::KeyValueStore::open(folder, game::kStoreName, log);
    if (temporaries() > 0) return "a temporary file stays after the store opened";
    if (!log.lines().empty()) return "the store cannot be read: " + log.lines().front();
    if (store->empty()) {
        if (onDevice || reports.done) return "the record is gone";
        return std::nullopt;
    }
    if (auto fault = game::SaveRecord::fault(*store)) return "the game refuses it: " + *fault;
    const long t = store->read("timerunss")->get<long>();
    // Before this game finished a save, the previous record still counts as the last one.
    const std::optional<long> last = reports.done ? reports.done : onDevice;
    if (t != last && t != reports.saving) {
        return "it holds the clock value " + std::to_string(t) + ", neither the last save (" +
               (last ? std::to_string(*last) : "none") + ") nor the one under way (" +
               (reports.saving ? std::to_string(*reports.saving) : "none") + ")";
    }
    onDevice = t;
    return std::nullopt;
}

int usage(const std::string& why) {
    std::cerr << "er_kill_test: " << why
              << "\nusage: er_kill_test [--kills N] [--seed S] [--content DIR] [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage(std::string(arg) + " needs a value");
        const std::string value = argv[++i];
        if (arg == "--kills") {
            options.kills = std::stol(value);
        } else if (arg == "--seed") {
            options.seed = std::stoul(value);
        } else if (arg == "--content") {
            options.paths.content = value;
        } else if (arg == "--assets") {
            options.paths.assets = value;
        } else {
            return usage("unknown option " + std::string(arg));
        }
    }

    platform::TempFolder folder("kill-test-");
    std::mt19937 rng(options.seed);
    std::optional<long> onDevice;
    long leftTemp = 0;
    for (long kill = 1; kill <= options.kills; ++kill) {
        int fds[2];
        if (::pipe(fds) != 0) return usage("no pipe");
        std::cout.flush();
        const pid_t child = ::fork();
        if (child < 0) return usage("cannot fork");
        if (child == 0) {
            ::close(fds[0]);
            saveForEver(options, folder.path(), onDevice.has_value(), fds[1]);
        }
        ::close(fds[1]);

        // Kill at a random moment once the first save has begun.
        Reports reports;
        char buffer[256];
        const auto delay =
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, kMaxKillDelayUs)(rng));
        std::optional<std::chrono::steady_clock::time_point> killAt;
        bool exited = false;
        while (!killAt || std::chrono::steady_clock::now() < *killAt) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                exited = true;  // the child closed the pipe: it ended by itself
                break;
            }
            if (n > 0) reports.take({buffer, static_cast<std::size_t>(n)});
            if (!killAt && reports.saving) {
                killAt = std::chrono::steady_clock::now() + delay;
                ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
            }
            if (killAt) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::fcntl(fds[0], F_SETFL, 0);
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
            reports.take({buffer, static_cast<std::size_t>(n)});
        }
        ::close(fds[0]);
        if (exited && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            std::cout << "kill test: FAILED at kill " << kill << ": the saving game ended by itself"
                      << std::endl;
            return 1;
        }

        bool temp = false;
        if (auto why = checkStore(folder.path(), reports, onDevice, temp)) {
            std::cout << "kill test: FAILED at kill " << kill << ": " << *why << std::endl;
            return 1;
        }
        leftTemp += temp ? 1 : 0;
    }
    std::cout << "kill test: PASSED " << options.kills << " kills; " << leftTemp
              << " left a temporary file, removed when the store opened; every record was "
                 "complete and accepted (last clock value "
              << (onDevice ? std::to_string(*onDevice) : "none") << ")" << std::endl;
    return 0;
}
