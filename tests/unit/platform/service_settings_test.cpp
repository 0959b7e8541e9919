// The settings file: the shipped one has the forms the services expect; a faulty one is
// refused with the file and the key named.
#include <gtest/gtest.h>

#include <regex>

#include "platform/service_settings.hpp"
#include "platform/web_address.hpp"
#include "test_support.hpp"

namespace platform {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(ER_ASSETS_DIR) / "services.json";

TEST(ServiceSettings, ShippedFileHasTheServicesForms) {
    const ServiceSettings s = loadServiceSettings(kShipped);
    const std::regex adUnit("ca-app-pub-[0-9]{16}/[0-9]{10}");
    EXPECT_TRUE(std::regex_match(s.bannerAdUnit, adUnit)) << s.bannerAdUnit;
    EXPECT_TRUE(std::regex_match(s.interstitialAdUnit, adUnit)) << s.interstitialAdUnit;
    EXPECT_TRUE(std::regex_match(s.videoAppId, std::regex("app[0-9a-f]{18}")));
    EXPECT_TRUE(std::regex_match(s.videoZone, std::regex("vz[0-9a-f]{18}")));
    EXPECT_EQ(s.videoZoneSecondary, s.videoZone) << "the secondary zone defaults to the zone";
    EXPECT_TRUE(std::regex_match(
        s.pushAppId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_TRUE(std::regex_match(s.pushSenderNumber, std::regex("[0-9]{12}")));
    EXPECT_EQ(s.ratingStoreAppId, "123456");
    EXPECT_EQ(s.packagePrefix.back(), '.');
    for (const std::string& page :
         {s.walkthroughPage, s.storeAppPage, s.developerPage, s.privacyPage}) {
        EXPECT_TRUE(isWebAddress(page)) << page;
    }
    EXPECT_EQ(s.ratingPage(), withQuery(s.storeAppPage, "id", s.ratingPackage));
}

TEST(ServiceSettings, SecondaryZoneWhenNamed) {
    test::ScratchFolder folder;
    std::string text = test::readText(kShipped);
    const std::string zoneKey = "\"zoneId\":";
    text.insert(text.find(zoneKey), "\"secondaryZoneId\": \"vz111111111111111111\", ");
    test::writeText(folder / "s.json", text);
    EXPECT_EQ(loadServiceSettings(folder / "s.json").videoZoneSecondary, "vz111111111111111111");
}

TEST(ServiceSettings, FaultsNameTheFileAndTheKey) {
    struct Case {
        const char* from;
        const char* to;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"\"bannerAdUnit\"", "\"bannerUnit\": \"x\", \"bannerAdUnit\"",
         "'ads.bannerUnit' is not a known setting"},
        {"\"senderNumber\": \"000000000000\"", "\"senderNumber\": 0",
         "'push.senderNumber' is not a non-empty text"},
        {"\"https://www.example.com/privacy\"", "\"javascript:alert(1)\"",
         "'privacyPage' is not an http or https address"},
        {"\"com.example.\"", "\"com.example\"", "'store.packagePrefix' does not end in a dot"},
        {"\"hauntedmill\", ", "", "'store.moreGames' is not a list of four texts"},
        {"\"storeAppId\": \"123456\",", "", "'rating.storeAppId' is missing"},
        {"\"rating\": {", "\"rating\": 1, \"ratings\": {", "'rating' is not an object"},
        {"}", "", "not valid JSON"},
    };
    test::ScratchFolder folder;
    const std::string shipped = test::readText(kShipped);
    for (const Case& c : cases) {
        std::string text = shipped;
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        const auto file = folder / "faulty.json";
        test::writeText(file, text);
        try {
            loadServiceSettings(file);
            ADD_FAILURE() << "accepted: " << c.named;
        } catch (const SettingsError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
    }
    EXPECT_THROW(loadServiceSettings(folder / "missing.json"), SettingsError);
}

TEST(WebAddress, QueryValuesAreEncoded) {
    EXPECT_EQ(withQuery("https://a.example/details", "id", "com.maker.game_1"),
              "https://a.example/details?id=com.maker.game_1");
    EXPECT_EQ(withQuery("https://a.example/dev?x=1", "id", "a b&c=d#e/f?g"),
              "https://a.example/dev?x=1&id=a%20b%26c%3Dd%23e%2Ff%3Fg");
    EXPECT_EQ(withQuery("https://a.example/p", "id", "\xc3\xa9\n"),
              "https://a.example/p?id=%C3%A9%0A");
}

}  // namespace
}  // namespace platform
