// The flag a pick-up sets when it is taken: an element of a flag array ("KeyTakeArr[5]") or a
// counter set to 1 ("spannerNum").
#pragma once

#include "game/state/flag_array.hpp"

namespace game {

struct TakenFlag {
    FlagArray* array = nullptr;
    int element = 0;
    int* counter = nullptr;

    bool isSet() const { return array ? array->is(element) : counter && *counter == 1; }
    void set() const {
        if (array) {
            array->set(element);
        } else if (counter) {
            *counter = 1;
        }
    }
};

}  // namespace game
