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

// All symbols of all *.json files in `folder` (in name order); throws ContentError on the
// first fault, so nothing runs on half-loaded content.
SymbolLibrary loadContentFolder(const std::filesystem::path& folder);
// One document's symbols added to `library`; `file` names it in messages.
void loadContentText(const std::string& text, const std::string& file, SymbolLibrary& library);
// Resolves every child's symbol; call once all files are in.
void linkContent(SymbolLibrary& library);

}  // namespace rt
