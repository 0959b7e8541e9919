#include "app/headless/store_probe.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/headless/action_error.hpp"
#include "platform/file_ops.hpp"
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
// A fixture may be larger than the store reads, to show that the store refuses it.
constexpr std::size_t kLargestFixtureBytes = 4 * platform::kMaxStoreFileBytes;

// A fixture file read as the store reads its record: a regular file, never blocking.
std::string fixtureText(const std::filesystem::path& record) {
    platform::FileRead got = platform::readRegularFile(record, kLargestFixtureBytes);
    if (got.status == platform::FileRead::Status::Missing) {
        throw ActionError("cannot read the record " + record.string() + ": it is not there");
    }
    if (got.status == platform::FileRead::Status::Failed) {
        throw ActionError("cannot read the record " + record.string() + ": " + got.error);
    }
    return std::move(got.text);
}

// A fixture record may name a base record under "$base" and hold only the keys that differ:
// the base's keys in their order, each replaced where the fixture has it, then the fixture's
// new keys. Anything else (a damaged record among them) is put in the store as it is; one the
// store refuses unparsed is not parsed here either.
std::optional<nlohmann::ordered_json> withBase(const std::filesystem::path& record,
                                               const std::string& text, int depth) {
    if (platform::KeyValueStore::unparsableFault(text)) return std::nullopt;
    auto fixture = nlohmann::ordered_json::parse(text, nullptr, false);
    if (fixture.is_discarded() || !fixture.is_object() || !fixture.contains(kBaseKey)) {
        return std::nullopt;
    }
    if (!fixture[kBaseKey].is_string() || depth >= kDeepestBase) {
        throw ActionError(record.string() + ": \"$base\" must name a record, a few levels deep");
    }
    const auto basePath = record.parent_path() / fixture[kBaseKey].get<std::string>();
    const std::string baseText = fixtureText(basePath);
    auto merged = withBase(basePath, baseText, depth + 1);
    if (!merged) {
        merged = nlohmann::ordered_json::parse(baseText, nullptr, false);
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
    const std::string text = fixtureText(record);
    const auto merged = withBase(record, text, 0);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << (merged ? merged->dump(2) : text);
    out.close();
    if (!out) throw ActionError("cannot put " + record.string() + " in the store");
}

}  // namespace headless
