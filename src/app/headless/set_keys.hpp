// The keys a `set KEY VALUE` line may name. The platform's own keys are built in; the outside
// services add theirs, and any other key is a parse error.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace headless {

struct SetContext;  // what a key changes: the services, the store folder (set_context.hpp)

class SetKeyTable {
  public:
    // Why the value does not fit the key; nothing when it does.
    using Check = std::function<std::optional<std::string>(std::string_view value)>;
    using Apply = std::function<void(SetContext&, std::string_view value)>;

    struct Key {
        Check check;
        Apply apply;
        bool beforeStartOnly = false;  // a parse error after the first other command
    };

    void add(std::string name, Key key) { keys_[std::move(name)] = std::move(key); }
    const Key* find(std::string_view name) const {
        auto it = keys_.find(name);
        return it == keys_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, Key, std::less<>> keys_;
};

// A check for a key whose value is one of `choices`.
SetKeyTable::Check oneOf(std::initializer_list<std::string_view> choices);

}  // namespace headless
