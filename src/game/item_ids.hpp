// The items by the names of their things in the scenes and panels (item ids 1..66); the three
// counted items by the name of their parts.
#pragma once

namespace game::item {

// Ids start at 1, and the loops over the item clips do too. The number is also part of the clip
// name in the bar, "md1" for this item, so changing an id means renaming its clip as well.
inline constexpr int cloth1 = 1;
inline constexpr int sickle1 = 2;
inline constexpr int bowl1 = 3;
inline constexpr int ladder1 = 4;
inline constexpr int bowlstone = 5;
inline constexpr int leaf = 6;
inline constexpr int bowl2 = 7;
inline constexpr int icon1 = 8;
inline constexpr int cuttingplier1 = 9;
// The digit at the end of a name is no offset from the first of its kind: the five keys are 10,
// 13, 22, 33 and 66. Use the constants and do not compute one id from another.
inline constexpr int key1 = 10;
inline constexpr int scraper1 = 11;
inline constexpr int stone1 = 12;
inline constexpr int key2 = 13;
inline constexpr int hammer1 = 14;
inline constexpr int glass1 = 15;
inline constexpr int hacksawpiece1 = 16;
inline constexpr int piece = 17;
inline constexpr int bag1 = 18;
// Scroll1TakeFun() removes this item by the literal 19, so the two must stay equal.
inline constexpr int scroll1 = 19;
inline constexpr int rope1 = 20;
inline constexpr int rod1 = 21;
inline constexpr int key3 = 22;
inline constexpr int steelrod = 23;
inline constexpr int sickle2 = 24;
inline constexpr int petrolcan1 = 25;
inline constexpr int petrolcan2 = 26;
inline constexpr int crowbar1 = 27;
inline constexpr int tube1 = 28;
inline constexpr int egg1 = 29;
inline constexpr int round1 = 30;
inline constexpr int bucket1 = 31;
inline constexpr int pump1 = 32;
inline constexpr int key4 = 33;
inline constexpr int petrolcan3 = 34;
inline constexpr int rod2 = 35;
inline constexpr int bucket2 = 36;
inline constexpr int bucket3 = 37;
inline constexpr int star1 = 38;
inline constexpr int cuttingplier2 = 39;
inline constexpr int cuttingplier3 = 40;
inline constexpr int hammer2 = 41;
inline constexpr int hammer3 = 42;
inline constexpr int horn = 43;
inline constexpr int screwdriver1 = 44;
inline constexpr int bricks = 45;
inline constexpr int stick = 46;
inline constexpr int hook1 = 47;
inline constexpr int hook2 = 48;
inline constexpr int brush1 = 49;
inline constexpr int spanner = 50;
inline constexpr int yellowrod = 51;
inline constexpr int icon2 = 52;
inline constexpr int magnet1 = 53;
inline constexpr int magnet2 = 54;
inline constexpr int handle1 = 55;
inline constexpr int screwdriver2 = 56;
inline constexpr int screwdriver3 = 57;
inline constexpr int crowbar2 = 58;
inline constexpr int crowbar3 = 59;
inline constexpr int ladderrope = 60;
inline constexpr int ladder2 = 61;
inline constexpr int trowel1 = 62;
inline constexpr int trowel2 = 63;
inline constexpr int trowel3 = 64;
// Cloth2TakeFun() uses the literal 65 for this item, so a change here has to be made there too.
inline constexpr int cloth2 = 65;
// The highest id. Loops over the items include their upper bound, so the total must reach 66 for
// this item to be armed and laid out.
inline constexpr int key5 = 66;

}  // namespace game::item
