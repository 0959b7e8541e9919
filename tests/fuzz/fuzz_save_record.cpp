// Fuzzes the save record loader with the bytes of the store's file. A record Continue is
// offered for loads; saved again it is offered again and loads to the same fields.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "../unit/state/fake_root.hpp"
#include "game/state/my_var.hpp"
#include "game/state/save_record.hpp"
#include "memory_file_ops.hpp"

namespace {

state_test::Snapshot everything(const game::MyVar& state, const state_test::FakeRoot& root) {
    state_test::Snapshot out;
    for (const game::MyVarField& f : game::myVarFields()) out[std::string(f.name)] = f.get(state);
    for (const auto& [name, value] : root.values()) out["Ads." + name] = value;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::MyVar state;
    state_test::FakeRoot root;
    game::FieldRegistry fields;
    root.registerIn(fields);
    game::registerMyVarFields(fields, state);

    std::map<std::string, std::string> files;
    files["/store/Zanthrop.json"] = std::string(reinterpret_cast<const char*>(data), size);
    platform::DebugLog log(false);
    auto store = fuzz::openMemoryStore(files, game::kStoreName, log);
    const bool offered = game::SaveRecord::offersContinue(*store);
    const game::LoadResult loaded = game::SaveRecord::load(*store, fields, state);
    if (offered != loaded.loaded) std::abort();  // Continue offered for a record that fails
    if (!loaded) return 0;

    const state_test::Snapshot first = everything(state, root);
    std::map<std::string, std::string> device;
    auto saved = fuzz::openMemoryStore(device, game::kStoreName, log);
    if (!game::SaveRecord::save(*saved, fields, state)) std::abort();
    auto reopened = fuzz::openMemoryStore(device, game::kStoreName, log);
    state.reset_fun();
    root.reset();
    if (!game::SaveRecord::offersContinue(*reopened)) std::abort();  // written, then refused
    if (!game::SaveRecord::load(*reopened, fields, state)) std::abort();
    if (everything(state, root) != first) std::abort();  // a save and a load changed the game
    return 0;
}
