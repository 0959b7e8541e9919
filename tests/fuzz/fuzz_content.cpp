// Fuzzes the content loader with one content file: it loads and links, or names the fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/content_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rt::SymbolLibrary library;
    try {
        rt::loadContentText(text, "fuzz.json", library);
        rt::linkContent(library);
    } catch (const rt::ContentError& e) {
        if (e.file() != "fuzz.json") std::abort();
    }
    return 0;
}
