/*
 * Builds the walkthrough as one HTML page in a string: a fixed head, the steps in order under room
 * headings, and a fixed tail with the script. All hints are in the page from the start but hidden.
 * The script finds them through the ids, data attributes and class names that writeStep puts out,
 * so the two must be changed together.
 */
#include "game/guide/walkthrough_page.hpp"

#include "game/guide/guide.hpp"

namespace game::guide {
namespace {

// The rooms as the player sees them: the scenes in their row, left to right.
std::string placeTitle(const Place& place) {
    // The position in this list gives the room number: "main" is Room 1, "f1" is Room 2 and "f6"
    // is Room 7. A scene outside the list has its label as its title.
    static constexpr std::string_view kScenes[] = {"main", "f1", "f2", "f3", "f4", "f5", "f6"};
    // Comes first because a step in the panel names no scene.
    if (place.examined) return "In the inventory bar";
    for (std::size_t i = 0; i < std::size(kScenes); ++i) {
        if (kScenes[i] == place.scene) return "Room " + std::to_string(i + 1);
    }
    return std::string(place.scene);
}

// Reads the input once and appends to a separate string, so the ampersand of an entity just
// written is not escaped again. Single quotes pass unchanged; the result fits element text and
// double-quoted attributes.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The .step:target rule outlines the step named after the # in the page's address, which works
// because each section's id comes from stepAnchor.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Escape Room: walkthrough</title>
<style>
  body { font-family: sans-serif; margin: 0 auto; max-width: 40rem; padding: 1rem;
         line-height: 1.45; background: #1d2127; color: #e9edf1; }
  h1 { font-size: 1.5rem; }
  h2 { font-size: 1.2rem; margin-top: 2rem; border-bottom: 1px solid #4a5560; }
  .step { margin: 0.8rem 0; padding: 0.6rem 0.8rem; background: #2a3038; border-radius: 6px; }
  .step:target { outline: 2px solid #ffd34d; }
  .step h3 { font-size: 1rem; margin: 0 0 0.4rem; }
  button { font-size: 1rem; min-height: 2.75rem; min-width: 5.5rem; margin: 0.2rem 0.4rem 0.2rem 0;
           border: 0; border-radius: 6px; background: #ffd34d; color: #1d2127; }
  button[hidden] { display: none; }
  .hint { margin: 0.4rem 0; }
</style>
</head>
<body>
<h1>Walkthrough</h1>
<p>Every step of the way out, in order. Each step keeps its hints to itself until you ask:
"Hint" tells where to look, "More" what to use, "Show me" exactly what to do.</p>
)";

// openAtStep runs at once, again on load and at each change of the hash. A revealed button is
// hidden, so the test of first.hidden keeps a second run for the same step from revealing it
// again; it only scrolls.
constexpr std::string_view kTail = R"(<script>
// Each button shows its hint and offers the next one; nothing else is ever shown unasked.
function reveal(button) {
  var hint = document.getElementById(button.getAttribute("data-hint"));
  hint.hidden = false;
  button.hidden = true;
  var next = button.getAttribute("data-next");
  if (next) document.getElementById(next).hidden = false;
}
document.addEventListener("click", function (event) {
  var button = event.target.closest("button[data-hint]");
  if (button) reveal(button);
});
// Opened at #step-N: that step's first hint shows by itself.
function openAtStep() {
  var step = location.hash ? document.getElementById(location.hash.substring(1)) : null;
  if (!step || !step.classList.contains("step")) return;
  var first = step.querySelector("button[data-level='1']");
  if (first && !first.hidden) reveal(first);
  step.scrollIntoView();
}
window.addEventListener("hashchange", openAtStep);
window.addEventListener("load", openAtStep);  // once laid out, the step is scrolled to again
openAtStep();
</script>
</body>
</html>
)";

// For step 5 the ids are step-5 for the section, step-5-button1 to step-5-button3, and
// step-5-hint1 to step-5-hint3.
void writeStep(std::string& page, const Step& step) {
    const std::string id = stepAnchor(step.number);
    const std::string_view texts[] = {step.hints.where, step.hints.what, step.hints.how};
    const std::string_view labels[] = {"Hint", "More", "Show me"};
    page += "<section class=\"step\" id=\"" + id + "\">\n<h3>Step " + std::to_string(step.number) +
            "</h3>\n";
    for (int level = 1; level <= 3; ++level) {
        const std::string hint = id + "-hint" + std::to_string(level);
        const std::string button = id + "-button" + std::to_string(level);
        page += "<button type=\"button\" id=\"" + button + "\" data-level=\"" +
                std::to_string(level) + "\" data-hint=\"" + hint + "\"";
        // Names the button that appears once this one is pressed. The third has no successor, so
        // the chain ends there.
        if (level < 3) page += " data-next=\"" + id + "-button" + std::to_string(level + 1) + "\"";
        page += level > 1 ? " hidden>" : ">";
        page += std::string(labels[level - 1]) + "</button>\n";
    }
    for (int level = 1; level <= 3; ++level) {
        // The hint text goes through escaped(); the ids need no escaping, as they consist of fixed
        // words and numbers.
        page += "<p class=\"hint\" id=\"" + id + "-hint" + std::to_string(level) + "\" hidden>" +
                escaped(texts[level - 1]) + "</p>\n";
    }
    page += "</section>\n";
}

}  // namespace

// The one source of a step's id: an address ending in #step-5 opens the page at step 5.
std::string stepAnchor(int step) {
    return "step-" + std::to_string(step);
}

std::string walkthroughPage() {
    std::string page(kHead);
    std::string section;
    for (const Step& step : steps()) {
        const std::string title = placeTitle(step.place);
        // A heading is written when the title differs from that of the step before, so a room the
        // solution returns to gets another: main, f1, main gives Room 1, Room 2, Room 1. The steps
        // are not regrouped, which would break their solving order.
        if (title != section) {
            section = title;
            page += "<h2>" + escaped(title) + "</h2>\n";
        }
        writeStep(page, step);
    }
    page += kTail;
    return page;
}

}  // namespace game::guide
