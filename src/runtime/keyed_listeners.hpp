// Handlers kept under keys, each key at most once, called in the order they were added.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

template <typename... Args>
class KeyedListeners {
  public:
    using Listener = std::function<void(Args...)>;

    // Adding a key that is already there changes nothing.
    void add(std::string key, Listener listener) {
        if (has(key)) return;
        entries_.push_back({std::move(key), std::move(listener)});
    }
    void remove(std::string_view key) {
        std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
    }
    bool has(std::string_view key) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.key == key; });
    }
    // Calls every listener present when the call begins and still present when its turn
    // comes: a listener may add or remove others, or itself.
    void notify(Args... args) const {
        const auto entries = entries_;
        for (const auto& e : entries) {
            if (has(e.key)) e.listener(args...);
        }
    }

  private:
    struct Entry {
        std::string key;
        Listener listener;
    };
    std::vector<Entry> entries_;
};

}  // namespace rt
