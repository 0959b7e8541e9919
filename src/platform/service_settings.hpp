// The identifiers of the outside services and the addresses of the pages the game opens, read
// from one settings file at start (assets/services.json unless --settings names another).
#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The walkthrough page setting that names the page shipped with the game.
inline constexpr std::string_view kBundledPage = "bundled";

struct ServiceSettings {
    // Banner and interstitial ads.
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    // Rewarded videos and the walkthrough page they unlock.
    std::string videoAppId;
    std::string videoZone;
    std::string videoZoneSecondary;  // the video zone unless the file names another
    std::string walkthroughPage;     // an http or https address, or kBundledPage
    // Push notifications.
    std::string pushAppId;
    std::string pushSenderNumber;
    // The rating prompt and the store's rating page of this game.
    std::string ratingStoreAppId;
    std::string ratingPackage;
    // The store: app pages (by package id), the maker's developer page, the other games.
    std::string storeAppPage;
    std::string developerPage;
    std::string packagePrefix;             // ends in a dot
    std::array<std::string, 4> moreGames;  // package suffixes of the four other games
    std::string privacyPage;

    // The store page of the app with this package id.
    std::string storePageOf(const std::string& packageId) const;
    std::string ratingPage() const { return storePageOf(ratingPackage); }
};

class SettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads and checks the settings file; throws SettingsError naming the file and the key at
// fault (missing, not a text, an address that is not http or https, ...). Only a regular file
// of a few kilobytes is read, opened without blocking, so a folder, a FIFO or a device in its
// place is refused at once.
ServiceSettings loadServiceSettings(const std::filesystem::path& file);
// Checks the text of a settings file; `fileName` names it in messages.
ServiceSettings parseServiceSettings(std::string_view text, const std::string& fileName);

}  // namespace platform
