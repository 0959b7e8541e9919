/*
 * Turns a service line into a table row index plus text, and later runs that row against the
 * scripted platform. Parsing and running share one constant table, so an entry added there is
 * accepted, listed in error messages and runnable at once. All checks of the line's shape happen
 * while parsing; running only looks up the row and calls it.
 */
#include "app/headless/service_actions.hpp"

#include <iterator>

#include "app/headless/line_error.hpp"

namespace headless {
namespace {

struct ServiceLine {
    const char* service;
    const char* what;
    // Decides whether parsing demands a TEXT or refuses anything after WHAT; rows without one
    // ignore the empty text they are passed.
    bool takesText;
    void (*run)(ScriptedPlatform&, const std::string& text);
};

using Answer = platform::SimulatedRatingService::Answer;

constexpr ServiceLine kLines[] = {
    {"ads", "dismiss", false, [](ScriptedPlatform& p, const std::string&) { p.ads().dismiss(); }},
    {"ads", "leave", false, [](ScriptedPlatform& p, const std::string&) { p.ads().leave(); }},
    {"video", "close", false, [](ScriptedPlatform& p, const std::string&) { p.video().close(); }},
    {"video", "click", false, [](ScriptedPlatform& p, const std::string&) { p.video().click(); }},
    {"video", "expire", false, [](ScriptedPlatform& p, const std::string&) { p.video().expire(); }},
    {"push", "token", true,
     [](ScriptedPlatform& p, const std::string& text) { p.push().registerToken(text); }},
    {"push", "fail", true,
     [](ScriptedPlatform& p, const std::string& text) { p.push().failRegistration(text); }},
    {"push", "notification", true,
     [](ScriptedPlatform& p, const std::string& text) { p.push().notify(text); }},
    {"rating", "rate", false,
     [](ScriptedPlatform& p, const std::string&) { p.rating().answer(Answer::Rate); }},
    {"rating", "decline", false,
     [](ScriptedPlatform& p, const std::string&) { p.rating().answer(Answer::Decline); }},
    {"rating", "never", false,
     [](ScriptedPlatform& p, const std::string&) { p.rating().answer(Answer::Never); }},
};

// Joins the WHAT words of one service in table order, so "ads" gives "dismiss, leave". An empty
// result means that no row has this service, which the parser uses as its test for an unknown one.
std::string choices(std::string_view service) {
    std::string list;
    for (const ServiceLine& line : kLines) {
        if (line.service != service) continue;
        list += (list.empty() ? "" : ", ") + std::string(line.what);
    }
    return list;
}

}  // namespace

ServiceAction parseServiceLine(const LineTokens& line) {
    const auto& t = line.tokens;
    if (t.size() < 3 || t[1].quoted || t[2].quoted) {
        throw LineError("expected service SERVICE WHAT [TEXT] (ads, video, push or rating)");
    }
    const std::string& service = t[1].text;
    if (choices(service).empty()) {
        throw LineError("'" + service + "' is not a service (ads, video, push or rating)");
    }
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        const ServiceLine& entry = kLines[i];
        if (entry.service != service || entry.what != t[2].text) continue;
        // The row number is the action's identity, so it holds only for this table's order.
        ServiceAction action{static_cast<int>(i), {}};
        if (!entry.takesText) {
            if (t.size() != 3)
                throw LineError("service " + service + " " + t[2].text + " takes nothing more");
            return action;
        }
        if (t.size() < 4) {
            throw LineError("service " + service + " " + t[2].text + " needs a TEXT");
        }
        // A single quoted token gives its unquoted text. Otherwise TEXT is the line's code from
        // the fourth token on, so service push fail no network passes "no network" with its
        // spacing kept.
        action.text =
            t.size() == 4 && t[3].quoted ? t[3].text : std::string(line.code.substr(t[3].begin));
        return action;
    }
    // Reached only for a known service with an unknown WHAT: service ads close reports that
    // 'close' is not one of dismiss, leave.
    throw LineError("'" + t[2].text + "' is not one of " + choices(service));
}

void runServiceAction(ScriptedPlatform& platform, const ServiceAction& action) {
    // The index is used unchecked, so the action must come from parseServiceLine; a default one
    // has index 0 and would run ads dismiss.
    const ServiceLine& entry = kLines[static_cast<std::size_t>(action.index)];
    entry.run(platform, action.text);
}

}  // namespace headless
