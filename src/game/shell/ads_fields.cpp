// The root clip's fields by name ("Ads.NAME"), for the save record and scenario checks.
#include "game/shell/ads.hpp"

namespace game {
namespace {

template <class T>
Field bind(T& member) {
    return {[&member] { return FieldValue(member); },
            [&member](const FieldValue& value) {
                if constexpr (std::is_same_v<T, bool>) {
                    if (!value.is_boolean()) return false;
                } else if constexpr (std::is_same_v<T, int>) {
                    if (!value.is_number_integer()) return false;
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    if (!value.is_number_integer()) return false;
                } else if constexpr (std::is_same_v<T, double>) {
                    if (!value.is_number()) return false;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    if (!value.is_string()) return false;
                } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                    if (!value.is_array()) return false;
                    for (const auto& e : value) {
                        if (!e.is_number_integer()) return false;
                    }
                } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                    if (!value.is_array()) return false;
                    for (const auto& e : value) {
                        if (!e.is_string()) return false;
                    }
                } else {
                    static_assert(std::is_same_v<T, FieldValue>);
                    if (!value.is_array()) return false;
                }
                member = value.get<T>();
                return true;
            }};
}

}  // namespace

void Ads::registerFields() {
    auto add = [this](const char* name, Field field) {
        fields_.add(std::string("Ads.") + name, std::move(field));
    };
    add("gametimeStart", bind(gametimeStart));
    add("gameStatus", bind(gameStatus));
    add("once", bind(once));
    add("gametimePause", bind(gametimePause));
    add("timedeactive", bind(timedeactive));
    add("timeCnt", bind(timeCnt));
    add("timerbool", bind(timerbool));
    add("timerunss", bind(timerunss));
    add("min", bind(min));
    add("sec", bind(sec));
    add("score", bind(score));
    add("array", bind(array));
    add("total", bind(total));
    add("ef_mut", bind(ef_mut));
    add("hasWifi", bind(hasWifi));
    add("hasMobile", bind(hasMobile));
    add("adStatus", bind(adStatus));
    add("DragClip", bind(DragClip));
    add("coomonboo", bind(coomonboo));
    add("abcdefgh", bind(abcdefgh));
    add("ans", bind(ans));
    add("valx", bind(valx));
    add("valy", bind(valy));
    add("clueArr", bind(clueArr));
    add("backArray", bind(backArray));
    add("ksk", bind(ksk));
    add("objectTaken", bind(objectTaken));
    add("pFrame", bind(pFrame));
    add("gesec", bind(gesec));
    add("puzzlearry", bind(puzzlearry));
    add("arr", bind(arr));
    add("dummyarry", bind(dummyarry));
    add("sub", bind(sub));
    add("mm", bind(mm));
    add("zoneStr", bind(serviceState_->zoneStr));
    add("RequestFilled", bind(serviceState_->RequestFilled));
}

}  // namespace game
