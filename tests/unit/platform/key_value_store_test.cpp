/*
 * Runs the key-value store against a scratch folder, through file operations that can be told to
 * fail at one chosen step. A test opens a store, sets values in memory, writes them, and then
 * compares three views: memory through read(), the file through deviceValue(), and a second store
 * opened on the same folder, which stands for a restart. The fixture shares its log, fault plan
 * and list of written names with the stores made by openStore(), so a test can change the plan
 * while a store is open.
 */
#include "platform/key_value_store.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "test_support.hpp"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;
using test::readText;
using test::ScratchFolder;
using test::writeText;

// The real filesystem, except for one step that fails with a chosen error.
enum class Step { None, CreateFolder, WriteTemp, Replace, SyncFolder, Remove };

// The default step, None, matches no operation, so a fresh plan, or `plan = {}` later, lets
// everything through to the real filesystem.
struct FaultPlan {
    Step failAt = Step::None;
    std::error_code error;
};

class FaultyFileOps final : public FileOps {
  public:
    // `written` gets the name of every file written, in order.
    FaultyFileOps(const FaultPlan& plan, std::vector<std::string>& written)
        : plan_(plan), written_(written) {}

    FileRead readFile(const std::filesystem::path& file) override { return real_->readFile(file); }
    std::error_code createFolder(const std::filesystem::path& folder) override {
        // A planned failure returns before the real call, so this step leaves the disk as it was;
        // the same holds for replace, syncFolder and remove.
        if (fails(Step::CreateFolder)) return plan_.error;
        return real_->createFolder(folder);
    }
    std::error_code writeFileSynced(const std::filesystem::path& file,
                                    std::string_view data) override {
        // Noted before the fault is looked at, so a write that fails is listed too.
        written_.push_back(file.filename().string());
        // Like a full disk: part of the data reaches the file, then the write fails.
        if (fails(Step::WriteTemp)) {
            (void)real_->writeFileSynced(file, data.substr(0, data.size() / 2));
            // The result of the half write is dropped on purpose: the caller must see the planned
            // error, with a file of, say, 50 of 100 bytes left behind.
            return plan_.error;
        }
        return real_->writeFileSynced(file, data);
    }
    std::error_code replace(const std::filesystem::path& from,
                            const std::filesystem::path& to) override {
        if (fails(Step::Replace)) return plan_.error;
        return real_->replace(from, to);
    }
    std::error_code syncFolder(const std::filesystem::path& folder) override {
        if (fails(Step::SyncFolder)) return plan_.error;
        return real_->syncFolder(folder);
    }
    std::error_code remove(const std::filesystem::path& file) override {
        if (fails(Step::Remove)) return plan_.error;
        return real_->remove(file);
    }
    std::vector<std::string> entryNames(const std::filesystem::path& folder) override {
        return real_->entryNames(folder);
    }

  private:
    bool fails(Step step) const { return plan_.failAt == step; }
    // A reference, not a copy: changing the fixture's plan changes what an already open store
    // meets next. The plan and the list must therefore outlive the store.
    const FaultPlan& plan_;
    std::vector<std::string>& written_;
    std::unique_ptr<FileOps> real_ = makeSystemFileOps();
};

class KeyValueStoreTest : public ::testing::Test {
  protected:
    // Each call gives a new store with its own file operations, so opening a second one shows what
    // the disk holds and not what the first has in memory.
    std::unique_ptr<KeyValueStore> openStore(const std::string& name = "Zanthrop") {
        return KeyValueStore::open(folder.path(), name, log,
                                   std::make_unique<FaultyFileOps>(plan, written));
    }
    std::filesystem::path storeFile() const { return folder / "Zanthrop.json"; }
    // A temporary file as a writer cut short would leave it.
    std::filesystem::path tempFile() const { return folder / "Zanthrop.json.0123abcd.tmp"; }
    // The temporary files in the folder now.
    std::vector<std::string> temporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            // Uses the store's own name rule, so files of other stores are left out.
            if (KeyValueStore::isTemporaryName(name, "Zanthrop")) found.push_back(name);
        }
        return found;
    }

    ScratchFolder folder;
    DebugLog log{false};
    FaultPlan plan;
    std::vector<std::string> written;
};

// Json is the ordered kind here, so the keys come out in the order of the text and not sorted.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST_F(KeyValueStoreTest, RoundTripKeepsValuesAndKeyOrder) {
    const Json nested = {{"open", true}, {"items", {3, 1, 2}}};
    {
        // The inner scope ends this store before the next is opened, so the values below can only
        // come from the file.
        auto store = openStore();
        store->set("zeta", 1);
        store->set("alpha", "quotes \" and \u00fcml\u00e4ute");
        store->set("mid", nested);
        store->set("zeta", 2);  // set again: keeps its first place
        ASSERT_TRUE(store->write());
    }
    auto store = openStore();
    ASSERT_NE(store->read("zeta"), nullptr);
    EXPECT_EQ(*store->read("zeta"), 2);
    EXPECT_EQ(*store->read("alpha"), "quotes \" and \u00fcml\u00e4ute");
    EXPECT_EQ(*store->read("mid"), nested);
    EXPECT_EQ(store->read("absent"), nullptr);

    // Sorting would give alpha, mid, zeta; the expected order is that of the first set() of each
    // key.
    const auto onDisk = Json::parse(readText(storeFile()));
    EXPECT_EQ(keysOf(onDisk), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    // Pretty-printed so a person can read and mend it.
    EXPECT_EQ(readText(storeFile()).rfind("{\n  \"zeta\": 2,\n  \"alpha\"", 0), 0u);
    // Covers the first opening too, when there was no file: a missing record is normal and not
    // logged.
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(KeyValueStoreTest, DeviceShowsTheLastWriteNotMemory) {
    auto store = openStore();
    EXPECT_TRUE(store->deviceEmpty());
    store->set("timeCnt", 420);
    EXPECT_FALSE(store->empty());
    EXPECT_TRUE(store->deviceEmpty());
    ASSERT_TRUE(store->write());
    // From here memory holds 133 and the file 420, until another write.
    store->set("timeCnt", 133);
    EXPECT_EQ(*store->read("timeCnt"), 133);
    EXPECT_EQ(store->deviceValue("timeCnt"), Json(420));
    EXPECT_EQ(store->deviceValue("other"), std::nullopt);
}

TEST_F(KeyValueStoreTest, WriteCreatesMissingFolders) {
    // Neither a nor a/b exists yet. Opening succeeds all the same, and the folders have to be
    // there by the end of write().
    auto store = KeyValueStore::open(folder / "a/b", "Zanthrop", log);
    store->set("k", "v");
    ASSERT_TRUE(store->write());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "a/b/Zanthrop.json"));
}

TEST_F(KeyValueStoreTest, TextThatIsNotUtf8IsStillWritten) {
    auto store = openStore();
    // The byte 0xff cannot occur in UTF-8, and the JSON library's dump() throws on such text by
    // default. The test asks only that a string comes back, not which characters replace the bad
    // byte.
    store->set("name", std::string("bad \xff byte"));
    ASSERT_TRUE(store->write());
    EXPECT_TRUE(openStore()->read("name")->is_string());
}

struct WriteFault {
    const char* label;
    Step step;
    std::errc error;
    // False for the folder sync, the step that follows the replacement: the new record may already
    // be in place, so the old value is not promised.
    bool earlierRecordKept;
};

// gtest finds this by argument lookup and prints the label in place of the raw bytes of the
// struct.
void PrintTo(const WriteFault& fault, std::ostream* out) {
    *out << fault.label;
}

class KeyValueStoreWriteFault : public KeyValueStoreTest,
                                public ::testing::WithParamInterface<WriteFault> {};

TEST_P(KeyValueStoreWriteFault, IsReportedAndLeavesTheEarlierRecord) {
    const WriteFault& fault = GetParam();
    auto store = openStore();
    store->set("score", 10);
    ASSERT_TRUE(store->write());

    store->set("score", 20);
    // Set only after the first write has put 10 on the disk, so the fault hits the write of 20.
    plan = {fault.step, std::make_error_code(fault.error)};
    EXPECT_FALSE(store->write());

    EXPECT_EQ(log.countContaining("Zanthrop"), 1);
    EXPECT_EQ(log.countContaining(std::make_error_code(fault.error).message()), 1);
    // Holds for the half-written file and for the complete one whose rename failed: the store has
    // to remove its temporary itself.
    EXPECT_TRUE(temporaries().empty());
    EXPECT_EQ(store->writeError(), std::make_error_code(fault.error));
    if (fault.earlierRecordKept) {
        EXPECT_EQ(store->deviceValue("score"), Json(10));
        // A restart after the failed write must find 10 as well, not just the store that saw the
        // failure.
        EXPECT_EQ(*openStore()->read("score"), 10);
    }

    // Memory is untouched, so the next write after the fault puts the new value down.
    plan = {};
    EXPECT_EQ(*store->read("score"), 20);
    ASSERT_TRUE(store->write());
    // A write that succeeds clears the error kept from the failed one.
    EXPECT_FALSE(store->writeError());
    EXPECT_EQ(store->deviceValue("score"), Json(20));
}

INSTANTIATE_TEST_SUITE_P(Faults, KeyValueStoreWriteFault,
                         ::testing::Values(WriteFault{"FolderNotWritable", Step::CreateFolder,
                                                      std::errc::permission_denied, true},
                                           WriteFault{"DiskFullWritingTemp", Step::WriteTemp,
                                                      std::errc::no_space_on_device, true},
                                           WriteFault{"RenameFailsAfterTempWritten", Step::Replace,
                                                      std::errc::cross_device_link, true},
                                           WriteFault{"FolderSyncFails", Step::SyncFolder,
                                                      std::errc::io_error, false}),
                         [](const ::testing::TestParamInfo<WriteFault>& fault) {
                             // gtest needs unique test names of letters, digits and underscores,
                             // which the labels keep to.
                             return std::string(fault.param.label);
                         });

TEST_F(KeyValueStoreTest, FolderThatIsAFileFailsTheWrite) {
    writeText(folder / "blocker", "not a folder");
    // The folder given is a regular file, so nothing can be created beneath it. Opening still
    // returns a store, and the trouble shows at write().
    auto store = KeyValueStore::open(folder / "blocker", "Zanthrop", log);
    ASSERT_NE(store, nullptr);
    store->set("k", 1);
    EXPECT_FALSE(store->write());
    EXPECT_EQ(log.countContaining("store Zanthrop"), 1);
    EXPECT_EQ(readText(folder / "blocker"), "not a folder");
}

class KeyValueStoreBadFile : public KeyValueStoreTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(KeyValueStoreBadFile, IsLoggedTreatedAsEmptyAndKeptUntilWritten) {
    const std::string text = GetParam();
    writeText(storeFile(), text);

    auto store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->empty());
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(storeFile().string()), std::string::npos);

    store->set("k", "v");
    // Setting a value touches memory only, so the damaged text can still be rescued by hand until
    // the first write replaces it.
    EXPECT_EQ(readText(storeFile()), text);
    ASSERT_TRUE(store->write());
    EXPECT_EQ(Json::parse(readText(storeFile())), Json({{"k", "v"}}));
}

// Empty, cut short, followed by more text, valid JSON that is not an object, and bytes that are
// not UTF-8. A record has to be one JSON object.
INSTANTIATE_TEST_SUITE_P(Texts, KeyValueStoreBadFile,
                         ::testing::Values("", "{\"a\": 1", "{\"a\": 1} trailing", "[1, 2]",
                                           "\"just text\"", "null", "\xff\xfe{}"));

TEST_F(KeyValueStoreTest, FolderInPlaceOfTheFileIsUnreadableNotFatal) {
    std::filesystem::create_directory(storeFile());
    auto store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->empty());
    EXPECT_EQ(log.countContaining(storeFile().string()), 1);
    store->set("k", 1);
    // A file cannot be renamed over a folder, so the write fails and the folder stays.
    EXPECT_FALSE(store->write());
    EXPECT_TRUE(std::filesystem::is_directory(storeFile()));
}

// Each value under one key: "[[...]]" nested `depth` levels, the record object being one more.
std::string nested(int depth) {
    // nested(3) is "[[[]]]"; nested(0) would be empty text, which is not JSON.
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST_F(KeyValueStoreTest, AFileTooLargeOrTooDeepIsDamaged) {
    struct Case {
        const char* what;
        std::string text;
        bool damaged;
    };
    const std::string padding(kMaxStoreFileBytes, ' ');
    // The record object counts as one level, so kMaxDepth - 1 arrays just fit and kMaxDepth are
    // one too many. Brackets in a text do not count, even with an escaped quote before its end.
    // The short record is 8 characters: with padding.substr(8) the file is exactly
    // kMaxStoreFileBytes and accepted, with the full padding 8 bytes over.
    const Case cases[] = {
        {"nested to the limit", "{\"k\": " + nested(KeyValueStore::kMaxDepth - 1) + "}", false},
        {"one level deeper", "{\"k\": " + nested(KeyValueStore::kMaxDepth) + "}", true},
        {"thousands of levels", "{\"k\": " + nested(5000) + "}", true},
        {"unclosed thousands", "{\"k\": " + std::string(5000, '['), true},
        {"brackets inside a text", "{\"k\": \"" + std::string(5000, '[') + "\\\"\"}", false},
        {"just under the size limit", "{\"k\": 1}" + padding.substr(8), false},
        {"over the size limit", "{\"k\": 1}" + padding, true},
    };
    for (const Case& c : cases) {
        writeText(storeFile(), c.text);
        // The log goes on across the cases, so each is judged by the lines it adds.
        const int logged = log.countContaining(storeFile().string());
        auto store = openStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->empty(), c.damaged) << c.what;
        EXPECT_EQ(log.countContaining(storeFile().string()) - logged, c.damaged ? 1 : 0) << c.what;
        EXPECT_EQ(store->deviceEmpty(), c.damaged) << c.what;
    }
}

TEST_F(KeyValueStoreTest, ARecordThatCouldNotBeReadAgainIsNotWritten) {
    auto store = openStore();
    store->set("k", 1);
    ASSERT_TRUE(store->write());
    // The first value is one level too deep once inside the record object; the second reaches the
    // size limit by its letters alone, before the quotes and the key are added.
    for (Json value : {Json::parse(nested(KeyValueStore::kMaxDepth)),
                       Json(std::string(kMaxStoreFileBytes, 'x'))}) {
        store->set("k", value);
        EXPECT_FALSE(store->write());
        // The refusal comes before the record is replaced, so the 1 written earlier is still
        // there.
        EXPECT_EQ(store->deviceValue("k"), Json(1));
        // The same error stands for both limits, depth included.
        EXPECT_EQ(store->writeError(), std::errc::file_too_large);
    }
    EXPECT_EQ(log.countContaining("too large or too deeply nested"), 2);
}

TEST_F(KeyValueStoreTest, OnlyARegularFileIsOpenedAndNothingBlocks) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        // Opening a FIFO for reading blocks until a writer comes; none ever does.
        {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        // A device that never ends.
        {"link to a device",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        // Clears what the case before left. On a link this removes the link, not the device it
        // points to.
        for (const auto& path : {storeFile(), tempFile()}) std::filesystem::remove(path);
        c.make(storeFile());
        // The same thing under a temporary's name, as opening also deals with leftovers and must
        // not hang on one.
        c.make(tempFile());
        const int logged = log.countContaining("not a regular file");
        auto store = openStore();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->empty()) << c.what;
        EXPECT_EQ(log.countContaining("not a regular file") - logged, 1) << c.what;
        EXPECT_TRUE(store->deviceEmpty()) << c.what;
        store->set("k", 1);
        // The write replaces the FIFO or the link itself with a regular file, and the new store on
        // the next line can read it.
        ASSERT_TRUE(store->write()) << c.what;
        EXPECT_EQ(openStore()->deviceValue("k"), Json(1)) << c.what;
    }
}

TEST_F(KeyValueStoreTest, OpeningRemovesTheTemporaryFilesLeftByCutShortWrites) {
    auto store = openStore();
    store->set("k", 1);
    ASSERT_TRUE(store->write());
    // Two writers cut short, one of them from before temporary names were per writer, and files
    // that only look alike.
    writeText(tempFile(), "{\"k\": 2, \"half");
    writeText(folder / "Zanthrop.json.tmp", "{\"k\": 3");
    writeText(folder / "Other.json.0123abcd.tmp", "another store's");
    writeText(folder / "Zanthrop.json.keep", "not a temporary");
    // The record wins over the 2 and 3 in the leftovers: an unfinished write is never taken up.
    EXPECT_EQ(*openStore()->read("k"), 1);
    EXPECT_TRUE(temporaries().empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "Other.json.0123abcd.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Zanthrop.json.keep"));
    // Removing leftovers is routine and not logged.
    EXPECT_EQ(log.lines().size(), 0u);
}

// Two writers on one folder (two games, or a game and a tool) never share a temporary file, so
// neither can rename the other's half-written one over the record.
TEST_F(KeyValueStoreTest, EachWriterHasATemporaryFileOfItsOwn) {
    auto first = openStore();
    auto second = openStore();
    for (int round = 0; round < 2; ++round) {
        first->set("by", "first");
        second->set("by", "second");
        ASSERT_TRUE(first->write());
        ASSERT_TRUE(second->write());
    }
    const std::vector<std::string>& names = written;
    // Two writers times two rounds, listed as first, second, first, second; so 0 and 2 belong to
    // the first store and 1 to the second.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], names[2]) << "one writer keeps its name";
    EXPECT_NE(names[0], names[1]);
    for (const std::string& name : names) {
        EXPECT_TRUE(KeyValueStore::isTemporaryName(name, "Zanthrop")) << name;
    }
    // The last write wins. The first store still has "first" in memory, but its view of the device
    // shows what the other put there.
    EXPECT_EQ(first->deviceValue("by"), Json("second"));
    EXPECT_TRUE(temporaries().empty());
}

TEST_F(KeyValueStoreTest, ClearEmptiesMemoryAndDevice) {
    auto store = openStore();
    store->set("k", 1);
    ASSERT_TRUE(store->write());
    // Made after the store was opened, so the cleaning done at opening cannot have removed it;
    // clear() must.
    writeText(tempFile(), "left by a crash");

    EXPECT_TRUE(store->clear());
    EXPECT_TRUE(store->empty());
    EXPECT_EQ(store->read("k"), nullptr);
    EXPECT_TRUE(store->deviceEmpty());
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    EXPECT_FALSE(std::filesystem::exists(tempFile()));
    EXPECT_TRUE(openStore()->empty());
    EXPECT_TRUE(store->clear());  // again, with nothing there
}

TEST_F(KeyValueStoreTest, ClearThatCannotRemoveTheFileIsReported) {
    auto store = openStore();
    store->set("k", 1);
    ASSERT_TRUE(store->write());
    plan = {Step::Remove, std::make_error_code(std::errc::permission_denied)};
    EXPECT_FALSE(store->clear());
    // Memory is emptied even when the file cannot be removed, so the return value is what tells
    // the caller about the record on disk.
    EXPECT_TRUE(store->empty());
    EXPECT_EQ(log.countContaining("store Zanthrop"), 1);
}

struct StoreName {
    const char* label;
    // A std::string and not a const char*, so that a name can carry a NUL character in its middle.
    std::string name;
    bool valid;
};

void PrintTo(const StoreName& name, std::ostream* out) {
    *out << name.label;
}

class KeyValueStoreName : public ::testing::TestWithParam<StoreName> {};

TEST_P(KeyValueStoreName, OnlySafeNamesOpen) {
    const auto& [label, name, valid] = GetParam();
    ScratchFolder folder;
    DebugLog log(false);
    const auto store = KeyValueStore::open(folder.path(), name, log);
    EXPECT_EQ(store != nullptr, valid) << name;
    // A refused name leaves one line in the log, an accepted one none.
    EXPECT_EQ(log.lines().size(), valid ? 0u : 1u);
    if (store) {
        EXPECT_EQ(store->file(), folder.path() / (name + ".json"));
    }
}

// The length limit lies between 64 and 65 characters. Dots are refused anywhere, as the store adds
// ".json" itself. The length 5 given for the last name keeps the NUL and the x after it; without
// it the text would end at "nul" and pass.
INSTANTIATE_TEST_SUITE_P(
    Names, KeyValueStoreName,
    ::testing::Values(StoreName{"plain", "Zanthrop", true}, StoreName{"dash_digit", "a-b_C9", true},
                      StoreName{"longest", std::string(64, 'x'), true},
                      StoreName{"too_long", std::string(65, 'x'), false},
                      StoreName{"empty", "", false}, StoreName{"parent", "..", false},
                      StoreName{"slash", "a/b", false}, StoreName{"backslash", "a\\b", false},
                      StoreName{"dot", "save.json", false}, StoreName{"space", "with space", false},
                      StoreName{"non_ascii", "na\xc3\xafve", false},
                      StoreName{"nul", std::string("nul\0x", 5), false}),
    [](const ::testing::TestParamInfo<StoreName>& name) { return std::string(name.param.label); });

}  // namespace
}  // namespace platform
