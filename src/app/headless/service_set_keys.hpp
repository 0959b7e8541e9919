// The `set` keys of the outside-service stand-ins: ads, ads.fill, video, video.fill, push,
// rating.
#pragma once

#include "app/headless/set_keys.hpp"

namespace headless {

void addServiceSetKeys(SetKeyTable& table);

}  // namespace headless
