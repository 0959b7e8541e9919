// The settings file: the shipped one has the forms the services expect; a faulty one is
// refused with the file and the key named.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "platform/service_settings.hpp"
#include "platform/web_address.hpp"
#include "test_support.hpp"

namespace platform {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(ER_ASSETS_DIR) / "services.json";

TEST(ServiceSettings, ShippedFileHasTheServicesForms) {
    const ServiceSettings s = loadServiceSettings(kShipped);
    // regex_match has to cover the whole text, so a stray space or one digit too many fails as
    // surely as a wrong prefix.
    const std::regex adUnit("ca-app-pub-[0-9]{16}/[0-9]{10}");
    EXPECT_TRUE(std::regex_match(s.bannerAdUnit, adUnit)) << s.bannerAdUnit;
    EXPECT_TRUE(std::regex_match(s.interstitialAdUnit, adUnit)) << s.interstitialAdUnit;
    EXPECT_TRUE(std::regex_match(s.videoAppId, std::regex("app[0-9a-f]{18}")));
    EXPECT_TRUE(std::regex_match(s.videoZone, std::regex("vz[0-9a-f]{18}")));
    EXPECT_EQ(s.videoZoneSecondary, s.videoZone) << "the secondary zone defaults to the zone";
    EXPECT_TRUE(std::regex_match(
        s.pushAppId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_TRUE(std::regex_match(s.pushSenderNumber, std::regex("[0-9]{12}")));
    EXPECT_TRUE(std::regex_match(s.ratingStoreAppId, std::regex("[0-9]+")));
    EXPECT_EQ(s.packagePrefix.back(), '.');
    EXPECT_EQ(s.walkthroughPage, kBundledPage) << "the shipped walkthrough page is the default";
    for (const std::string& page : {s.storeAppPage, s.developerPage, s.privacyPage}) {
        EXPECT_TRUE(isWebAddress(page)) << page;
    }
    EXPECT_EQ(s.ratingPage(), withQuery(s.storeAppPage, "id", s.ratingPackage));
}

// The shipped file, changed by `change` and written to `file`.
void writeChanged(const std::filesystem::path& file,
                  const std::function<void(nlohmann::json&)>& change) {
    // Parses the shipped file afresh on each call, so a case carries just its own change and a
    // refusal can be put down to it. Writing through operator[] creates a key that is absent,
    // which is how a case adds an unknown setting.
    nlohmann::json json = nlohmann::json::parse(test::readText(kShipped));
    change(json);
    test::writeText(file, json.dump(2));
}

TEST(ServiceSettings, SecondaryZoneWhenNamed) {
    test::ScratchFolder folder;
    writeChanged(folder / "s.json",
                 [](nlohmann::json& j) { j["video"]["secondaryZoneId"] = "vz111111111111111111"; });
    EXPECT_EQ(loadServiceSettings(folder / "s.json").videoZoneSecondary, "vz111111111111111111");
}

// The walkthrough page is the shipped one or any web page.
TEST(ServiceSettings, WalkthroughPageOnTheWeb) {
    test::ScratchFolder folder;
    writeChanged(folder / "s.json", [](nlohmann::json& j) {
        j["video"]["walkthroughPage"] = "https://www.example.com/escape-room/walkthrough";
    });
    EXPECT_EQ(loadServiceSettings(folder / "s.json").walkthroughPage,
              "https://www.example.com/escape-room/walkthrough");
}

TEST(ServiceSettings, FaultsNameTheFileAndTheKey) {
    using Change = std::function<void(nlohmann::json&)>;
    // Each pair holds a change to the shipped settings and the words the refusal must contain. A
    // nested key is named by its dotted path, so bannerUnit inside ads is reported as
    // 'ads.bannerUnit'.
    const std::vector<std::pair<Change, std::string>> cases = {
        {[](nlohmann::json& j) { j["ads"]["bannerUnit"] = "x"; },
         "'ads.bannerUnit' is not a known setting"},
        {[](nlohmann::json& j) { j["push"]["senderNumber"] = 0; },
         "'push.senderNumber' is not a non-empty text"},
        {[](nlohmann::json& j) { j["privacyPage"] = "javascript:alert(1)"; },
         "'privacyPage' is not an http or https address"},
        {[](nlohmann::json& j) { j["store"]["developerPage"] = "file:///etc/passwd"; },
         "'store.developerPage' is not an http or https address"},
        {[](nlohmann::json& j) { j["video"]["walkthroughPage"] = "file:///tmp/walkthrough.html"; },
         "'video.walkthroughPage' is not an http or https address"},
        {[](nlohmann::json& j) { j["video"]["walkthroughPage"] = "Bundled"; },
         "'video.walkthroughPage' is not an http or https address"},
        {[](nlohmann::json& j) {
             // get_ref gives a reference into the document, so pop_back shortens the stored text
             // itself: "com.maker." would become "com.maker". With a copy, the file would be
             // written unchanged and accepted.
             auto& prefix = j["store"]["packagePrefix"].get_ref<std::string&>();
             prefix.pop_back();
         },
         "'store.packagePrefix' does not end in a dot"},
        {[](nlohmann::json& j) { j["store"]["moreGames"].erase(0); },
         "'store.moreGames' is not a list of four texts"},
        {[](nlohmann::json& j) { j["rating"].erase("storeAppId"); },
         "'rating.storeAppId' is missing"},
        {[](nlohmann::json& j) { j["rating"] = 1; }, "'rating' is not an object"},
        // After the scheme, nothing a browser or a log line would read another way.
        {[](nlohmann::json& j) { j["privacyPage"] = "https://a.example/x y"; },
         "'privacyPage' is not an http or https address"},
        {[](nlohmann::json& j) { j["store"]["appPage"] = "https://a.example/\nSet-Cookie: x"; },
         "'store.appPage' is not an http or https address"},
        {[](nlohmann::json& j) { j["video"]["walkthroughPage"] = std::string("https://a\0b", 11); },
         "'video.walkthroughPage' is not an http or https address"},
        {[](nlohmann::json& j) { j["store"]["developerPage"] = "https://a.example/\x1b[2J"; },
         "'store.developerPage' is not an http or https address"},
        {[](nlohmann::json& j) { j["store"]["developerPage"] = "https://a.example/\x7f"; },
         "'store.developerPage' is not an http or https address"},
        {[](nlohmann::json& j) { j["store"]["packagePrefix"] = "."; },
         "'store.packagePrefix' is not package names each ending in a dot"},
        {[](nlohmann::json& j) { j["store"]["packagePrefix"] = "com..example."; },
         "'store.packagePrefix' is not package names each ending in a dot"},
        {[](nlohmann::json& j) { j["store"]["packagePrefix"] = "com/example."; },
         "'store.packagePrefix' is not package names each ending in a dot"},
        // A key from the file is printed with its control characters escaped.
        {[](nlohmann::json& j) { j["ads"]["x\n\x1b[31m'"] = "v"; },
         "'ads.x\\x0a\\x1b[31m\\'' is not a known setting"},
        {[](nlohmann::json& j) { j[std::string("top\0", 4)] = 1; },
         "'top\\x00' is not a known setting"},
    };
    test::ScratchFolder folder;
    const auto file = folder / "faulty.json";
    // Loads whatever the file holds at that moment, so each case must write it before calling
    // this. A load that succeeds is a failure, and the message must contain both the path and the
    // given words. Only SettingsError is caught: an exception of another type escapes and fails
    // the test.
    auto expectRefused = [&](const std::string& named) {
        try {
            loadServiceSettings(file);
            ADD_FAILURE() << "accepted: " << named;
        } catch (const SettingsError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(named), std::string::npos) << what;
        }
    };
    // All cases share one file, which writeChanged overwrites, so no change carries over into the
    // next case.
    for (const auto& [change, named] : cases) {
        writeChanged(file, change);
        expectRefused(named);
    }
    // The text breaks off after the colon, so the parser reaches the end of the input where it
    // needs a value.
    test::writeText(file, "{\"ads\": ");
    expectRefused("not valid JSON");
    // Beyond a double: refused by name, not an uncaught exception.
    std::string text = test::readText(kShipped);
    // Edits the raw text, because a parsed document could not hold this number: the largest double
    // is about 1.8e308. The 8 characters replaced are the six digits and their two quotes, so a
    // text becomes a bare number. The shipped file must contain "123456", quotes included;
    // otherwise find returns npos and replace throws std::out_of_range.
    text.replace(text.find("\"123456\""), 8, "1e400");
    test::writeText(file, text);
    expectRefused("'rating.storeAppId' is a number beyond the range of a double");
    // A file that is not there raises the same type as a faulty one, so one handler covers both.
    EXPECT_THROW(loadServiceSettings(folder / "missing.json"), SettingsError);
}

TEST(ServiceSettings, PackagePrefixesOfPackageNames) {
    test::ScratchFolder folder;
    // The accepted side of the rule: one part or several, a single letter, digits and underscores,
    // as long as each part is followed by a dot.
    for (const char* prefix : {"com.example.", "a.", "org.maker_2.games."}) {
        writeChanged(folder / "s.json",
                     [&](nlohmann::json& j) { j["store"]["packagePrefix"] = prefix; });
        EXPECT_EQ(loadServiceSettings(folder / "s.json").packagePrefix, prefix);
    }
}

TEST(WebAddress, FileAddressesAreEncoded) {
    // A bare '#' would begin the fragment and cut the path short, so it becomes %23, and a space
    // becomes %20. The slashes stay, as they divide the path.
    EXPECT_EQ(fileAddress("/home/a b/build#1/walkthrough.html"),
              "file:///home/a%20b/build%231/walkthrough.html");
    // Encoding goes byte by byte: É is C3 89 in UTF-8 and so yields two escapes.
    EXPECT_EQ(fileAddress("/opt/Ég/w.html"), "file:///opt/%C3%89g/w.html");
}

TEST(WebAddress, QueryValuesAreEncoded) {
    // This base has no query yet, so '?' joins the parameter; dots and underscores in the value
    // pass as they are.
    EXPECT_EQ(withQuery("https://a.example/details", "id", "com.maker.game_1"),
              "https://a.example/details?id=com.maker.game_1");
    // This base already has a query, so '&' joins the parameter. Inside the value '&', '=' and '#'
    // must be escaped, or they would start another parameter or a fragment. Unlike in fileAddress,
    // the slash is escaped too.
    EXPECT_EQ(withQuery("https://a.example/dev?x=1", "id", "a b&c=d#e/f?g"),
              "https://a.example/dev?x=1&id=a%20b%26c%3Dd%23e%2Ff%3Fg");
    // The two bytes of é are escaped one by one, and the newline keeps its leading zero as %0A.
    EXPECT_EQ(withQuery("https://a.example/p", "id", "\xc3\xa9\n"),
              "https://a.example/p?id=%C3%A9%0A");
}

}  // namespace
}  // namespace platform
