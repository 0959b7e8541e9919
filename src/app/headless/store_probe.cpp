#include "app/headless/store_probe.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "app/headless/action_error.hpp"
#include "platform/key_value_store.hpp"

namespace headless {
namespace {

bool isStoreFile(const std::filesystem::path& file) {
    return file.extension() == ".json" &&
           platform::KeyValueStore::isValidName(file.stem().string());
}

}  // namespace

StoreProbe::StoreProbe(std::filesystem::path folder, std::string storeName)
    : folder_(std::move(folder)), storeName_(std::move(storeName)) {}

std::filesystem::path StoreProbe::storeFile() const {
    if (storeName_.empty()) throw ActionError("the name of the local store is not known");
    return folder_ / (storeName_ + ".json");
}

std::optional<std::filesystem::path> StoreProbe::findFile() const {
    if (!storeName_.empty()) return storeFile();
    std::optional<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file() || !isStoreFile(entry.path())) continue;
        if (found) throw ActionError("more than one store file in " + folder_.string());
        found = entry.path();
    }
    return found;
}

bool StoreProbe::empty() const {
    const auto file = findFile();
    if (!file) return true;
    // A quiet log of its own: reading for a check must not add lines to the game's log.
    platform::DebugLog quiet(false);
    const auto store = platform::KeyValueStore::open(folder_, file->stem().string(), quiet);
    return !store || store->deviceEmpty();
}

std::optional<Value> StoreProbe::value(std::string_view key) const {
    const auto file = findFile();
    if (!file) return std::nullopt;
    platform::DebugLog quiet(false);
    const auto store = platform::KeyValueStore::open(folder_, file->stem().string(), quiet);
    if (!store) return std::nullopt;
    return store->deviceValue(key);
}

namespace {

constexpr const char* kBaseKey = "$base";
constexpr int kDeepestBase = 4;

// A fixture record may name a base record under "$base" and hold only the keys that differ:
// the base's keys in their order, each replaced where the fixture has it, then the fixture's
// new keys. Anything else (a damaged record among them) is put in the store as it is; one the
// store refuses unparsed is not parsed here either.
std::optional<nlohmann::ordered_json> withBase(const std::filesystem::path& record, int depth) {
    std::ifstream in(record, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = std::move(buffer).str();
    if (platform::KeyValueStore::unparsableFault(text)) return std::nullopt;
    auto fixture = nlohmann::ordered_json::parse(text, nullptr, false);
    if (fixture.is_discarded() || !fixture.is_object() || !fixture.contains(kBaseKey)) {
        return std::nullopt;
    }
    if (!fixture[kBaseKey].is_string() || depth >= kDeepestBase) {
        throw ActionError(record.string() + ": \"$base\" must name a record, a few levels deep");
    }
    const auto basePath = record.parent_path() / fixture[kBaseKey].get<std::string>();
    auto merged = withBase(basePath, depth + 1);
    if (!merged) {
        std::ifstream baseIn(basePath, std::ios::binary);
        merged = nlohmann::ordered_json::parse(baseIn, nullptr, false);
        if (merged->is_discarded() || !merged->is_object()) {
            throw ActionError("cannot read the base record " + basePath.string());
        }
    }
    for (const auto& [key, value] : fixture.items()) {
        if (key != kBaseKey) (*merged)[key] = value;
    }
    return merged;
}

}  // namespace

void StoreProbe::seed(const std::filesystem::path& record) const {
    const std::filesystem::path target = storeFile();
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (const auto merged = withBase(record, 0)) {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << merged->dump(2);
        if (!out) throw ActionError("cannot put " + record.string() + " in the store");
        return;
    }
    std::filesystem::copy_file(record, target, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec) {
        throw ActionError("cannot put " + record.string() + " in the store: " + ec.message());
    }
}

}  // namespace headless
