#include "game/state/save_record.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

#include "game/rooms/scene_table.hpp"
#include "game/state/counted_parts.hpp"
#include "game/state/json_values.hpp"

namespace game {
namespace {

using Fault = std::optional<std::string>;

// KeyHitArr[4]: the final door's key has been used, and the game is won.
constexpr int kFinalDoorKey = 4;

// A key of the record: a field of MyVar, a field of the root clip, or a reference (a clip,
// timer or sound handle, which carries nothing across a restart: null, never read).
struct Entry {
    std::string_view key;
    const MyVarField* myVar = nullptr;
    const RootField* root = nullptr;          // the field a save writes and a load checks
    std::vector<const RootField*> into = {};  // the root fields a load assigns
};

const MyVarField& myVarField(std::string_view name) {
    const MyVarField* f = findMyVarField(name);
    if (!f) throw std::logic_error("save record: no MyVar field " + std::string(name));
    return *f;
}
const RootField& rootField(std::string_view name) {
    const RootField* f = findRootField(name);
    if (!f) throw std::logic_error("save record: no root field " + std::string(name));
    return *f;
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = [] {
        std::vector<Entry> out;
        auto root = [&out](std::string_view key) {
            const RootField* field = &rootField(key);
            out.push_back({.key = key, .root = field, .into = {field}});
        };
        auto reference = [&out](std::string_view key) { out.push_back({.key = key}); };
        auto myVar = [&out](std::string_view name) {
            out.push_back({.key = name, .myVar = &myVarField(name)});
        };

        root("clueArr");
        myVar("lastFrame");
        root("timeCnt");
        root("gameStatus");
        reference("bgSndObj");
        reference("gid");
        reference("cleartimer");
        root("backArray");
        reference("sizingMc");
        reference("dummymovieclip");
        root("min");
        root("sec");
        root("ksk");
        root("objectTaken");
        root("timerunss");
        reference("subSoundObj");
        root("score");
        reference("anothermov");
        root("ans");
        root("pFrame");
        root("gesec");
        root("puzzlearry");
        // `arr` is written from `dummyarry` and read back into both.
        out.push_back({.key = "arr",
                       .root = &rootField("dummyarry"),
                       .into = {&rootField("arr"), &rootField("dummyarry")}});
        root("sub");
        root("mm");
        root("array");

        // MyVar: these eight lead the record, then every other saved field in table order.
        for (std::string_view name : {"TopCount", "HitClip", "menu_clicked", "cframe", "bgf",
                                      "DragClip", "panelFrame", "downPressed"}) {
            myVar(name);
        }
        for (const MyVarField& f : myVarFields()) {
            const bool placed = std::any_of(out.begin(), out.end(),
                                            [&f](const Entry& e) { return e.key == f.name; });
            if (f.saved && !placed) myVar(f.name);
        }
        // Every saved root field is read back from a key.
        for (const RootField& f : rootFieldTable()) {
            const bool placed = std::any_of(out.begin(), out.end(), [&f](const Entry& e) {
                return std::find(e.into.begin(), e.into.end(), &f) != e.into.end();
            });
            if (f.saved && !placed)
                throw std::logic_error("save record: no key for root field " + std::string(f.name));
        }
        return out;
    }();
    return all;
}

// The final door's key used or the end screen shown: no view is open any more. A save made
// while the final door's animation ran holds the view it was used in; its fields are ignored.
bool gameWon(const FieldValue* lastFrame, const FieldValue* keys) {
    if (lastFrame && asInt(*lastFrame) == kEndFrame) return true;
    return keys && keys->is_array() && keys->size() > kFinalDoorKey &&
           (*keys)[kFinalDoorKey] == "true";
}
bool gameWon(const platform::KeyValueStore& store) {
    return gameWon(store.read("lastFrame"), store.read("KeyHitArr"));
}
bool gameWon(const MyVar& state) {
    return state.lastFrame == kEndFrame || state.KeyHitArr.is(kFinalDoorKey);
}

Fault keyFault(std::string_view key, const std::string& what) {
    return std::string(key) + ": " + what;
}

// What every value must be on its own, then what they must be together.
Fault recordFault(const platform::KeyValueStore& store) {
    for (const Entry& e : entries()) {
        const FieldValue* value = store.read(e.key);
        if (!value) return keyFault(e.key, "missing");
        Fault f = e.myVar ? e.myVar->fault(*value) : e.root ? e.root->fault(*value) : std::nullopt;
        if (f) return keyFault(e.key, *f);
    }

    const int lastFrame = *asInt(*store.read("lastFrame"));
    if (lastFrame < kFirstSceneFrame || lastFrame > kEndFrame) {
        return keyFault("lastFrame",
                        std::to_string(lastFrame) + " is not a scene or the end screen");
    }
    if (!store.read("downPressed")->get<bool>() || gameWon(store)) return std::nullopt;

    // A view is open: it must be one of the saved scene's, opened on that scene's frame.
    const int view = *asInt(*store.read("TopCount"));
    const SceneInfo* scene = sceneAtFrame(lastFrame);
    if (!scene) return keyFault("lastFrame", "no scene to open a view in");
    if (view < scene->firstView || view > scene->lastView) {
        return keyFault("TopCount", "view " + std::to_string(view) + " is not in scene \"" +
                                        std::string(scene->label) + "\"");
    }
    const int cframe = *asInt(*store.read("cframe"));
    if (cframe != lastFrame) {
        return keyFault("cframe", std::to_string(cframe) + " is not the frame of the open view (" +
                                      std::to_string(lastFrame) + ")");
    }
    return std::nullopt;
}

// A won game has no open view.
void closeViewOfAWonGame(MyVar& state) {
    if (!gameWon(state)) return;
    state.downPressed = false;
    state.TopCount = 0;
}

}  // namespace

const std::vector<std::string_view>& SaveRecord::keys() {
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> out;
        for (const Entry& e : entries()) out.push_back(e.key);
        return out;
    }();
    return all;
}

FieldValue SaveRecord::recordOf(const MyVar& state, const RootFields& root) {
    MyVar recorded = state;
    for (const CountedItem& item : countedItems()) {
        recorded.*item.count = heldParts(state, item);
    }
    closeViewOfAWonGame(recorded);
    FieldValue record = FieldValue::object();
    for (const Entry& e : entries()) {
        const std::string key(e.key);
        if (e.myVar) {
            record[key] = e.myVar->get(recorded);
        } else if (e.root) {
            record[key] = e.root->get(root);
        } else {
            record[key] = nullptr;
        }
    }
    return record;
}

bool SaveRecord::save(platform::KeyValueStore& store, const MyVar& state, const RootFields& root) {
    // The store keeps a key where it was first set, so a partial record would set the order.
    const bool whole = std::all_of(entries().begin(), entries().end(), [&store](const Entry& e) {
        return store.read(e.key) != nullptr;
    });
    if (!whole) store.clear();
    const FieldValue record = recordOf(state, root);
    for (const auto& [key, value] : record.items()) store.set(key, value);
    return store.write();
}

LoadResult SaveRecord::load(const platform::KeyValueStore& store, MyVar& state, RootFields& root) {
    if (Fault f = fault(store)) return {false, std::move(*f)};
    // Every value fits its field now: no set below can refuse.
    for (const Entry& e : entries()) {
        const FieldValue& value = *store.read(e.key);
        if (e.myVar) e.myVar->set(state, value);
        for (const RootField* field : e.into) field->set(root, value);
    }
    normalise(state, root);
    return {true, {}};
}

std::optional<std::string> SaveRecord::fault(const platform::KeyValueStore& store) {
    if (store.empty()) return std::string("the store is empty");
    return recordFault(store);
}

bool SaveRecord::offersContinue(const platform::KeyValueStore& store) {
    return !fault(store);
}

void SaveRecord::noteScene(platform::KeyValueStore& store, const MyVar& state) {
    store.set("lastFrame", state.lastFrame);
}

void normalise(MyVar& state, RootFields& root) {
    for (const CountedItem& item : countedItems()) {
        state.*item.count = heldParts(state, item);
        if (item.takeCount) state.*item.takeCount = (state.*item.takeArr).count();
    }
    std::vector<int> unique;
    for (int id : root.array) {
        if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(id);
    }
    root.array = std::move(unique);
    closeViewOfAWonGame(state);
}

}  // namespace game
