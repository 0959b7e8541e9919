/*
 * Keeps one named JSON object in memory and mirrors it in a file. Opening a store loads the file
 * once; set changes memory alone, and write puts the whole record on the device through a
 * temporary file renamed over the old one, so a failed write leaves the earlier record in place.
 * Loading and writing apply the same size and depth limits. deviceValue and deviceEmpty read the
 * file afresh, so they show what was stored rather than what is in memory.
 */
#include "platform/key_value_store.hpp"

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>
#include <variant>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Whether arrays and objects in the JSON text nest deeper than `limit` (texts skipped). Up to
// the first fault of a damaged text this is the nesting the parser would build.
bool nestsDeeperThan(std::string_view text, int limit) {
    // With limit 2, [[1]] reaches depth 2 and passes, while [[[ stops at the third bracket.
    // Brackets inside a quoted text are not counted, and an escaped quote does not end the text.
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text) {
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The record in a file's text, or why there is none.
std::variant<Json, std::string> parseRecord(const std::string& text) {
    // Must come before the parse, so that size and nesting are bounded before any tree is built.
    if (auto fault = KeyValueStore::unparsableFault(text)) return *fault;
    try {
        Json parsed = Json::parse(text);
        // Texts such as [1] or 3 are valid JSON but have no keys to look up.
        if (!parsed.is_object()) return std::string("not a JSON object");
        return parsed;
    } catch (const Json::exception& e) {
        return std::string(e.what());
    }
}

// Leaves out dots and slashes, so a store name stays a single file name inside the folder and
// cannot run into the ".json." part of another store's temporary names.
bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// The temporary files of the store `name` are `<name>.json.<writer>.tmp`.
std::string tempPrefix(const std::string& name) {
    return name + ".json.";
}
constexpr std::string_view kTempSuffix = ".tmp";

// A name no other writer picks: 64 random bits.
std::string writerToken() {
    std::random_device device;
    const auto high = static_cast<unsigned long>(device());
    const auto low = static_cast<unsigned long>(device());
    // Two groups of 8 hex digits and the terminator take 17 of the 20 bytes; the masks hold each
    // group to 8 digits where unsigned long is wider than 32 bits.
    char token[20];
    std::snprintf(token, sizeof token, "%08lx%08lx", high & 0xffffffffUL, low & 0xffffffffUL);
    return token;
}

}  // namespace

std::optional<std::string> KeyValueStore::unparsableFault(std::string_view text) {
    if (text.size() > kMaxStoreFileBytes) {
        return "larger than " + std::to_string(kMaxStoreFileBytes) + " bytes";
    }
    if (nestsDeeperThan(text, kMaxDepth)) {
        return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    }
    return std::nullopt;
}

// For the store "save", "save.json.0123.tmp" matches, but "save.json" and "save2.json.0123.tmp" do
// not.
bool KeyValueStore::isTemporaryName(std::string_view entry, std::string_view storeName) {
    return entry.starts_with(tempPrefix(std::string(storeName))) && entry.ends_with(kTempSuffix);
}

bool KeyValueStore::isValidName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), isNameChar);
}

// Null means an invalid name only. A missing or damaged file still gives a store, one that starts
// empty.
std::unique_ptr<KeyValueStore> KeyValueStore::open(std::filesystem::path folder,
                                                   std::string_view name, DebugLog& log,
                                                   std::unique_ptr<FileOps> ops) {
    if (!isValidName(name)) {
        log.write("store: invalid store name \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto store =
        std::make_unique<KeyValueStore>(Key(), std::move(folder), name, log, std::move(ops));
    store->load();
    return store;
}

// file_ and tempFile_ are built from folder_ and name_, which must therefore be declared before
// them. The token is drawn once, so repeated writes by one store reuse the same temporary name.
KeyValueStore::KeyValueStore(Key, std::filesystem::path folder, std::string_view name,
                             DebugLog& log, std::unique_ptr<FileOps> ops)
    : folder_(std::move(folder)),
      name_(name),
      file_(folder_ / (name_ + ".json")),
      tempFile_(folder_ / (tempPrefix(name_) + writerToken() + std::string(kTempSuffix))),
      log_(log),
      ops_(std::move(ops)) {}

// Matches any writer's token, because a leftover from an earlier run carries a different one from
// this store's.
void KeyValueStore::removeTemporaries() {
    for (const std::string& entry : ops_->entryNames(folder_)) {
        if (isTemporaryName(entry, name_)) ops_->remove(folder_ / entry);
    }
}

void KeyValueStore::load() {
    // A write cut short leaves its temporary file; it is never read, so it goes.
    removeTemporaries();
    const FileRead got = ops_->readFile(file_);
    // No file is the normal state before the first write, so nothing is logged.
    if (got.status == FileRead::Status::Missing) return;
    std::string reason = got.error;
    if (got.status == FileRead::Status::Ok) {
        auto parsed = parseRecord(got.text);
        if (auto* record = std::get_if<Json>(&parsed)) {
            record_ = std::move(*record);
            return;
        }
        reason = std::get<std::string>(parsed);
    }
    // The bad file stays until a write or clear replaces it, so it can still be looked at.
    log_.write("store " + name_ + ": cannot read " + file_.string() + ": " + reason +
               "; starting empty");
}

// The pointer leads into record_, so a later set or clear can leave it dangling.
const nlohmann::ordered_json* KeyValueStore::read(std::string_view key) const {
    const auto it = record_.find(key);
    return it == record_.end() ? nullptr : &*it;
}

void KeyValueStore::set(std::string_view key, nlohmann::ordered_json value) {
    record_[std::string(key)] = std::move(value);
}

bool KeyValueStore::fail(std::string_view what, const std::filesystem::path& path,
                         std::error_code ec) {
    log_.write("store " + name_ + ": " + std::string(what) + " " + path.string() + ": " +
               ec.message());
    return false;
}

// Keeps the error code in writeError_ for failures of write; clear reports through fail and leaves
// writeError_ alone.
bool KeyValueStore::failWrite(std::string_view what, const std::filesystem::path& path,
                              std::error_code ec) {
    writeError_ = ec;
    return fail(what, path, ec);
}

bool KeyValueStore::write() {
    writeError_.clear();
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    const std::string text = record_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // A file that the next start would refuse is not written: the earlier one is worth more.
    if (unparsableFault(text)) {
        writeError_ = std::make_error_code(std::errc::file_too_large);
        log_.write("store " + name_ + ": the record is too large or too deeply nested to write " +
                   file_.string());
        return false;
    }
    if (auto ec = ops_->createFolder(folder_)) {
        return failWrite("cannot create folder", folder_, ec);
    }
    if (auto ec = ops_->writeFileSynced(tempFile_, text)) {
        ops_->remove(tempFile_);
        return failWrite("cannot write", tempFile_, ec);
    }
    // Both names lie in the same folder, which lets the rename swap the files in one step.
    if (auto ec = ops_->replace(tempFile_, file_)) {
        ops_->remove(tempFile_);
        return failWrite("cannot replace", file_, ec);
    }
    // The new record is already under its final name here, so false means only that the rename may
    // not survive a power loss.
    if (auto ec = ops_->syncFolder(folder_)) return failWrite("cannot sync folder", folder_, ec);
    return true;
}

// Memory is emptied first and stays empty even if removing the file then fails.
bool KeyValueStore::clear() {
    record_ = Json::object();
    removeTemporaries();
    if (auto ec = ops_->remove(file_)) return fail("cannot remove", file_, ec);
    // A folder that does not exist holds no removal to make durable, so that error counts as
    // success.
    if (auto ec = ops_->syncFolder(folder_); ec && ec != std::errc::no_such_file_or_directory) {
        return fail("cannot sync folder", folder_, ec);
    }
    return true;
}

// Returns a copy of the stored value. A key stored as JSON null gives a value holding null, while
// a missing key or an unreadable file gives nullopt.
std::optional<nlohmann::ordered_json> KeyValueStore::deviceValue(std::string_view key) const {
    const FileRead got = ops_->readFile(file_);
    if (got.status != FileRead::Status::Ok) return std::nullopt;
    auto parsed = parseRecord(got.text);
    const auto* record = std::get_if<Json>(&parsed);
    if (record == nullptr) return std::nullopt;
    const auto it = record->find(key);
    if (it == record->end()) return std::nullopt;
    return *it;
}

// An unreadable or damaged file counts as empty, in line with load, which starts empty from such a
// file.
bool KeyValueStore::deviceEmpty() const {
    const FileRead got = ops_->readFile(file_);
    if (got.status != FileRead::Status::Ok) return true;
    auto parsed = parseRecord(got.text);
    const auto* record = std::get_if<Json>(&parsed);
    return record == nullptr || record->empty();
}

}  // namespace platform
