#include "game/state/save_record.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/rooms/scene_table.hpp"
#include "game/state/clock_limits.hpp"
#include "game/state/json_values.hpp"
#include "game/state/my_var.hpp"

namespace game {
namespace {

using Fault = std::optional<std::string>;
using Check = Fault (*)(const FieldValue&);

constexpr int kItemCount = 66;
constexpr double kCountdownSeconds = 420;
// KeyHitArr[4]: the final door's key has been used, and the game is won.
constexpr std::size_t kFinalDoorKey = 4;

Fault texts(const FieldValue& v) {
    if (v.is_array() &&
        std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_string(); }))
        return std::nullopt;
    return "is not a list of texts";
}
Fault list(const FieldValue& v) {
    if (v.is_array()) return std::nullopt;
    return "is not a list";
}
Fault boolean(const FieldValue& v) {
    if (v.is_boolean()) return std::nullopt;
    return "is not a boolean";
}
Fault text(const FieldValue& v) {
    if (v.is_string()) return std::nullopt;
    return "is not a text";
}
Fault digits(const FieldValue& v) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (!s.empty() &&
            std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    }
    return "is not a text of digits";
}
Fault anyInt(const FieldValue& v) {
    if (asInt(v)) return std::nullopt;
    return "is not an int";
}
Fault playSeconds(const FieldValue& v) {
    if (auto n = asInt(v); n && *n >= 0 && *n <= kMaxPlaySeconds) return std::nullopt;
    return "is not a number of seconds from 0 to " + std::to_string(kMaxPlaySeconds);
}
Fault playScore(const FieldValue& v) {
    if (v.is_number_integer()) {
        // Unsigned JSON integers beyond int64 read as negative here and are refused with them.
        const auto n = v.get<std::int64_t>();
        if (n >= 0 && n <= kMaxScore) return std::nullopt;
    }
    return "is not a score from 0 to " + std::to_string(kMaxScore);
}
Fault itemIdOrNone(const FieldValue& v) {
    if (auto n = asInt(v); n && *n >= 0 && *n <= kItemCount) return std::nullopt;
    return "is not an item id or 0";
}
Fault countdown(const FieldValue& v) {
    if (v.is_number()) {
        const double seconds = v.get<double>();
        if (seconds >= 0 && seconds <= kCountdownSeconds) return std::nullopt;
    }
    return "is not a number from 0 to 420";
}
// The inventory: item ids 1..66. An id listed twice (a counted part lifted during a save, then
// taken again after Continue) is no damage: the load keeps its first entry.
Fault itemIds(const FieldValue& v) {
    if (!v.is_array()) return "is not a list of item ids";
    for (const FieldValue& e : v) {
        const std::optional<int> id = asInt(e);
        if (!id || *id < 1 || *id > kItemCount) return "holds " + e.dump() + ", not an item id";
    }
    return std::nullopt;
}

struct Entry {
    std::string_view key;
    const MyVarField* field = nullptr;  // a MyVar key; otherwise one of the root clip
    Check check = nullptr;              // root clip keys; nullptr for a reference
    std::string from;                   // the root field a save writes; empty for a reference
    std::vector<std::string> into;      // the root fields a load assigns
};

const MyVarField& myVarField(std::string_view name) {
    const MyVarField* f = findMyVarField(name);
    if (!f) throw std::logic_error("save record: no MyVar field " + std::string(name));
    return *f;
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = [] {
        std::vector<Entry> out;
        auto root = [&out](std::string_view key, Check check) {
            const std::string field = "Ads." + std::string(key);
            out.push_back({key, nullptr, check, field, {field}});
        };
        // Clip, timer and sound references carry nothing across a restart: null, never read.
        auto reference = [&out](std::string_view key) {
            out.push_back({key, nullptr, nullptr, {}, {}});
        };
        auto myVar = [&out](std::string_view name) {
            out.push_back({name, &myVarField(name), nullptr, {}, {}});
        };

        root("clueArr", texts);
        myVar("lastFrame");
        root("timeCnt", countdown);
        root("gameStatus", boolean);
        reference("bgSndObj");
        reference("gid");
        reference("cleartimer");
        root("backArray", list);
        reference("sizingMc");
        reference("dummymovieclip");
        root("min", digits);
        root("sec", digits);
        root("ksk", anyInt);
        root("objectTaken", anyInt);
        root("timerunss", playSeconds);
        reference("subSoundObj");
        root("score", playScore);
        reference("anothermov");
        root("ans", itemIdOrNone);
        root("pFrame", text);
        root("gesec", anyInt);
        root("puzzlearry", list);
        // `arr` is written from `dummyarry` and read back into both.
        out.push_back({"arr", nullptr, list, "Ads.dummyarry", {"Ads.arr", "Ads.dummyarry"}});
        root("sub", anyInt);
        root("mm", anyInt);
        root("array", itemIds);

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
        return out;
    }();
    return all;
}

// The final door's key used or the end screen shown: no view is open any more. A save made
// while the final door's animation ran holds the view it was used in; its fields are ignored.
bool gameWon(const platform::KeyValueStore& store) {
    const FieldValue* lastFrame = store.read("lastFrame");
    if (lastFrame && asInt(*lastFrame) == kEndFrame) return true;
    const FieldValue* keys = store.read("KeyHitArr");
    return keys && keys->is_array() && keys->size() > kFinalDoorKey &&
           (*keys)[kFinalDoorKey] == "true";
}

Fault keyFault(std::string_view key, const std::string& what) {
    return std::string(key) + ": " + what;
}

// What every value must be on its own, then what they must be together.
Fault recordFault(const platform::KeyValueStore& store) {
    for (const Entry& e : entries()) {
        const FieldValue* value = store.read(e.key);
        if (!value) return keyFault(e.key, "missing");
        Fault f = e.field ? e.field->fault(*value) : e.check ? e.check(*value) : std::nullopt;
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

}  // namespace

const std::vector<std::string_view>& SaveRecord::keys() {
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> out;
        for (const Entry& e : entries()) out.push_back(e.key);
        return out;
    }();
    return all;
}

bool SaveRecord::save(platform::KeyValueStore& store, const FieldRegistry& fields,
                      const MyVar& state) {
    // The store keeps a key where it was first set, so a partial record would set the order.
    const bool whole = std::all_of(entries().begin(), entries().end(), [&store](const Entry& e) {
        return store.read(e.key) != nullptr;
    });
    if (!whole) store.clear();
    for (const Entry& e : entries()) {
        if (e.field) {
            store.set(e.key, e.field->get(state));
        } else if (e.from.empty()) {
            store.set(e.key, nullptr);
        } else {
            store.set(e.key, fields.get(e.from).value_or(nullptr));
        }
    }
    if (gameWon(store)) {
        store.set("downPressed", false);
        store.set("TopCount", 0);
    }
    return store.write();
}

LoadResult SaveRecord::load(const platform::KeyValueStore& store, FieldRegistry& fields,
                            MyVar& state) {
    if (Fault f = fault(store)) return {false, std::move(*f)};

    // Every root field is there before anything is assigned; kept to put back if a set fails.
    std::vector<std::pair<const Field*, FieldValue>> before;
    for (const Entry& e : entries()) {
        for (const std::string& name : e.into) {
            const Field* field = fields.find(name);
            if (!field) return {false, std::string(e.key) + ": no field " + name};
            before.emplace_back(field, field->get());
        }
    }
    for (const Entry& e : entries()) {
        for (const std::string& name : e.into) {
            if (fields.find(name)->set(*store.read(e.key))) continue;
            for (auto& [field, value] : before) field->set(value);
            return {false, std::string(e.key) + ": " + name + " does not take the value"};
        }
    }
    for (const Entry& e : entries()) {
        if (e.field) e.field->set(state, *store.read(e.key));
    }
    if (gameWon(store)) {
        state.downPressed = false;
        state.TopCount = 0;
    }
    return {true, {}};
}

std::optional<std::string> SaveRecord::fault(const platform::KeyValueStore& store) {
    if (store.empty()) return std::string("the store is empty");
    return recordFault(store);
}

bool SaveRecord::offersContinue(const platform::KeyValueStore& store) {
    return !fault(store);
}

}  // namespace game
