// The four close-up views that carry their own animation: the use rule closes the close-up and
// plays "a3" on the view clip, which ends as part of the scene with the thing revealed, the
// scene's arrows back and the used tool handed back once.
#include "game/scene/rows/rows.hpp"
#include "game/shell/ads.hpp"

namespace game::rows {

using namespace kit;

std::vector<ClipRow> selfAnimatingViews() {
    return {
        {"Symbol19_295",
         {{1, {Stop{}, GoIf{"GlassHitArr[2]", "a4"}}},
          {2, {Stop{}}},
          {3, {Lock{}}},
          {19, {Call{&Ads::BtnVisible_Fun}, Unlock{}}},
          {20,
           {Stop{}, Returns{"GlassHitArr[2]", "glass2_hitted", &Ads::GlassFun},
            PickUp{"rope1", 20, "RopeTakeArr[1]"}}}}},
        {"Symbol25_314",
         {{1, {Stop{}, GoIf{"StoneHitArr[1]", "a4"}}},
          {2, {Stop{}}},
          {3, {Lock{}}},
          {45, {Call{&Ads::BtnVisible_Fun}}},
          {46,
           {Stop{}, Returns{"StoneHitArr[1]", "stone1_hitted", &Ads::StoneFun},
            PickUp{"key2", 13, "KeyTakeArr[2]"}}}}},
        {"Symbol49_385",
         {{1, {Stop{}, GoIf{"HacksawPieceHitArr[2]", "a4"}}},
          {2, {Stop{}}},
          {3, {Lock{}}},
          {50, {Call{&Ads::BtnVisible_Fun}}},
          {51,
           {Stop{}, Returns{"HacksawPieceHitArr[2]", "hacksawpiece2_hitted", &Ads::HacksawPieceFun},
            PickUp{"steelrod", 23, "steelrodNum"}}}}},
        {"Symbol57_401",
         {{1, {Stop{}, GoIf{"StoneHitArr[2]", "a4"}}},
          {2, {Stop{}}},
          {3, {Lock{}}},
          {39, {Call{&Ads::BtnVisible_Fun}}},
          {40,
           {Stop{}, Returns{"StoneHitArr[2]", "stone2_hitted", &Ads::StoneFun},
            PickUp{"hammer1", 14, "HammerTakeArr[1]"}}}}},
    };
}

}  // namespace game::rows
