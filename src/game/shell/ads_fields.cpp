// The root clip's fields by name ("Ads.NAME"), for scenario checks: its RootFields from their
// table, and what it keeps of the rewarded-video service.
#include "game/shell/ads.hpp"

namespace game {

void Ads::registerFields() {
    registerRootFields(fields_, *this);
    ServiceState& s = *serviceState_;
    fields_.add("Ads.zoneStr", {[&s] { return FieldValue(s.zoneStr); },
                                [&s](const FieldValue& v) {
                                    if (!v.is_string()) return false;
                                    s.zoneStr = v.get<std::string>();
                                    return true;
                                }});
    fields_.add("Ads.RequestFilled", {[&s] { return FieldValue(s.RequestFilled); },
                                      [&s](const FieldValue& v) {
                                          if (!v.is_boolean()) return false;
                                          s.RequestFilled = v.get<bool>();
                                          return true;
                                      }});
}

}  // namespace game
