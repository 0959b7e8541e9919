/*
 * Reads and writes the window's settings as JSON. Reading gives either one fully validated value
 * or the defaults, not a mixture: the parsing helpers throw at the first bad value, and
 * readWindowSettings turns that into a log line. Writing goes through a temporary file and stops
 * at the first step that fails.
 */
#include "app/window/window_settings.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace app {
namespace {

using nlohmann::json;

// Takes the value as long long before the range test, so that 4294967496 is refused instead of
// wrapping to 200 in an int. A number written as 800.0 is refused too, as JSON keeps it as a
// floating-point value.
int side(const json& j, const char* key) {
    const json& v = j.at(key);
    if (!v.is_number_integer())
        throw std::invalid_argument(std::string(key) + " is not a whole number");
    const auto n = v.get<long long>();
    if (n < WindowSettings::kMinSide || n > WindowSettings::kMaxSide) {
        throw std::invalid_argument(std::string(key) + " is out of range");
    }
    return static_cast<int>(n);
}

std::string text(const json& j, const char* key) {
    const json& v = j.at(key);
    if (!v.is_string()) throw std::invalid_argument(std::string(key) + " is not a text");
    return v.get<std::string>();
}

// at() throws when a key is missing, so width, height and fullscreen are required. Keys not read
// here are ignored.
WindowSettings parse(const std::string& contents) {
    const json j = json::parse(contents);
    if (!j.is_object()) throw std::invalid_argument("not an object");
    WindowSettings s;
    s.width = side(j, "width");
    s.height = side(j, "height");
    const json& fullscreen = j.at("fullscreen");
    if (!fullscreen.is_boolean()) throw std::invalid_argument("fullscreen is not true or false");
    s.fullscreen = fullscreen.get<bool>();
    // May be absent, which leaves glProbe empty; but when it is there in the wrong shape, the
    // whole file is refused.
    if (auto it = j.find("glProbe"); it != j.end()) {
        if (!it->is_object()) throw std::invalid_argument("glProbe is not an object");
        s.glProbe = WindowSettings::GlProbe{text(*it, "videoDriver"), text(*it, "renderer")};
    }
    return s;
}

}  // namespace

WindowSettings readWindowSettings(platform::FileOps& files, const std::filesystem::path& file,
                                  platform::DebugLog& log) {
    const platform::FileRead read = files.readFile(file);
    // A missing file gives the defaults without a log line.
    if (read.status == platform::FileRead::Status::Missing) return {};
    std::string why;
    if (read.status == platform::FileRead::Status::Failed) {
        why = read.error;
    } else if (read.text.size() > kMaxWindowSettingsBytes) {
        why = "larger than " + std::to_string(kMaxWindowSettingsBytes) + " bytes";
    } else {
        try {
            return parse(read.text);
        } catch (const std::exception& e) {  // a parse error, a missing key or a bad value
            why = e.what();
        }
    }
    log.write("window settings ignored (" + file.string() + "): " + why);
    return {};
}

void writeWindowSettings(platform::FileOps& files, const std::filesystem::path& file,
                         const WindowSettings& settings, platform::DebugLog& log) {
    json j = {{"width", settings.width},
              {"height", settings.height},
              {"fullscreen", settings.fullscreen}};
    if (settings.glProbe) {
        j["glProbe"] = {{"videoDriver", settings.glProbe->videoDriver},
                        {"renderer", settings.glProbe->renderer}};
    }
    const std::filesystem::path temporary = file.string() + ".tmp";
    // Each step runs only when the one before it gave no error, so a failed write does not get as
    // far as replacing the earlier file.
    std::error_code ec = files.createFolder(file.parent_path());
    if (!ec) ec = files.writeFileSynced(temporary, j.dump(2) + "\n");
    if (!ec) ec = files.replace(temporary, file);
    if (ec) log.write("window settings not written (" + file.string() + "): " + ec.message());
}

}  // namespace app
