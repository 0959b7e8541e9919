// Fuzzes the key-value store with the bytes of its file. Whatever it loads it writes so that
// it loads again the same, and a temporary file left beside it is gone once it has opened.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "memory_file_ops.hpp"
#include "platform/key_value_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = "/store/Fuzz.json";
    std::map<std::string, std::string> files;
    files[file] = std::string(reinterpret_cast<const char*>(data), size);
    files[file + ".tmp"] = "left by a cut-short write";
    platform::DebugLog log(false);
    auto store = fuzz::openMemoryStore(files, "Fuzz", log);
    if (files.count(file + ".tmp")) std::abort();
    if (store->empty()) return 0;

    store->set("added", nlohmann::ordered_json::array({1, "two"}));
    if (!store->write()) return 0;  // too large or too deep to be read again: not written
    const std::string written = files[file];
    auto again = fuzz::openMemoryStore(files, "Fuzz", log);
    if (again->empty() || !again->write() || files[file] != written) std::abort();
    return 0;
}
