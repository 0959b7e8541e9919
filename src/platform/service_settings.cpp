/*
 * Turns the text of a JSON settings file into a ServiceSettings, or throws a SettingsError that
 * names the file and what is wrong. loadServiceSettings() reads the file under a size limit and
 * passes its text to parseServiceSettings(), which builds the JSON tree and gives it to a
 * SettingsReader. The reader is driven by the kSettings table: it first takes each row's value
 * into the member the row points at, then refuses keys that no row names. The first fault ends the
 * work, so a caller gets fully checked settings or an exception.
 */
#include "platform/service_settings.hpp"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "platform/file_ops.hpp"
#include "platform/web_address.hpp"

namespace platform {
namespace {

using Json = nlohmann::json;
using S = ServiceSettings;

// What a setting's value must be.
enum class Form {
    Text,           // a non-empty text
    Page,           // an http or https address
    PageOrBundled,  // an http or https address, or kBundledPage: the page shipped with the game
    PackagePrefix,  // package names, each ending in a dot ("com.example.")
    FourTexts,      // a list of four non-empty texts
};

// take() follows the member pointer the form calls for without a null check: a FourTexts row must
// set `texts`, a row of another form `text`.
struct Setting {
    std::string_view section;  // the object it is in; "" for the file's own object
    std::string_view key;
    Form form;
    std::string S::*text = nullptr;                  // where a text goes
    std::array<std::string, 4> S::*texts = nullptr;  // where four texts go
    std::string S::*fallback = nullptr;  // may be left out, and then takes this one's value
};

// Every setting of the file, in the order they are checked; a fallback comes before its users.
constexpr Setting kSettings[] = {
    {"ads", "bannerAdUnit", Form::Text, &S::bannerAdUnit},
    {"ads", "interstitialAdUnit", Form::Text, &S::interstitialAdUnit},
    {"video", "appId", Form::Text, &S::videoAppId},
    {"video", "zoneId", Form::Text, &S::videoZone},
    {"video", "secondaryZoneId", Form::Text, &S::videoZoneSecondary, nullptr, &S::videoZone},
    {"video", "walkthroughPage", Form::PageOrBundled, &S::walkthroughPage},
    {"push", "appId", Form::Text, &S::pushAppId},
    {"push", "senderNumber", Form::Text, &S::pushSenderNumber},
    {"rating", "storeAppId", Form::Text, &S::ratingStoreAppId},
    {"rating", "package", Form::Text, &S::ratingPackage},
    {"store", "appPage", Form::Page, &S::storeAppPage},
    {"store", "developerPage", Form::Page, &S::developerPage},
    {"store", "packagePrefix", Form::PackagePrefix, &S::packagePrefix},
    {"store", "moreGames", Form::FourTexts, nullptr, &S::moreGames},
    {"", "privacyPage", Form::Page, &S::privacyPage},
};

// A settings file is a few hundred bytes; anything near this is not one.
constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

// A name from the file as it is printed: control characters, quotes and backslashes escaped,
// so a key cannot break the message or the terminal it is shown on.
std::string printable(std::string_view name) {
    std::string out;
    for (const char ch : name) {
        // Where char is signed, a UTF-8 byte such as 0xc3 would be negative and count as below
        // 0x20; as unsigned it passes through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\'' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7f) {
            // Room for the backslash, the x, two hex digits and the closing null: a newline
            // becomes \x0a.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out;
}

// Section "video" with key "appId" gives 'video.appId'; an empty section gives the key alone, as
// 'privacyPage'. take() relies on the closing quote being the last character.
std::string quotedName(std::string_view section, std::string_view key) {
    return "'" + (section.empty() ? std::string() : printable(section) + ".") + printable(key) +
           "'";
}

// Refusing the empty name is what makes isPackagePrefix() turn down two dots in a row.
bool isPackageName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// "com.example.": one or more package names, each followed by a dot.
bool isPackagePrefix(std::string_view prefix) {
    // With the final dot cut off, the loop sees plain names between dots. A lone "." leaves an
    // empty text, whose single name is refused.
    if (prefix.empty() || prefix.back() != '.') return false;
    prefix.remove_suffix(1);
    for (std::size_t from = 0;;) {
        const std::size_t dot = prefix.find('.', from);
        // "com.example" is cut as "com" (from 0, dot 3), then "example" (from 4, no dot). In that
        // last round dot is npos, and npos - from is still longer than the rest, so substr() takes
        // all of it.
        if (!isPackageName(prefix.substr(from, dot - from))) return false;
        if (dot == std::string_view::npos) return true;
        from = dot + 1;
    }
}

// The type is tested first because get_ref() throws on a value that is not a string. A text of
// blanks counts as non-empty.
bool isNonEmptyText(const Json& value) {
    return value.is_string() && !value.get_ref<const std::string&>().empty();
}

// Keeps only a reference to the JSON tree, so the tree must outlive the reader;
// parseServiceSettings() uses it up within one statement while its own tree is alive.
class SettingsReader {
  public:
    SettingsReader(const Json& root, std::string file) : root_(root), file_(std::move(file)) {}

    ServiceSettings read() const {
        if (!root_.is_object()) fail("the file", "is not an object");
        ServiceSettings settings;
        for (const Setting& setting : kSettings) take(setting, settings);
        // Runs after the table is done, because by then sectionOf() has shown each section to be
        // present and an object, which the inner loop there counts on.
        refuseUnknownKeys();
        return settings;
    }

  private:
    // Being noreturn, it lets callers use a value right after the test that would have failed, as
    // sectionOf() does with its iterator.
    [[noreturn]] void fail(const std::string& what, const std::string& why) const {
        throw SettingsError(file_ + ": " + what + " " + why);
    }

    // Returns a reference into the tree, the root itself for an empty name. A missing section is
    // reported by its own name: 'ads', not 'ads.bannerAdUnit'.
    const Json& sectionOf(std::string_view section) const {
        if (section.empty()) return root_;
        const auto it = root_.find(section);
        if (it == root_.end()) fail(quotedName("", section), "is missing");
        if (!it->is_object()) fail(quotedName("", section), "is not an object");
        return *it;
    }

    void take(const Setting& setting, ServiceSettings& settings) const {
        const Json& section = sectionOf(setting.section);
        const std::string name = quotedName(setting.section, setting.key);
        const auto it = section.find(setting.key);
        if (it == section.end()) {
            // The fallback stands in only for an absent key. A key that is there with an empty
            // text or null goes on to the checks below and fails.
            if (!setting.fallback) fail(name, "is missing");
            // Needs no check of its own: the row that filled the fallback member came earlier and
            // checked it.
            settings.*setting.text = settings.*setting.fallback;
            return;
        }
        const Json& value = *it;
        if (setting.form == Form::FourTexts) {
            // The size must be settled before the loop, since indexing a const JSON array past its
            // end is undefined.
            if (!value.is_array() || value.size() != 4) fail(name, "is not a list of four texts");
            for (std::size_t i = 0; i < 4; ++i) {
                if (!isNonEmptyText(value[i])) {
                    // Takes off the closing quote to put the index inside: 'store.moreGames'
                    // becomes 'store.moreGames[2]' for the third text.
                    fail(name.substr(0, name.size() - 1) + "[" + std::to_string(i) + "]'",
                         "is not a non-empty text");
                }
                (settings.*setting.texts)[i] = value[i].get<std::string>();
            }
            return;
        }
        if (!isNonEmptyText(value)) fail(name, "is not a non-empty text");
        const std::string& text = value.get_ref<const std::string&>();
        // The word "bundled" skips the address test only in a PageOrBundled row; in a Page row it
        // is tested like any other text.
        const bool page = setting.form == Form::Page ||
                          (setting.form == Form::PageOrBundled && text != kBundledPage);
        if (page && !isWebAddress(text)) {
            fail(name, "is not an http or https address");
        }
        if (setting.form == Form::PackagePrefix) {
            // back() is allowed because the text is known to be non-empty. Testing the dot apart
            // gives "com.example" its own message, while "com..example." gets the one below.
            if (text.back() != '.') fail(name, "does not end in a dot");
            if (!isPackagePrefix(text)) {
                fail(name, "is not package names each ending in a dot, as \"com.example.\"");
            }
        }
        settings.*setting.text = text;
    }

    // Section and key must match in the same row: "appId" is known in "video" and "push", but not
    // in "ads".
    static bool known(std::string_view section, std::string_view key) {
        return std::any_of(std::begin(kSettings), std::end(kSettings),
                           [&](const Setting& s) { return s.section == section && s.key == key; });
    }
    // Rows with an empty section are left out, so a key "" in the file is not mistaken for a
    // section and is refused as unknown.
    static bool isSection(std::string_view key) {
        return std::any_of(std::begin(kSettings), std::end(kSettings), [&](const Setting& s) {
            return !s.section.empty() && s.section == key;
        });
    }

    void refuseUnknownKeys() const {
        for (const auto& [key, value] : root_.items()) {
            if (isSection(key)) {
                for (const auto& [inner, ignored] : value.items()) {
                    if (!known(key, inner)) fail(quotedName(key, inner), "is not a known setting");
                }
            } else if (!known("", key)) {
                fail(quotedName("", key), "is not a known setting");
            }
        }
    }

    const Json& root_;
    std::string file_;
};

}  // namespace

std::string ServiceSettings::storePageOf(const std::string& packageId) const {
    return withQuery(storeAppPage, "id", packageId);
}

ServiceSettings loadServiceSettings(const std::filesystem::path& file) {
    const std::string fileName = file.string();
    const FileRead got = readRegularFile(file, kMaxSettingsFileBytes);
    // Both read failures become a SettingsError, the type the parser throws too, so a caller has
    // one exception to handle for them.
    if (got.status == FileRead::Status::Missing) throw SettingsError(fileName + ": is missing");
    if (got.status == FileRead::Status::Failed) {
        throw SettingsError(fileName + ": cannot be read: " + got.error);
    }
    return parseServiceSettings(got.text, fileName);
}

ServiceSettings parseServiceSettings(std::string_view text, const std::string& fileName) {
    // The keys that lead to the value being parsed, to name the one whose number is too large.
    std::vector<std::string> keys;
    const auto trackKeys = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth >= 1) {
            // A key of the root object comes at depth 1, one inside a section at depth 2. After
            // "ads" and "bannerAdUnit", the key "video" at depth 1 cuts the list to nothing and
            // starts it anew.
            keys.resize(static_cast<std::size_t>(depth - 1));
            keys.push_back(parsed.get<std::string>());
        }
        // Returning false would drop the value from the tree.
        return true;
    };
    Json json;
    try {
        json = Json::parse(text, trackKeys);
    } catch (const Json::out_of_range&) {
        // out_of_range derives from Json::exception, so it has to be caught first. Parsing stopped
        // at the number, 1e999 for example, and `keys` still holds the last path seen.
        std::string name;
        for (const std::string& key : keys) {
            // An array adds depth but no key, so resize() can leave an empty entry: for
            // {"a":[{"b":1e999}]} the list is "a", "", "b" and the name printed is a.b.
            if (key.empty()) continue;
            name += (name.empty() ? "" : ".") + printable(key);
        }
        // No key was met when the number stands alone or in a list at the root.
        throw SettingsError(fileName + ": " + (name.empty() ? "a value" : "'" + name + "'") +
                            " is a number beyond the range of a double");
    } catch (const Json::exception& e) {
        throw SettingsError(fileName + ": not valid JSON: " + e.what());
    }
    return SettingsReader(json, fileName).read();
}

}  // namespace platform
