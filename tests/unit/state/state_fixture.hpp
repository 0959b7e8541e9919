// What the state tests share: snapshots of every field of the game state.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "game/state/field_registry.hpp"
#include "game/state/my_var.hpp"
#include "game/state/save_record.hpp"
#include "platform/key_value_store.hpp"
#include "platform/log.hpp"

namespace state_test {

using game::FieldValue;
using Snapshot = std::map<std::string, FieldValue>;

// Every MyVar field of `state` by name, as the table reads it.
inline Snapshot myVarSnapshot(const game::MyVar& state) {
    Snapshot out;
    for (const game::MyVarField& f : game::myVarFields()) out[std::string(f.name)] = f.get(state);
    return out;
}

}  // namespace state_test
