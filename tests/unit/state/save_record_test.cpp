/*
 * Runs a game state through SaveRecord::save, a KeyValueStore in a temporary folder, and
 * SaveRecord::load, then compares what comes back. The fixture holds the two halves of the state,
 * MyVar and RootFields, and play() fills them with values that a load accepts. A test then changes
 * the state before a save, or the stored record after it, and checks the record, the restored
 * state or the reason for a refusal. Reopening the store stands for a restart, since the new store
 * has to read what reached the device.
 */
#include "game/state/save_record.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/state/root_fields.hpp"
#include "platform/file_ops.hpp"
#include "platform/temp_folder.hpp"
#include "state_fixture.hpp"

namespace {

using game::FieldValue;
using game::MyVar;
using game::SaveRecord;
using platform::KeyValueStore;
using state_test::myVarSnapshot;
using state_test::Snapshot;

// The record's keys in the order a save writes them, as documented.
const std::vector<std::string_view> kRecordKeys = {
    "clueArr",
    "lastFrame",
    "timeCnt",
    "gameStatus",
    "bgSndObj",
    "gid",
    "cleartimer",
    "backArray",
    "sizingMc",
    "dummymovieclip",
    "min",
    "sec",
    "ksk",
    "objectTaken",
    "timerunss",
    "subSoundObj",
    "score",
    "anothermov",
    "ans",
    "pFrame",
    "gesec",
    "puzzlearry",
    "arr",
    "sub",
    "mm",
    "array",
    "TopCount",
    "HitClip",
    "menu_clicked",
    "cframe",
    "bgf",
    "DragClip",
    "panelFrame",
    "downPressed",
    "FrmArr",
    "ClothTakeArr",
    "ClothHitArr",
    "SickleTakeArr",
    "SickleHitArr",
    "BowlTakeArr",
    "BowlHitArr",
    "LadderTakeArr",
    "LadderHitArr",
    "CuttingPlierTakeArr",
    "CuttingPlierHitArr",
    "KeyTakeArr",
    "KeyHitArr",
    "HammerTakeArr",
    "HammerHitArr",
    "HacksawPieceTakeArr",
    "HacksawPieceHitArr",
    "PieceTakeArr",
    "PieceHitArr",
    "RopeTakeArr",
    "RopeHitArr",
    "RodTakeArr",
    "RodHitArr",
    "PetrolcanTakeArr",
    "PetrolcanHitArr",
    "CrowbarTakeArr",
    "CrowbarHitArr",
    "BucketTakeArr",
    "BucketHitArr",
    "ScrewdriverTakeArr",
    "ScrewdriverHitArr",
    "IconTakeArr",
    "IconHitArr",
    "StickTakeArr",
    "StickHitArr",
    "MagnetTakeArr",
    "MagnetHitArr",
    "LadderRopeTakeArr",
    "LadderRopeHitArr",
    "TrowelTakeArr",
    "TrowelHitArr",
    "HookTakeArr",
    "StoneHitArr",
    "GlassHitArr",
    "WoodArr",
    "OpenArr",
    "bowlstoneNum",
    "leafNum",
    "scraper1Num",
    "stone1Num",
    "glass1Num",
    "bag1Num",
    "scroll1Num",
    "steelrodNum",
    "tube1Num",
    "egg1Num",
    "round1Num",
    "pump1Num",
    "star1Num",
    "hornNum",
    "bricksNum",
    "brush1Num",
    "spannerNum",
    "yellowrodNum",
    "handle1Num",
    "PieceCount",
    "PieceHitCount",
    "StickCount",
    "StickHitCount",
    "LadderRopeCount",
    "LadderRopeTakeCount",
    "LadderRopeHitCount",
    "SymbolClue1",
    "SymbolClue2",
    "SymbolClue3",
    "SymbolDone",
    "WallClue",
    "WallDone",
    "BrickClue",
    "BrickDone",
    "SwapDone",
    "leaf_hitted",
    "bowlstone_hitted",
    "scraper1_hitted",
    "stone1_hitted",
    "stone2_hitted",
    "stone3_hitted",
    "stone4_hitted",
    "glass1_hitted",
    "glass2_hitted",
    "glass3_hitted",
    "hacksawpiece1_hitted",
    "hacksawpiece2_hitted",
    "hacksawpiece3_hitted",
    "steelrod_hitted",
    "sickle1_hitted",
    "sickle2_hitted",
    "petrolcan1_hitted",
    "petrolcan2_hitted",
    "round1_hitted",
    "tube1_hitted",
    "pump1_hitted",
    "egg1_hitted",
    "star1_hitted",
    "Pieces_hitted",
    "hammer1_hitted",
    "hammer2_hitted",
    "hammer3_hitted",
    "horn_hitted",
    "bricks_hitted",
    "brush1_hitted",
    "rope1_hitted",
    "rope2_hitted",
    "spanner_hitted",
    "yellowrod_hitted",
    "Icons_hitted",
    "handle1_hitted",
    "Crowbars_hitted",
    "Sticks_hitted",
    "Ladderropes_hitted",
};

// Keys that must be present in a record but carry no value: a save writes null for them, and a
// load accepts whatever stands there.
const std::vector<std::string> kReferences = {
    "bgSndObj", "gid", "cleartimer", "sizingMc", "dummymovieclip", "subSoundObj", "anothermov"};

class SaveRecordTest : public ::testing::Test {
  protected:
    MyVar state;
    void SetUp() override {
        state.reset_fun();
        store = openStore();
    }

    std::unique_ptr<KeyValueStore> openStore() {
        // Opening the same folder and name again gives a second store that starts from the file on
        // the device, not from the values the first one holds in memory.
        auto opened = KeyValueStore::open(folder.path(), game::kStoreName, log);
        // An ASSERT cannot stand here, because it returns without a value and this function has to
        // return the store.
        EXPECT_TRUE(opened);
        return opened;
    }

    // A game well under way, a view of scene "f2" open; no field at its initial value.
    void play() {
        // The new values are built from the present ones, so call this on a state that was just
        // reset. A second call without a reset would raise the integers again.
        for (const game::MyVarField& f : game::myVarFields()) {
            const FieldValue now = f.get(state);
            if (now.is_boolean()) {
                f.set(state, true);
            } else if (now.is_number_integer()) {
                f.set(state, now.get<int>() + 1);
            } else if (now.is_number()) {
                // Reached for fractional values alone: is_number() is true for integers too, so
                // the integer test has to come first.
                f.set(state, 2.5);
            } else {
                FieldValue flags = now;
                // Element 0 is not a flag and keeps its empty text. Setting the odd elements
                // leaves a mix, so a mix-up of positions shows: with four flags, 1 and 3 become
                // true while 2 and 4 keep their value.
                for (std::size_t k = 1; k < flags.size(); k += 2) flags[k] = "true";
                f.set(state, flags);
            }
        }
        // The place of play has to agree with itself, which the loop above does not ensure. View
        // 18 belongs to the scene of lastFrame 6, and cframe must name that same scene while the
        // view is open; the damage cases with TopCount 3 and cframe 5 are refused for breaking
        // this.
        state.lastFrame = 6;
        state.downPressed = true;
        state.TopCount = 18;
        state.cframe = 6;
        state.bgf = -3;
        // Parts held as the flags say: taken less placed.
        state.PieceCount = 1;
        state.StickCount = 0;
        state.LadderRopeCount = 1;
        // The loop set flags 1 and 3 of the four in LadderRopeTakeArr, so two are taken. With one
        // of them placed, one is held, which is the LadderRopeCount above.
        state.LadderRopeTakeCount = 2;
        root.clueArr = {"", "x"};
        root.timeCnt = 133.5;
        root.gameStatus = true;
        root.backArray = FieldValue::array({1, "b"});
        root.min = "04";
        root.sec = "09";
        root.ksk = -2;
        root.objectTaken = 3;
        root.timerunss = 249;
        root.score = 1743;
        root.ans = 12;
        root.pFrame = "p";
        root.gesec = 5;
        root.puzzlearry = FieldValue::array({FieldValue::array({1})});
        // A save writes dummyarry under the key "arr", so this text must not turn up in a record
        // or after a load.
        root.arr = FieldValue::array({"not saved"});
        root.dummyarry = FieldValue::array({"d", 2});
        root.sub = 6;
        root.mm = 7;
        root.array = {60, 12, 1, 66};
    }

    Snapshot everything() const {
        Snapshot out = myVarSnapshot(state);
        for (const game::RootField& f : game::rootFieldTable()) {
            // The prefix keeps root fields apart from MyVar fields in the one map, so equal names
            // could not overwrite each other.
            out["Ads." + std::string(f.name)] = f.get(root);
        }
        return out;
    }

    // The record as it is in memory, key by key.
    FieldValue record() const {
        FieldValue out = FieldValue::object();
        for (std::string_view key : SaveRecord::keys()) {
            // A key the store lacks is left out and not filled with null, so the size of the
            // result tells whether the record is whole.
            if (const FieldValue* v = store->read(key)) out[std::string(key)] = *v;
        }
        return out;
    }
    void putRecord(const FieldValue& rec) {
        // Without the clear, a key dropped from the record would still be in the store from
        // before, and the cases with a missing key would test nothing.
        store->clear();
        for (const auto& [key, value] : rec.items()) store->set(key, value);
    }

    FieldValue deviceFile() const {
        // Reads the file itself, past the store, so a test sees what was written and not what the
        // store holds in memory.
        std::ifstream in(store->file());
        return FieldValue::parse(in);
    }

    // Members are destroyed in reverse order, so the store goes before the log and the folder it
    // was opened with. Keep it declared after them.
    platform::TempFolder folder{"state-test-"};
    platform::DebugLog log{false};
    game::RootFields root;
    std::unique_ptr<KeyValueStore> store;
};

TEST_F(SaveRecordTest, WritesTheKeysInTheirOrder) {
    EXPECT_EQ(SaveRecord::keys(), kRecordKeys);
    // A scene frame sets `lastFrame` before the first save; the record still starts in order.
    store->set("lastFrame", 4);
    state.lastFrame = 4;
    ASSERT_TRUE(SaveRecord::save(*store, state, root));
    const FieldValue onDevice = deviceFile();
    std::vector<std::string> keys;
    // The check needs FieldValue to keep the order of the file. A type that sorts its keys would
    // fail here, since "clueArr", "lastFrame", "timeCnt", "gameStatus" is not sorted.
    for (const auto& [key, value] : onDevice.items()) keys.push_back(key);
    EXPECT_EQ(keys, std::vector<std::string>(kRecordKeys.begin(), kRecordKeys.end()));
}

TEST_F(SaveRecordTest, ContinueAfterARestartRestoresEverySavedField) {
    play();
    ASSERT_TRUE(SaveRecord::save(*store, state, root));
    // Taken after the save, so the comparison below would also show a load that restores something
    // other than the state the save left behind.
    Snapshot saved = everything();

    // Restart: a new game state, with the unsaved flags of this run, and the store reopened.
    state.reset_fun();
    root = game::RootFields();
    state.monopen = true;
    state.Hint_clicked = true;
    store = openStore();
    ASSERT_TRUE(SaveRecord::offersContinue(*store));
    const game::LoadResult result = SaveRecord::load(*store, state, root);
    ASSERT_TRUE(result) << result.reason;

    saved["Ads.arr"] = saved["Ads.dummyarry"];  // `arr` carries `dummyarry`
    // play() set these flags to true, but the record has no key for them. After the reset they are
    // false, and the load has to leave them so.
    for (const char* unsaved : {"yes_Clicked", "no_Clicked", "screenDismiss", "monVal"}) {
        saved[unsaved] = false;
    }
    // These two have no key in the record either. They were set after the reset, so true here
    // means that the load kept the value of the present run.
    saved["monopen"] = true;
    saved["Hint_clicked"] = true;
    EXPECT_EQ(everything(), saved);
    // play() set the odd elements, so 5 is true and 4 is not. This checks the flags by position,
    // apart from the snapshots.
    EXPECT_TRUE(state.KeyTakeArr.is(5));
    EXPECT_FALSE(state.KeyTakeArr.is(4));
}

TEST_F(SaveRecordTest, ArrCarriesDummyarryIntoBoth) {
    play();
    ASSERT_TRUE(SaveRecord::save(*store, state, root));
    // Compares with the value of dummyarry in play(), not with that of arr, which the save passes
    // over.
    EXPECT_EQ(*store->read("arr"), FieldValue::array({"d", 2}));

    root = game::RootFields();
    ASSERT_TRUE(SaveRecord::load(*store, state, root));
    EXPECT_EQ(root.arr, FieldValue::array({"d", 2}));
    EXPECT_EQ(root.dummyarry, FieldValue::array({"d", 2}));
}

TEST_F(SaveRecordTest, ReferencesAreSavedAsNullAndNeverReadBack) {
    play();
    ASSERT_TRUE(SaveRecord::save(*store, state, root));
    for (const std::string& key : kReferences) {
        // at() throws for a missing key, so this checks that the key was written as well as that
        // its value is null.
        EXPECT_EQ(deviceFile().at(key), nullptr) << key;
        // A list is no valid reference, yet the load below succeeds: the value is ignored. The key
        // itself still counts, as the damage case "missing reference" shows.
        store->set(key, FieldValue::array({"whatever", 1}));
    }
    ASSERT_TRUE(SaveRecord::load(*store, state, root));
}

TEST_F(SaveRecordTest, ContinueIsOfferedOnlyForAWholeRecord) {
    EXPECT_FALSE(SaveRecord::offersContinue(*store));
    store->set("lastFrame", 4);  // a scene frame shown, never saved
    EXPECT_FALSE(SaveRecord::offersContinue(*store));
    play();
    ASSERT_TRUE(SaveRecord::save(*store, state, root));
    // The reopened store has nothing but the file to go by, so this also shows that the save
    // reached the device.
    EXPECT_TRUE(SaveRecord::offersContinue(*openStore()));
    // No write() follows, so clear() itself has to take the record off the device for the reopened
    // store to offer nothing.
    store->clear();
    EXPECT_FALSE(SaveRecord::offersContinue(*openStore()));
}

TEST_F(SaveRecordTest, AcceptsEveryPlaceOfPlay) {
    struct Place {
        int lastFrame;
        bool downPressed;
        int view;
        int cframe;
    };
    // The columns are lastFrame, downPressed, view and cframe. With a view open, cframe equals
    // lastFrame, as in 10 and 10. With none open the view is 0 and cframe may differ from
    // lastFrame, as in 10 and 1.
    const Place places[] = {
        {4, true, 1, 4}, {4, true, 6, 4}, {10, true, 47, 10}, {10, false, 0, 1}, {11, false, 0, 1}};
    for (const Place& p : places) {
        state.lastFrame = p.lastFrame;
        state.downPressed = p.downPressed;
        state.TopCount = p.view;
        state.cframe = p.cframe;
        ASSERT_TRUE(SaveRecord::save(*store, state, root));
        // Clears the place that was just saved, so the values checked below can come only from the
        // load.
        state.reset_fun();
        const game::LoadResult result = SaveRecord::load(*store, state, root);
        EXPECT_TRUE(result) << "lastFrame " << p.lastFrame << ": " << result.reason;
        EXPECT_EQ(state.lastFrame, p.lastFrame);
        EXPECT_EQ(state.TopCount, p.view);
    }
}

TEST_F(SaveRecordTest, AcceptsTheClockAndScoreOfTenYears) {
    play();
    root.timerunss = game::kMaxPlaySeconds;
    root.score = game::kMaxScore;
    ASSERT_TRUE(SaveRecord::save(*store, state, root));
    // Puts the limits out of memory before the load, so that the two checks below read restored
    // values.
    root = game::RootFields();
    ASSERT_TRUE(SaveRecord::load(*openStore(), state, root));
    EXPECT_EQ(root.timerunss, game::kMaxPlaySeconds);
    EXPECT_EQ(root.score, game::kMaxScore);
}

// Every record the game writes at or next to a limit of a field loads again.
TEST_F(SaveRecordTest, ARecordAtEveryLimitIsWrittenAndLoadsAgain) {
    struct Limit {
        const char* what;
        std::function<void(MyVar&, game::RootFields&)> apply;
    };
    const Limit cases[] = {
        {"score at its limit", [](MyVar&, game::RootFields& r) { r.score = game::kMaxScore; }},
        {"score a tick below it",
         [](MyVar&, game::RootFields& r) { r.score = game::kMaxScore - 3; }},
        {"score 0", [](MyVar&, game::RootFields& r) { r.score = 0; }},
        {"clock at its limit",
         [](MyVar&, game::RootFields& r) { r.timerunss = game::kMaxPlaySeconds; }},
        {"clock a second below it",
         [](MyVar&, game::RootFields& r) { r.timerunss = game::kMaxPlaySeconds - 1; }},
        {"countdown full", [](MyVar&, game::RootFields& r) { r.timeCnt = 420; }},
        {"countdown run out", [](MyVar&, game::RootFields& r) { r.timeCnt = 0; }},
        {"last item pressed", [](MyVar&, game::RootFields& r) { r.ans = 66; }},
        {"first and last item held",
         [](MyVar&, game::RootFields& r) {
             r.array = {66, 1};
         }},
        {"every part taken, none placed",
         [](MyVar& s, game::RootFields&) {
             // Flags and counters are set together so that they agree: four ropes taken less none
             // placed makes four held. A load works the held count out again, and a contradiction
             // here would make the record differ after loading.
             for (int k = 1; k <= 3; ++k) s.PieceTakeArr.set(k);
             for (int k = 1; k <= 4; ++k) s.LadderRopeTakeArr.set(k);
             s.PieceCount = 3;
             s.PieceHitCount = 0;
             s.LadderRopeCount = 4;
             s.LadderRopeHitCount = 0;
             s.LadderRopeTakeCount = 4;
         }},
        {"every part placed",
         [](MyVar& s, game::RootFields&) {
             for (int k = 1; k <= 3; ++k) {
                 s.PieceTakeArr.set(k);
                 s.PieceHitArr.set(k);
             }
             // Three taken less three placed leaves none in hand, the lowest count that can be
             // held.
             s.PieceCount = 0;
             s.PieceHitCount = 3;
         }},
        {"the last view open in the last scene",
         [](MyVar& s, game::RootFields&) {
             s.lastFrame = 10;
             s.cframe = 10;
             s.downPressed = true;
             s.TopCount = 47;
         }},
    };
    for (const Limit& c : cases) {
        // Each case starts from a new game, because play() adds to the present integers and the
        // flags set by an earlier case would otherwise stay.
        state.reset_fun();
        root = game::RootFields();
        play();
        c.apply(state, root);
        ASSERT_TRUE(SaveRecord::save(*store, state, root)) << c.what;
        // Kept before the state is reset, as the reference for the record built again after the
        // load.
        const FieldValue written = record();
        state.reset_fun();
        root = game::RootFields();
        auto reopened = openStore();
        const game::LoadResult result = SaveRecord::load(*reopened, state, root);
        EXPECT_TRUE(result) << c.what << ": " << result.reason;
        // Builds a record from the loaded state and compares it with the stored one, so a value
        // that was clipped, rounded or repaired on the way shows up even though the load
        // succeeded.
        EXPECT_EQ(SaveRecord::recordOf(state, root), written) << c.what;
    }
}

TEST_F(SaveRecordTest, APartLiftedForADragIsRecordedAsHeldAndStaysLifted) {
    play();
    // A new array drops the flags from play(), so that piece 1 is the one piece taken.
    state.PieceTakeArr = game::FlagArray(3);
    state.PieceTakeArr.set(1);
    state.PieceHitCount = 0;
    state.PieceCount = 0;  // the one piece taken is on its way to a target
    ASSERT_TRUE(SaveRecord::save(*store, state, root));
    // The save works the held count out as taken less placed, 1 - 0 = 1, and does not copy the 0
    // in memory. A game continued from this record has the piece in hand instead of losing it with
    // the drag.
    EXPECT_EQ(deviceFile().at("PieceCount"), 1);
    // The correction goes into the record alone. The drag is still running, so the count in memory
    // has to stay as it was.
    EXPECT_EQ(state.PieceCount, 0);
}

TEST_F(SaveRecordTest, ALoadRepairsTheCountersAndTheListFromWhatWasTakenAndPlaced) {
    play();
    // Starts from a whole, valid record, since a load refuses one with missing keys. The lines
    // below then change a few values in the store.
    ASSERT_TRUE(SaveRecord::save(*store, state, root));
    // Counters that disagree with the flags, and an item listed twice.
    store->set("PieceTakeArr", FieldValue::parse(R"(["", "true", "true", "true"])"));
    store->set("PieceHitCount", 1);
    store->set("PieceCount", 0);
    store->set("LadderRopeTakeArr", FieldValue::parse(R"(["", "true", "false", "true", "true"])"));
    store->set("LadderRopeTakeCount", 0);
    store->set("array", FieldValue::array({12, 60, 12, 1}));
    ASSERT_TRUE(SaveRecord::load(*store, state, root));
    // Three flags are true and PieceHitCount says one is placed, so 3 - 1 = 2 are held, whatever
    // the stored PieceCount says.
    EXPECT_EQ(state.PieceCount, 2);
    // Flags 1, 3 and 4 are true, so the count becomes 3 in place of the stored 0.
    EXPECT_EQ(state.LadderRopeTakeCount, 3);
    // The first 12 stays and the later one goes, with the order of the rest unchanged: 12, 60, 12,
    // 1 becomes 12, 60, 1.
    EXPECT_EQ(root.array, (std::vector<int>{12, 60, 1}));
}

// Once the final door's key is used the game is won and no view is open: a save made while
// the door's animation ran, or on the end screen after it, must load again.
TEST_F(SaveRecordTest, AWonGameIsSavedAndLoadedWithNoOpenView) {
    struct Won {
        const char* what;
        int lastFrame;
        bool keyUsed;
        int view;  // the view that was open; 3 is one of scene "main"
    };
    // Element 4 of KeyHitArr or lastFrame 11 is enough to count as won. The first two rows have
    // the key alone, the third has both, and the last has the end screen alone.
    const Won cases[] = {
        {"key used in scene main", 4, true, 3},
        {"key used, saved in another scene", 7, true, 3},
        {"end screen", 11, true, 3},
        {"end screen without the key", 11, false, 40},
    };
    for (const Won& c : cases) {
        state.reset_fun();
        play();
        state.lastFrame = c.lastFrame;
        // Replaces the flags that play() set, so element 4 depends on the case and nothing else.
        state.KeyHitArr = game::FlagArray(4);
        if (c.keyUsed) state.KeyHitArr.set(4);
        // A view is left open on purpose: the save has to close it in the record, and after that
        // the load has to do the same.
        state.downPressed = true;
        state.TopCount = c.view;
        state.cframe = 4;
        ASSERT_TRUE(SaveRecord::save(*store, state, root)) << c.what;
        EXPECT_EQ(deviceFile().at("downPressed"), false) << c.what;
        EXPECT_EQ(deviceFile().at("TopCount"), 0) << c.what;

        // A record written so before this was mended is read the same way.
        store->set("downPressed", true);
        store->set("TopCount", c.view);
        // Puts the two changed keys on the device, because the reopened store reads the file and
        // not the memory of this store.
        ASSERT_TRUE(store->write());
        auto reopened = openStore();
        EXPECT_TRUE(SaveRecord::offersContinue(*reopened)) << c.what;
        ASSERT_TRUE(SaveRecord::load(*reopened, state, root)) << c.what;
        EXPECT_FALSE(state.downPressed) << c.what;
        EXPECT_EQ(state.TopCount, 0) << c.what;
        EXPECT_EQ(state.lastFrame, c.lastFrame) << c.what;
    }
}

struct Damage {
    const char* what;
    // Gets a copy of a good record and spoils one key of it, in place.
    std::function<void(FieldValue&)> apply;
    const char* key;  // the key the reason names
};

TEST_F(SaveRecordTest, RefusesADamagedRecordAndChangesNothing) {
    auto set = [](const char* key, const char* json) {
        // The lambda copies the two pointers and not the text, so the text has to outlive it. The
        // string literals in the table do.
        return [key, json](FieldValue& r) { r[key] = FieldValue::parse(json); };
    };
    auto drop = [](const char* key) { return [key](FieldValue& r) { r.erase(key); }; };
    // Each row spoils one key of the record made by play(), and the last column is the key the
    // refusal must name. The raw strings are JSON, so R"("18")" is the text "18" and not the
    // number. The bounds are tried one step outside: ten years of 366 days are 10 * 366 * 86400 =
    // 316224000 seconds, so the clock case uses 316224001. The view cases depend on the place set
    // in play(), lastFrame 6 with view 18 open.
    const Damage cases[] = {
        {"missing progress flag", drop("FrmArr"), "FrmArr"},
        {"missing root key", drop("score"), "score"},
        {"missing reference", drop("anothermov"), "anothermov"},
        {"missing last key", drop("Ladderropes_hitted"), "Ladderropes_hitted"},
        {"boolean as text", set("gameStatus", R"("false")"), "gameStatus"},
        {"int as text", set("TopCount", R"("18")"), "TopCount"},
        {"int as number", set("score", "12.5"), "score"},
        {"flag array as text", set("OpenArr", R"("false")"), "OpenArr"},
        {"texts as number", set("min", "4"), "min"},
        {"item id as text", set("array", R"(["12"])"), "array"},
        {"countdown as text", set("timeCnt", R"("100")"), "timeCnt"},
        {"clue list of numbers", set("clueArr", "[1]"), "clueArr"},
        {"list as object", set("puzzlearry", "{}"), "puzzlearry"},
        {"menu frame", set("lastFrame", "3"), "lastFrame"},
        {"past the end screen", set("lastFrame", "12"), "lastFrame"},
        {"item id 0", set("array", "[12, 0]"), "array"},
        {"item id 67", set("array", "[67]"), "array"},
        {"flag array short", set("KeyHitArr", R"(["", "false", "false", "false"])"), "KeyHitArr"},
        {"flag array long", set("RopeTakeArr", R"(["", "false", "false"])"), "RopeTakeArr"},
        {"flag in capitals", set("WoodArr", R"(["", "TRUE", "false", "false", "false", "false",
                                                 "false", "false", "false"])"),
         "WoodArr"},
        {"element 0 not empty", set("ClothHitArr", R"(["false", "false"])"), "ClothHitArr"},
        {"view of another scene", set("TopCount", "3"), "TopCount"},
        {"view number 0 while open", set("TopCount", "0"), "TopCount"},
        {"view opened elsewhere", set("cframe", "5"), "cframe"},
        {"negative score", set("score", "-1"), "score"},
        {"negative clock", set("timerunss", "-1"), "timerunss"},
        {"score beyond an int", set("score", "4294967296"), "score"},
        {"clock at the top of an int", set("timerunss", "2147483647"), "timerunss"},
        {"clock past ten years", set("timerunss", "316224001"), "timerunss"},
        {"score past ten years", set("score", "2213568001"), "score"},
        {"score beyond int64", set("score", "18446744073709551615"), "score"},
        {"countdown past 420", set("timeCnt", "420.5"), "timeCnt"},
        {"negative countdown", set("timeCnt", "-1"), "timeCnt"},
        {"seconds not digits", set("sec", R"("1a")"), "sec"},
        {"minutes empty", set("min", R"("")"), "min"},
        {"too many pieces", set("PieceCount", "4"), "PieceCount"},
        {"ropes taken past 4", set("LadderRopeTakeCount", "5"), "LadderRopeTakeCount"},
        {"pick-up counted twice", set("leafNum", "2"), "leafNum"},
        {"view beyond 47", set("TopCount", "48"), "TopCount"},
        {"frame of no screen", set("cframe", "0"), "cframe"},
        {"pressed item out of range", set("ans", "67"), "ans"},
    };

    play();
    ASSERT_TRUE(SaveRecord::save(*store, state, root));
    const FieldValue good = record();
    // Makes sure that the record is whole before it is damaged; otherwise a case could be refused
    // for a key that was missing from the start.
    ASSERT_EQ(good.size(), kRecordKeys.size());

    // Another state in memory, which a refused record must leave as it is.
    state.reset_fun();
    root = game::RootFields();
    // These values differ from both a new game and the record, so a partial load and a reset would
    // each show in the comparison.
    state.StoneHitArr.set(2);
    state.lastFrame = 9;
    root.score = 77;
    root.array = {3};
    const Snapshot before = everything();

    for (const Damage& d : cases) {
        // A fresh copy per case, so that the damage does not add up.
        FieldValue damaged = good;
        d.apply(damaged);
        putRecord(damaged);
        // The offer and the load have to agree: a Continue that is offered must not then be
        // refused.
        EXPECT_FALSE(SaveRecord::offersContinue(*store)) << d.what;
        const game::LoadResult result = SaveRecord::load(*store, state, root);
        EXPECT_FALSE(result) << d.what;
        // The reason starts with the key and a colon, which shows that the record was refused for
        // the damaged key and not for some other one.
        EXPECT_TRUE(result.reason.starts_with(std::string(d.key) + ":"))
            << d.what << ": " << result.reason;
        // A load has to check the whole record before it changes the state. Damage in the last
        // key, "Ladderropes_hitted", would otherwise be found after earlier fields were already
        // overwritten.
        EXPECT_EQ(everything(), before) << d.what;
    }

    // The same record undamaged loads, so each case above was refused for its damage alone.
    putRecord(good);
    EXPECT_TRUE(SaveRecord::load(*store, state, root));
}

// A device whose writes all fail.
class FailingWrites : public platform::FileOps {
  public:
    // The empty result lets the store open on this device, which the test needs before it can try
    // a save.
    platform::FileRead readFile(const std::filesystem::path&) override { return {}; }
    std::error_code createFolder(const std::filesystem::path&) override { return {}; }
    std::error_code writeFileSynced(const std::filesystem::path&, std::string_view) override {
        // The other operations report success, so a failed save can be traced to this step.
        return std::make_error_code(std::errc::no_space_on_device);
    }
    std::error_code replace(const std::filesystem::path&, const std::filesystem::path&) override {
        return {};
    }
    std::error_code syncFolder(const std::filesystem::path&) override { return {}; }
    std::error_code remove(const std::filesystem::path&) override { return {}; }
    std::vector<std::string> entryNames(const std::filesystem::path&) override { return {}; }
};

TEST_F(SaveRecordTest, SaveTellsWhetherTheWriteSucceeded) {
    // The store takes ownership of the failing device. It shares the folder with the fixture's
    // store, but its writes never reach the disk.
    auto failing = KeyValueStore::open(folder.path(), game::kStoreName, log,
                                       std::make_unique<FailingWrites>());
    ASSERT_TRUE(failing);
    play();
    EXPECT_FALSE(SaveRecord::save(*failing, state, root));
    // The same state saves through the ordinary store, so the refusal above came from the device
    // and not from the state.
    EXPECT_TRUE(SaveRecord::save(*store, state, root));
}

}  // namespace
