#include "platform/service_settings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/web_address.hpp"

namespace platform {
namespace {

using Json = nlohmann::json;

// Reads the keys of one object of the file and reports any it does not know.
class Section {
  public:
    Section(const Json& object, std::string path, const std::string& file)
        : object_(object), path_(std::move(path)), file_(file) {
        if (!object_.is_object()) fail(path_.empty() ? "the file" : path_, "is not an object");
    }
    ~Section() = default;
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    Section section(const std::string& key) { return Section(member(key), name(key), file_); }

    std::string text(const std::string& key) {
        const Json& value = member(key);
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            fail(name(key), "is not a non-empty text");
        }
        return value.get<std::string>();
    }
    std::string optionalText(const std::string& key, const std::string& fallback) {
        if (!object_.contains(key)) {
            used_.insert(key);
            return fallback;
        }
        return text(key);
    }
    std::string address(const std::string& key) {
        std::string value = text(key);
        if (!isWebAddress(value)) fail(name(key), "is not an http or https address");
        return value;
    }
    std::array<std::string, 4> fourTexts(const std::string& key) {
        const Json& value = member(key);
        if (!value.is_array() || value.size() != 4) fail(name(key), "is not a list of four texts");
        std::array<std::string, 4> out;
        for (std::size_t i = 0; i < 4; ++i) {
            if (!value[i].is_string() || value[i].get_ref<const std::string&>().empty()) {
                fail(name(key) + "[" + std::to_string(i) + "]", "is not a non-empty text");
            }
            out[i] = value[i].get<std::string>();
        }
        return out;
    }
    // Every key of the object has been read.
    void done() const {
        for (const auto& [key, value] : object_.items()) {
            if (!used_.contains(key)) fail(name(key), "is not a known setting");
        }
    }
    [[noreturn]] void fail(const std::string& what, const std::string& why) const {
        throw SettingsError(file_ + ": " + what + " " + why);
    }

  private:
    std::string name(const std::string& key) const {
        return "'" + (path_.empty() ? key : path_.substr(1, path_.size() - 2) + "." + key) + "'";
    }
    const Json& member(const std::string& key) {
        used_.insert(key);
        const auto it = object_.find(key);
        if (it == object_.end()) fail(name(key), "is missing");
        return *it;
    }

    const Json& object_;
    std::string path_;  // the quoted dotted name of this object, "" for the whole file
    const std::string& file_;
    std::set<std::string> used_;
};

}  // namespace

std::string ServiceSettings::storePageOf(const std::string& packageId) const {
    return withQuery(storeAppPage, "id", packageId);
}

ServiceSettings loadServiceSettings(const std::filesystem::path& file) {
    const std::string fileName = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(fileName + ": cannot be read");
    Json json;
    try {
        json = Json::parse(in);
    } catch (const Json::parse_error& e) {
        throw SettingsError(fileName + ": not valid JSON: " + e.what());
    }
    ServiceSettings s;
    Section root(json, "", fileName);
    {
        Section ads = root.section("ads");
        s.bannerAdUnit = ads.text("bannerAdUnit");
        s.interstitialAdUnit = ads.text("interstitialAdUnit");
        ads.done();
    }
    {
        Section video = root.section("video");
        s.videoAppId = video.text("appId");
        s.videoZone = video.text("zoneId");
        s.videoZoneSecondary = video.optionalText("secondaryZoneId", s.videoZone);
        s.walkthroughPage = video.text("walkthroughPage") == kBundledPage
                                ? std::string(kBundledPage)
                                : video.address("walkthroughPage");
        video.done();
    }
    {
        Section push = root.section("push");
        s.pushAppId = push.text("appId");
        s.pushSenderNumber = push.text("senderNumber");
        push.done();
    }
    {
        Section rating = root.section("rating");
        s.ratingStoreAppId = rating.text("storeAppId");
        s.ratingPackage = rating.text("package");
        rating.done();
    }
    {
        Section store = root.section("store");
        s.storeAppPage = store.address("appPage");
        s.developerPage = store.address("developerPage");
        s.packagePrefix = store.text("packagePrefix");
        if (s.packagePrefix.back() != '.') {
            store.fail("'store.packagePrefix'", "does not end in a dot");
        }
        s.moreGames = store.fourTexts("moreGames");
        store.done();
    }
    s.privacyPage = root.address("privacyPage");
    root.done();
    return s;
}

}  // namespace platform
