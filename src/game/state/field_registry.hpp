// Named fields of the game state ("MyVar.NAME", "Ads.NAME"), read and written as JSON values.
// Scenario checks and the save record both go through it.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

using FieldValue = nlohmann::ordered_json;

struct Field {
    std::function<FieldValue()> get;
    // Assigns the value; false (and nothing changed) when its type or range does not fit.
    std::function<bool(const FieldValue&)> set;
};

class FieldRegistry {
  public:
    void add(std::string qualifiedName, Field field) {
        fields_[std::move(qualifiedName)] = std::move(field);
    }
    const Field* find(std::string_view qualifiedName) const {
        auto it = fields_.find(qualifiedName);
        return it == fields_.end() ? nullptr : &it->second;
    }
    std::optional<FieldValue> get(std::string_view qualifiedName) const {
        const Field* f = find(qualifiedName);
        if (!f) return std::nullopt;
        return f->get();
    }

  private:
    std::map<std::string, Field, std::less<>> fields_;
};

}  // namespace game
