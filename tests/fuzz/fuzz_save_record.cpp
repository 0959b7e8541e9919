// Fuzzes the save record loader with the bytes of the store's file. A record Continue is
// offered for loads; saved again it is offered again and loads to the same fields.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "game/state/my_var.hpp"
#include "game/state/save_record.hpp"
#include "memory_file_ops.hpp"
#include "state_fixture.hpp"

namespace {

state_test::Snapshot everything(const game::MyVar& state, const game::RootFields& root) {
    state_test::Snapshot out = state_test::myVarSnapshot(state);
    for (const game::RootField& f : game::rootFieldTable()) {
        out["Ads." + std::string(f.name)] = f.get(root);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::MyVar state;
    game::RootFields root;

    std::map<std::string, std::string> files;
    files["/store/Zanthrop.json"] = std::string(reinterpret_cast<const char*>(data), size);
    platform::DebugLog log(false);
    auto store = fuzz::openMemoryStore(files, game::kStoreName, log);
    const bool offered = game::SaveRecord::offersContinue(*store);
    const game::LoadResult loaded = game::SaveRecord::load(*store, state, root);
    if (offered != loaded.loaded) std::abort();  // Continue offered for a record that fails
    if (!loaded) return 0;

    const state_test::Snapshot first = everything(state, root);
    std::map<std::string, std::string> device;
    auto saved = fuzz::openMemoryStore(device, game::kStoreName, log);
    if (!game::SaveRecord::save(*saved, state, root)) std::abort();
    auto reopened = fuzz::openMemoryStore(device, game::kStoreName, log);
    state.reset_fun();
    root = game::RootFields();
    if (!game::SaveRecord::offersContinue(*reopened)) std::abort();  // written, then refused
    if (!game::SaveRecord::load(*reopened, state, root)) std::abort();
    if (everything(state, root) != first) std::abort();  // a save and a load changed the game
    return 0;
}
