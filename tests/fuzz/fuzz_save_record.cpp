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

state_test::Snapshot everything(const state_test::FakeRoot& root) {
    state_test::Snapshot out;
    for (const game::MyVarField& f : game::myVarFields()) out[std::string(f.name)] = f.get();
    for (const auto& [name, value] : root.values()) out["Ads." + name] = value;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static state_test::FakeRoot root;
    static game::FieldRegistry fields = [] {
        game::FieldRegistry registry;
        root.registerIn(registry);
        game::registerMyVarFields(registry);
        return registry;
    }();
    game::MyVar::reset_fun();
    root.reset();

    std::map<std::string, std::string> files;
    files["/store/Zanthrop.json"] = std::string(reinterpret_cast<const char*>(data), size);
    platform::DebugLog log(false);
    auto store = fuzz::openMemoryStore(files, game::kStoreName, log);
    const bool offered = game::SaveRecord::offersContinue(*store);
    const game::LoadResult loaded = game::SaveRecord::load(*store, fields);
    if (offered != loaded.loaded) std::abort();  // Continue offered for a record that fails
    if (!loaded) return 0;

    const state_test::Snapshot first = everything(root);
    std::map<std::string, std::string> device;
    auto saved = fuzz::openMemoryStore(device, game::kStoreName, log);
    if (!game::SaveRecord::save(*saved, fields)) std::abort();
    auto reopened = fuzz::openMemoryStore(device, game::kStoreName, log);
    game::MyVar::reset_fun();
    root.reset();
    if (!game::SaveRecord::offersContinue(*reopened)) std::abort();  // written, then refused
    if (!game::SaveRecord::load(*reopened, fields)) std::abort();
    if (everything(root) != first) std::abort();  // a save and a load changed the game
    return 0;
}
