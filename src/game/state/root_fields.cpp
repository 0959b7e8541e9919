/*
 * Holds the table of the root clip's fields with their starting values, limits and save marks, and
 * the functions that work from it. The constructor resets each row once, resetRootField() resets a
 * single one by name, and registerRootFields() passes the rows to the registry. Since the struct
 * members have no initialisers of their own, a new field needs a row here to get a starting value.
 */
#include "game/state/root_fields.hpp"

#include <array>
#include <stdexcept>

namespace game {
namespace {

using R = RootFields;
using F = RootField;
constexpr bool kSaved = true;

// `saved` defaults to false, so a boolean stays out of the record unless its row asks for it, as
// gameStatus does. Members of the base structs fit too: a pointer to a DragFields member converts
// to one of RootFields.
constexpr F boolean(std::string_view name, bool R::*field, bool saved = false) {
    return {.name = name, .slot = F::Boolean{.field = field}, .saved = saved};
}
// Sets no limits and no initial value, leaving those to the defaults of F::Int; a field with a
// known range, such as ans, is written out in full instead.
constexpr F anyInt(std::string_view name, int R::*field) {
    return {.name = name, .slot = F::Int{.field = field}, .saved = kSaved};
}
// For fields kept as raw JSON values. It always marks the row saved, which is why dummyarry is
// spelled out without it.
constexpr F list(std::string_view name, FieldValue R::*field) {
    return {.name = name, .slot = F::List{.field = field}, .saved = kSaved};
}

// The one list of the root clip's fields, in their order, with their initial values and limits.
constexpr auto kFields = std::to_array<F>({
    boolean("gametimeStart", &R::gametimeStart),
    boolean("gameStatus", &R::gameStatus, kSaved),
    boolean("once", &R::once),
    boolean("gametimePause", &R::gametimePause),
    boolean("timedeactive", &R::timedeactive),
    {.name = "timeCnt",
     .slot = F::Number{.field = &R::timeCnt, .min = 0, .max = kCountdownSeconds},
     .saved = kSaved},
    boolean("timerbool", &R::timerbool),
    {.name = "timerunss",
     .slot = F::Int{.field = &R::timerunss,
                    .min = 0,
                    .max = kMaxPlaySeconds,
                    .what = "a number of seconds"},
     .saved = kSaved},
    {.name = "min",
     .slot = F::Text{.field = &R::min, .initial = "0", .digits = true},
     .saved = kSaved},
    {.name = "sec",
     .slot = F::Text{.field = &R::sec, .initial = "0", .digits = true},
     .saved = kSaved},
    {.name = "score",
     .slot = F::Int64{.field = &R::score, .min = 0, .max = kMaxScore, .what = "a score"},
     .saved = kSaved},
    {.name = "array", .slot = F::ItemIds{.field = &R::array, .max = kItemCount}, .saved = kSaved},
    {.name = "total", .slot = F::Int{.field = &R::total, .initial = kItemCount}},
    boolean("ef_mut", &R::ef_mut),
    boolean("hasWifi", &R::hasWifi),
    boolean("hasMobile", &R::hasMobile),
    boolean("adStatus", &R::adStatus),
    boolean("DragClip", &R::DragClip),
    boolean("coomonboo", &R::coomonboo),
    boolean("abcdefgh", &R::abcdefgh),
    {.name = "ans",
     .slot = F::Int{.field = &R::ans, .min = 0, .max = kItemCount, .what = "an item id"},
     .saved = kSaved},
    {.name = "valx", .slot = F::Number{.field = &R::valx}},
    {.name = "valy", .slot = F::Number{.field = &R::valy}},
    {.name = "clueArr", .slot = F::Texts{.field = &R::clueArr, .emptyTexts = 1}, .saved = kSaved},
    list("backArray", &R::backArray),
    anyInt("ksk", &R::ksk),
    anyInt("objectTaken", &R::objectTaken),
    {.name = "pFrame", .slot = F::Text{.field = &R::pFrame}, .saved = kSaved},
    anyInt("gesec", &R::gesec),
    list("puzzlearry", &R::puzzlearry),
    list("arr", &R::arr),
    // The save record writes `arr` from it.
    {.name = "dummyarry", .slot = F::List{.field = &R::dummyarry}},
    anyInt("sub", &R::sub),
    anyInt("mm", &R::mm),
});

}  // namespace

// Without this loop the plain bool, int and double members would hold indeterminate values.
RootFields::RootFields() {
    for (const RootField& f : kFields) f.reset(*this);
}

std::span<const RootField> rootFieldTable() {
    return kFields;
}

const RootField* findRootField(std::string_view name) {
    return findRow(rootFieldTable(), name);
}

void resetRootField(RootFields& fields, std::string_view name) {
    const RootField* row = findRootField(name);
    // An unknown name is a mistake in the calling code, hence logic_error; the test also keeps the
    // null row from being used below.
    if (!row) throw std::logic_error("no root field " + std::string(name));
    row->reset(fields);
}

void registerRootFields(FieldRegistry& registry, RootFields& fields) {
    // The prefix is "Ads", not the struct's name, so score is registered as "Ads.score".
    registerRows(registry, "Ads", rootFieldTable(), fields);
}

}  // namespace game
