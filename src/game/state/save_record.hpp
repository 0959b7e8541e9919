// The save record: the saved fields of MyVar and of the root clip under keys of their own names,
// in the local store "Zanthrop". Root clip fields are reached through the field registry
// ("Ads.<name>"), MyVar fields through their table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/field_registry.hpp"
#include "game/state/my_var.hpp"
#include "platform/key_value_store.hpp"

namespace game {

inline constexpr std::string_view kStoreName = "Zanthrop";

struct LoadResult {
    bool loaded = false;
    std::string reason;  // why the record was refused, naming the key; empty when loaded

    explicit operator bool() const { return loaded; }
};

class SaveRecord {
  public:
    // The keys in the order a save writes them: the root clip's, then MyVar's.
    static const std::vector<std::string_view>& keys();

    // Sets every key from its field, in order, then writes the store to the device; the
    // write's outcome. A store that does not hold a whole record yet (say, only the
    // `lastFrame` of a scene frame) is cleared first, so the record's keys come in order.
    static bool save(platform::KeyValueStore& store, const FieldRegistry& fields,
                     const MyVar& state);

    // Checks the whole record first and only then assigns every field; a refused record
    // changes nothing. `arr` goes into both `arr` and `dummyarry`; the references
    // (`bgSndObj`, `gid`, ...) are never read back.
    static LoadResult load(const platform::KeyValueStore& store, FieldRegistry& fields,
                           MyVar& state);

    // What is wrong with the record in the store: the first fault, naming its key.
    static std::optional<std::string> fault(const platform::KeyValueStore& store);

    // Continue is offered: the store holds a whole record that a load would take.
    static bool offersContinue(const platform::KeyValueStore& store);
};

}  // namespace game
