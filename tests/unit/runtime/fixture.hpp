// A runtime built from a few lines of content, with scripts recorded in a journal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/content_loader.hpp"
#include "runtime/runtime.hpp"

namespace rt_test {

inline rt::SymbolLibrary libraryFrom(const std::string& json) {
    rt::SymbolLibrary library;
    rt::loadContentText(json, "fixture.json", library);
    rt::linkContent(library);
    return library;
}

struct Journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
};

}  // namespace rt_test
