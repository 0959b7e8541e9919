// The save record: the saved fields of MyVar and of the root clip (RootFields) under keys of
// their own names, in the local store "Zanthrop". SaveRecord is the only code that reads or
// writes the store's keys; what each key holds and the values it takes come from the two field
// tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/field_registry.hpp"
#include "game/state/my_var.hpp"
#include "game/state/root_fields.hpp"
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

    // The record of a game in this state, every key in order. A part lifted for a drag counts
    // as held (as if the drop had failed), so the record never loses it; a won game has no
    // open view.
    static FieldValue recordOf(const MyVar& state, const RootFields& root);

    // Sets every key of recordOf(state, root), in order, then writes the store to the device;
    // the write's outcome. A store that does not hold a whole record yet (say, only the
    // `lastFrame` of a scene frame) is cleared first, so the record's keys come in order.
    static bool save(platform::KeyValueStore& store, const MyVar& state, const RootFields& root);

    // Checks the whole record first and only then assigns every field, then normalises them;
    // a refused record changes nothing. `arr` goes into both `arr` and `dummyarry`; the
    // references (`bgSndObj`, `gid`, ...) are never read back.
    static LoadResult load(const platform::KeyValueStore& store, MyVar& state, RootFields& root);

    // What is wrong with the record in the store: the first fault, naming its key.
    static std::optional<std::string> fault(const platform::KeyValueStore& store);

    // Continue is offered: the store holds a whole record that a load would take.
    static bool offersContinue(const platform::KeyValueStore& store);

    // A scene frame was shown: the store's `lastFrame` names it from now on (written to the
    // device with the next save).
    static void noteScene(platform::KeyValueStore& store, const MyVar& state);
};

// Every repair a loaded game needs: the part counters follow from what was taken and placed,
// whatever a record says of them; a list that names an item twice keeps its first entry; a won
// game has no open view.
void normalise(MyVar& state, RootFields& root);

}  // namespace game
