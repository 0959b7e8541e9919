// Loads and validates the authored content: every *.json file of a folder.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/symbol.hpp"

namespace rt {

// A fault in a content file, naming the file, the symbol and the field.
class ContentError : public std::runtime_error {
  public:
    ContentError(std::string file, std::string symbol, std::string field, const std::string& why);
    const std::string& file() const { return file_; }
    const std::string& symbol() const { return symbol_; }
    const std::string& field() const { return field_; }

  private:
    std::string file_, symbol_, field_;
};

// The deepest that symbols may be placed in each other, and the most instances one symbol may
// make with everything placed in it. The game's content goes 7 deep and its root makes about
// 1,500; these leave ample room and keep a broken file from overflowing the stack or filling
// memory at start.
inline constexpr int kDeepestNesting = 64;
inline constexpr long long kMostInstances = 100'000;

// All symbols of all *.json files in `folder` (in name order); throws ContentError on the
// first fault, so nothing runs on half-loaded content.
SymbolLibrary loadContentFolder(const std::filesystem::path& folder);
// One document's symbols added to `library`; `file` names it in messages.
void loadContentText(const std::string& text, const std::string& file, SymbolLibrary& library);
// Resolves every child's symbol and checks that no symbol contains itself, nests deeper than
// kDeepestNesting or makes more than kMostInstances; call once all files are in.
void linkContent(SymbolLibrary& library);

}  // namespace rt
