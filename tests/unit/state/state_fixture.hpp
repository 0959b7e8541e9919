// What the state tests share: a stand-in for the root clip's fields in the registry
// (fake_root.hpp), a store in a folder of its own, and snapshots of every field.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fake_root.hpp"
#include "game/state/field_registry.hpp"
#include "game/state/my_var.hpp"
#include "game/state/save_record.hpp"
#include "platform/key_value_store.hpp"
#include "platform/log.hpp"

namespace state_test {

// Every MyVar field of `state` by name, as the table reads it.
inline Snapshot myVarSnapshot(const game::MyVar& state) {
    Snapshot out;
    for (const game::MyVarField& f : game::myVarFields()) out[std::string(f.name)] = f.get(state);
    return out;
}

}  // namespace state_test
