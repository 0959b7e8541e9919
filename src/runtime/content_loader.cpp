/*
 * Turns JSON content documents into a library of symbols and stops at the first fault with a
 * ContentError naming file, symbol and field. loadContentFolder finds and sorts the files, gives
 * each one's text to loadContentText, which checks and builds its symbols one by one, and then
 * calls linkContent once. Until that call a child knows its symbol by name alone, since the name
 * may belong to a file read later. linkContent turns the names into pointers and measures nesting
 * and instance counts. The small readers share one pattern: find the field, fall back or fail
 * through Context, then convert.
 */
#include "runtime/content_loader.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "runtime/content_json.hpp"

namespace rt {
namespace {

using Json = ContentJson;

// How deep a symbol and everything placed in it goes (1: it places no symbol), and how many
// instances it makes, counting each child as if all of its frames were on screen together.
struct SymbolExtent {
    int depth;
    std::int64_t instances;
};

// Holds references, so both strings must outlive it. As fail never returns, callers can use a
// value straight after the check that would have refused it.
struct Context {
    const std::string& file;
    const std::string& symbol;
    [[noreturn]] void fail(const std::string& field, const std::string& why) const {
        throw ContentError(file, symbol, field, why);
    }
};

// The first unknown field in name order is the one named.
void allowOnly(const Json& object, std::initializer_list<std::string_view> known,
               const Context& ctx, const std::string& where) {
    // Points into the object's own members, which do not change during the loop, so no name is
    // copied until the message is built.
    const std::string* unknown = nullptr;
    for (const auto& [key, value] : object.members()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        if (!unknown || key < *unknown) unknown = &key;
    }
    if (unknown) ctx.fail(where + *unknown, "unknown field");
}

// The fallback stands in for an absent field only. A field that is present with null is found, is
// not a number and so fails.
double number(const Json& object, const char* key, double fallback, const Context& ctx,
              const std::string& where) {
    const Json* v = object.find(key);
    if (!v) return fallback;
    if (!v->isNumber()) ctx.fail(where + key, "must be a number");
    return v->asDouble();
}

// Goes by the kind the parser gave, not by the value: 2 is taken, while 2.0 is a Float and is
// refused.
int integer(const Json& object, const char* key, int fallback, const Context& ctx,
            const std::string& where) {
    const Json* v = object.find(key);
    if (!v) return fallback;
    if (!v->isInteger()) ctx.fail(where + key, "must be an integer");
    return v->asInt();
}

bool boolean(const Json& object, const char* key, bool fallback, const Context& ctx,
             const std::string& where) {
    const Json* v = object.find(key);
    if (!v) return fallback;
    if (!v->isBoolean()) ctx.fail(where + key, "must be true or false");
    return v->asBoolean();
}

// Has no fallback, and gives an absent field the same message as one of the wrong kind. Callers
// therefore look for the field first where it is optional or where they want to report it as
// missing.
std::string text(const Json& object, const char* key, const Context& ctx,
                 const std::string& where) {
    const Json* v = object.find(key);
    if (!v || !v->isText()) ctx.fail(where + key, "must be a text");
    return v->text();
}

// An empty result means that the field is absent, since a colour that does not parse fails here.
// parseShape and textStyle rely on this when they test fill and stroke.
std::optional<Color> color(const Json& object, const char* key, const Context& ctx,
                           const std::string& where) {
    const Json* v = object.find(key);
    if (!v) return std::nullopt;
    auto parsed = v->isText() ? parseColor(v->text()) : std::nullopt;
    if (!parsed) ctx.fail(where + key, "must be a colour #rrggbb or #rrggbbaa");
    return parsed;
}

// Frames count from 1 and both ends belong to the range; without the field the range is the
// symbol's whole length. With a total of 10, [3, 10] is taken, while [0, 4], [6, 5] and [8, 11]
// fail.
std::pair<int, int> frameRange(const Json& object, int total, const Context& ctx,
                               const std::string& where) {
    const Json* v = object.find("frames");
    if (!v) return {1, total};
    // The size must be tested before the two items are looked at, or a shorter list would be read
    // past its end.
    if (!v->isList() || v->items().size() != 2 || !v->items()[0].isInteger() ||
        !v->items()[1].isInteger()) {
        ctx.fail(where + "frames", "must be [first, last]");
    }
    const int first = v->items()[0].asInt(), last = v->items()[1].asInt();
    if (first < 1 || last < first || last > total) {
        ctx.fail(where + "frames", "range [" + std::to_string(first) + ", " + std::to_string(last) +
                                       "] is not within 1.." + std::to_string(total));
    }
    return {first, last};
}

// Absence is settled first because text() would refuse a missing field, and alignment is optional.
TextAlign alignment(const Json& object, const Context& ctx, const std::string& where) {
    if (!object.find("align")) return TextAlign::Left;
    const std::string a = text(object, "align", ctx, where);
    if (a == "left") return TextAlign::Left;
    if (a == "center") return TextAlign::Center;
    if (a == "right") return TextAlign::Right;
    ctx.fail(where + "align", "must be left, center or right");
}

// Shared by text shapes and placed text fields, so that both get the same defaults and limits. The
// size is read first because the default height is derived from it.
void textStyle(const Json& object, Shape& s, const Context& ctx, const std::string& where) {
    s.textSize = number(object, "size", 16, ctx, where);
    if (s.textSize < 12) ctx.fail(where + "size", "text must be at least 12 units high");
    // Replaces the height parseShape has read, whose default is 0, by one that follows the size:
    // size 20 without "h" gives 26.
    s.h = number(object, "h", s.textSize * 1.3, ctx, where);
    s.align = alignment(object, ctx, where);
    s.bold = boolean(object, "bold", false, ctx, where);
    s.fill = color(object, "fill", ctx, where);
    // Text without a colour becomes opaque white, whereas other shapes keep an empty fill.
    if (!s.fill) s.fill = Color{255, 255, 255, 255};
}

// Reads pairs from one flat list: 0, 0, 10, 0, 10, 5 becomes the three points (0, 0), (10, 0) and
// (10, 5).
std::vector<Point> points(const Json& object, std::size_t minimum, const Context& ctx,
                          const std::string& where) {
    const Json* list = object.find("points");
    if (!list) ctx.fail(where + "points", "missing");
    // Items are empty for a value that is not a list, so they can be taken before the kind is
    // tested in the next condition.
    const std::vector<Json>& v = list->items();
    // The minimum counts points, not numbers: a poly asks for 3 and so needs 6 numbers, and 7 are
    // refused as odd. The even length is also what lets the loop below read v[i + 1].
    if (!list->isList() || v.size() % 2 != 0 || v.size() < minimum * 2) {
        ctx.fail(where + "points",
                 "must be a flat list of at least " + std::to_string(minimum) + " x, y pairs");
    }
    std::vector<Point> out;
    for (std::size_t i = 0; i < v.size(); i += 2) {
        if (!v[i].isNumber() || !v[i + 1].isNumber()) ctx.fail(where + "points", "must be numbers");
        out.push_back({v[i].asDouble(), v[i + 1].asDouble()});
    }
    return out;
}

// Reads the fields common to the kinds first and then what the kind itself needs. The list of
// known fields covers all kinds together, so a "radius" on a poly is accepted but not read.
ArtShape parseShape(const Json& j, int total, const Context& ctx, const std::string& where) {
    if (!j.isObject()) ctx.fail(where, "must be an object");
    allowOnly(j,
              {"shape", "x", "y", "w", "h", "radius", "points", "fill", "stroke", "line", "text",
               "size", "align", "bold", "frames"},
              ctx, where);
    // Tested apart from text() so that an absent kind is reported as missing rather than as not
    // being a text.
    if (!j.find("shape")) ctx.fail(where + "shape", "missing");
    const std::string kind = text(j, "shape", ctx, where);
    ArtShape art;
    Shape& s = art.shape;
    std::tie(art.firstFrame, art.lastFrame) = frameRange(j, total, ctx, where);
    s.x = number(j, "x", 0, ctx, where);
    s.y = number(j, "y", 0, ctx, where);
    s.w = number(j, "w", 0, ctx, where);
    s.h = number(j, "h", 0, ctx, where);
    s.fill = color(j, "fill", ctx, where);
    s.stroke = color(j, "stroke", ctx, where);
    s.lineWidth = number(j, "line", 2, ctx, where);
    if (kind == "rect" || kind == "ellipse") {
        s.kind = kind == "rect" ? ShapeKind::Rect : ShapeKind::Ellipse;
        if (s.w <= 0 || s.h <= 0) ctx.fail(where + "w", "a " + kind + " needs w and h above 0");
        s.radius = number(j, "radius", 0, ctx, where);
    } else if (kind == "poly") {
        s.kind = ShapeKind::Poly;
        s.points = points(j, 3, ctx, where);
    } else if (kind == "line") {
        s.kind = ShapeKind::Line;
        s.points = points(j, 2, ctx, where);
        // The fill was read above with the common fields; it is set here only if the document gave
        // one.
        if (s.fill) ctx.fail(where + "fill", "a line is never filled");
        if (!s.stroke) ctx.fail(where + "stroke", "a line needs a stroke colour");
    } else if (kind == "text") {
        s.kind = ShapeKind::Text;
        if (!j.find("text")) ctx.fail(where + "text", "missing");
        s.text = text(j, "text", ctx, where);
        if (s.w <= 0) ctx.fail(where + "w", "a text needs w above 0");
        // Must come after the common fields, because it overwrites the height and fill read there
        // with the defaults for text.
        textStyle(j, s, ctx, where);
    } else {
        ctx.fail(where + "shape", "unknown shape \"" + kind + "\"");
    }
    return art;
}

// A property the key does not give stays empty, which differs from 0: a key without "x" leaves x
// alone when applyKeyed runs, a key with "x": 0 moves the object there. The fallback of 0 is never
// used, as number() is called only for a field that exists.
KeyProps parseKeyProps(const Json& j, const Context& ctx, const std::string& where) {
    KeyProps p;
    auto opt = [&](const char* key, std::optional<double>& out) {
        if (j.find(key)) out = number(j, key, 0, ctx, where);
    };
    opt("x", p.x);
    opt("y", p.y);
    opt("scaleX", p.scaleX);
    opt("scaleY", p.scaleY);
    opt("rotation", p.rotation);
    opt("alpha", p.alpha);
    return p;
}

// Builds one child of a symbol. Its symbol is noted by name here and becomes a pointer in
// linkContent.
Placement parsePlacement(const Json& j, int total, const Context& ctx, const std::string& where) {
    if (!j.isObject()) ctx.fail(where, "must be an object");
    allowOnly(j,
              {"name", "symbol", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
               "visible", "touch", "childTouch", "keys", "text"},
              ctx, where);
    Placement p;
    if (j.find("name")) p.name = text(j, "name", ctx, where);
    // Must be known before the keys are read, since each key's frame is checked against it.
    std::tie(p.firstFrame, p.lastFrame) = frameRange(j, total, ctx, where);
    p.x = number(j, "x", 0, ctx, where);
    p.y = number(j, "y", 0, ctx, where);
    p.scaleX = number(j, "scaleX", 1, ctx, where);
    p.scaleY = number(j, "scaleY", 1, ctx, where);
    p.rotation = number(j, "rotation", 0, ctx, where);
    p.alpha = number(j, "alpha", 1, ctx, where);
    p.visible = boolean(j, "visible", true, ctx, where);
    p.touch = boolean(j, "touch", true, ctx, where);
    p.childTouch = boolean(j, "childTouch", true, ctx, where);
    const bool hasSymbol = j.find("symbol") != nullptr;
    const Json* textField = j.find("text");
    const bool hasText = textField != nullptr;
    // Equal flags mean that both fields are there or neither is, so one test refuses both cases.
    if (hasSymbol == hasText) ctx.fail(where + "symbol", "give exactly one of symbol and text");
    if (hasSymbol) {
        p.symbolName = text(j, "symbol", ctx, where);
    } else {
        const Json& t = *textField;
        // Prefix for the nested fields, so a fault in the first child's text width is named
        // children[0].text.w.
        const std::string tw = where + "text.";
        if (!t.isObject()) ctx.fail(where + "text", "must be an object");
        allowOnly(t, {"w", "h", "size", "fill", "align", "bold", "value"}, ctx, tw);
        TextSpec placedText;
        placedText.box.kind = ShapeKind::Text;
        placedText.box.w = number(t, "w", 0, ctx, tw);
        if (placedText.box.w <= 0) ctx.fail(tw + "w", "a text field needs w above 0");
        textStyle(t, placedText.box, ctx, tw);
        if (t.find("value")) placedText.value = text(t, "value", ctx, tw);
        p.text = std::move(placedText);
    }
    if (const Json* keys = j.find("keys")) {
        if (!keys->isList()) ctx.fail(where + "keys", "must be a list");
        for (std::size_t k = 0; k < keys->items().size(); ++k) {
            const std::string kw = where + "keys[" + std::to_string(k) + "].";
            const Json& key = keys->items()[k];
            if (!key.isObject()) ctx.fail(kw, "must be an object");
            allowOnly(key, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha"}, ctx, kw);
            if (!key.find("frame")) ctx.fail(kw + "frame", "missing");
            Keyframe frame{integer(key, "frame", 1, ctx, kw), parseKeyProps(key, ctx, kw)};
            // Both ends are allowed: a child on frames 5 to 20 may have keys at 5 and at 20, but
            // not at 4 or 21.
            if (frame.frame < p.firstFrame || frame.frame > p.lastFrame) {
                ctx.fail(kw + "frame", "outside the child's frames");
            }
            // The order is strict, so a repeated frame is refused too: 5, 10, 10 fails at the
            // third key. No two keys of a child can then claim the same frame.
            if (!p.keys.empty() && frame.frame <= p.keys.back().frame) {
                ctx.fail(kw + "frame", "keys must be in increasing frame order");
            }
            p.keys.push_back(frame);
        }
    }
    return p;
}

}  // namespace

// Empty parts show as "-" in the message, while the accessors still give the empty text. The base
// class is initialised before the members, so the message is built before the strings are moved
// away.
ContentError::ContentError(std::string file, std::string symbol, std::string field,
                           const std::string& why)
    : std::runtime_error(file + ": symbol " + (symbol.empty() ? "-" : symbol) + ": " +
                         (field.empty() ? "-" : field) + ": " + why),
      file_(std::move(file)),
      symbol_(std::move(symbol)),
      field_(std::move(field)) {}

// Adds the document's symbols to what the library already holds and leaves their children
// unlinked. If a fault is thrown, the symbols finished before it remain in the library.
void loadContentText(const std::string& source, const std::string& file, SymbolLibrary& library) {
    // A named string, because Context keeps a reference: a temporary made for top would be gone by
    // the time fail reads it.
    const std::string none;
    Json doc;
    try {
        doc = Json::parse(source);
    } catch (const nlohmann::json::exception& e) {  // a syntax fault, or a number beyond a double
        throw ContentError(file, "", "", std::string("not valid JSON: ") + e.what());
    }
    const Context top{file, none};
    if (!doc.isObject()) top.fail("", "must be an object with \"symbols\"");
    allowOnly(doc, {"symbols"}, top, "");
    const Json* symbols = doc.find("symbols");
    if (!symbols || !symbols->isObject()) top.fail("symbols", "must be an object of symbols");
    // Name order makes the first fault reported independent of how the file is arranged. A name
    // repeated within this object comes up once, with its last value, so the test for a second
    // definition below concerns symbols that were in the library before.
    for (const Json::Member* member : symbols->sortedMembers()) {
        const auto& [name, body] = *member;
        // Refers to the name inside doc, which lives until the function ends.
        const Context ctx{file, name};
        if (library.count(name)) {
            ctx.fail("", "defined twice (also in " + library.at(name)->file + ")");
        }
        if (!body.isObject()) ctx.fail("", "must be an object");
        allowOnly(body, {"frames", "autoplay", "labels", "art", "children"}, ctx, "");
        auto symbol = std::make_unique<Symbol>();
        symbol->name = name;
        symbol->file = file;
        // Read before labels, art and children because their frames are all checked against this
        // length.
        symbol->frames = integer(body, "frames", 1, ctx, "");
        if (symbol->frames < 1) ctx.fail("frames", "must be at least 1");
        symbol->autoplay = boolean(body, "autoplay", false, ctx, "");
        // Tells a stated false from an absent field, which autoplay alone cannot do as both give
        // false.
        symbol->autoplayStated = body.find("autoplay") != nullptr;
        if (const Json* labels = body.find("labels")) {
            if (!labels->isObject()) ctx.fail("labels", "must be an object of label: frame");
            // Frames that already have a label. With a and b both on frame 3, the fault names b,
            // since labels are taken in name order.
            std::set<int> used;
            for (const Json::Member* entry : labels->sortedMembers()) {
                const auto& [label, frame] = *entry;
                if (!frame.isInteger() || frame.asInt() < 1 || frame.asInt() > symbol->frames) {
                    ctx.fail("labels." + label,
                             "must be a frame within 1.." + std::to_string(symbol->frames));
                }
                if (!used.insert(frame.asInt()).second) {
                    ctx.fail("labels." + label, "a frame carries one label only");
                }
                symbol->labels[label] = frame.asInt();
            }
        }
        if (const Json* art = body.find("art")) {
            if (!art->isList()) ctx.fail("art", "must be a list of shapes");
            for (std::size_t i = 0; i < art->items().size(); ++i) {
                symbol->art.push_back(parseShape(art->items()[i], symbol->frames, ctx,
                                                 "art[" + std::to_string(i) + "]."));
            }
        }
        if (const Json* children = body.find("children")) {
            if (!children->isList()) ctx.fail("children", "must be a list of placements");
            for (std::size_t i = 0; i < children->items().size(); ++i) {
                symbol->children.push_back(parsePlacement(children->items()[i], symbol->frames, ctx,
                                                          "children[" + std::to_string(i) + "]."));
            }
            // Instance names are unique among the children that share a frame.
            for (std::size_t a = 0; a < symbol->children.size(); ++a) {
                for (std::size_t b = a + 1; b < symbol->children.size(); ++b) {
                    const Placement& pa = symbol->children[a];
                    const Placement& pb = symbol->children[b];
                    // Children without a name may share frames freely.
                    if (pa.name.empty() || pa.name != pb.name) continue;
                    // Two ranges with both ends included meet when each begins no later than the
                    // other ends: 1..5 and 5..9 share frame 5 and clash, 1..4 and 5..9 may use the
                    // same name.
                    if (pa.firstFrame <= pb.lastFrame && pb.firstFrame <= pa.lastFrame) {
                        ctx.fail("children[" + std::to_string(b) + "].name",
                                 "\"" + pa.name + "\" is already on one of these frames");
                    }
                }
            }
        }
        // Done last, so a symbol enters the library only after the whole of it has been checked.
        library.emplace(name, std::move(symbol));
    }
}

// Works in two passes: every child is resolved before the measuring starts, because measure
// follows the child pointers through the whole library.
void linkContent(SymbolLibrary& library) {
    for (auto& [name, symbol] : library) {
        // Emptied first so that linking the same library again rebuilds the list instead of adding
        // to it. Entries stand in the order of art, one for each shape.
        symbol->artExtents.clear();
        symbol->artExtents.reserve(symbol->art.size());
        for (const ArtShape& art : symbol->art) {
            symbol->artExtents.push_back({art.shape.bounds(), art.shape.touchReach()});
        }
        for (std::size_t i = 0; i < symbol->children.size(); ++i) {
            Placement& child = symbol->children[i];
            // A placed text field names no symbol, so there is nothing to look up.
            if (child.text) continue;
            auto it = library.find(child.symbolName);
            if (it == library.end()) {
                throw ContentError(symbol->file, name, "children[" + std::to_string(i) + "].symbol",
                                   "no symbol named \"" + child.symbolName + "\"");
            }
            // Points at the symbol held by the library entry and does not own it, so it is good
            // only while that entry keeps the symbol.
            child.symbol = it->second.get();
        }
    }
    // A symbol that contains itself would build forever; one nested too deep would overflow
    // the stack of everything that walks the display list, and one that makes too many
    // instances would fill memory. Measured once per symbol, depth first; the walk itself
    // goes at most kDeepestNesting calls deep.
    std::map<const Symbol*, SymbolExtent> measured;
    // The symbols on the path from the starting symbol down to the one being measured. Meeting one
    // of them again means a cycle.
    std::set<const Symbol*> open;
    // The level is the place of s on the current path, 1 for the starting symbol. It is held in a
    // std::function because the lambda has to call itself by name.
    std::function<SymbolExtent(const Symbol*, int)> measure = [&](const Symbol* s,
                                                                  int level) -> SymbolExtent {
        open.insert(s);
        // The symbol itself is not counted among its instances. If B places one text it measures
        // depth 1 and 1 instance; an A that places B twice and one text measures depth 2 and 2 + 2
        // + 1 = 5 instances.
        SymbolExtent extent{1, 0};
        for (std::size_t i = 0; i < s->children.size(); ++i) {
            const Symbol* c = s->children[i].symbol;
            ++extent.instances;
            // A text field counts as an instance but adds no depth and has nothing below it.
            if (!c) continue;
            // Named only in a fault: made then, not for every child.
            auto field = [i] { return "children[" + std::to_string(i) + "].symbol"; };
            // Must come before the recursion: with A in B and B in A, measure would otherwise call
            // itself without end, as neither gets an entry in measured until it is finished.
            if (open.contains(c)) {
                throw ContentError(s->file, s->name, field(),
                                   "\"" + c->name + "\" contains itself");
            }
            // Limits the recursion itself: at level 64 no child symbol is entered, even one
            // measured earlier.
            if (level >= kDeepestNesting) {
                throw ContentError(s->file, s->name, field(),
                                   "\"" + c->name + "\" nests symbols more than " +
                                       std::to_string(kDeepestNesting) + " levels deep");
            }
            auto found = measured.find(c);
            const SymbolExtent inner =
                found != measured.end() ? found->second : measure(c, level + 1);
            // A child measured earlier was not walked again from here, so its stored depth has to
            // be added to the level. At level 60 a child of depth 4 just fits, and one of depth 5
            // gives 65 and fails.
            if (level + inner.depth > kDeepestNesting) {
                throw ContentError(s->file, s->name, field(),
                                   "\"" + c->name + "\" nests symbols more than " +
                                       std::to_string(kDeepestNesting) + " levels deep");
            }
            extent.depth = std::max(extent.depth, inner.depth + 1);
            extent.instances += inner.instances;
            // A depth limit alone would not bound this number. Where each symbol places the next
            // one twice, the counts from the bottom up are 2, 6, 14 and so on, and the sixteenth
            // would reach 131,070. Testing after each child also keeps the sum small, since no
            // measured symbol exceeds the limit.
            if (extent.instances > kMostInstances) {
                throw ContentError(s->file, s->name, "children",
                                   "makes more than " + std::to_string(kMostInstances) +
                                       " instances with everything placed in it");
            }
        }
        // Taken off the path when done, so that a symbol placed in two separate branches is not
        // mistaken for one that contains itself.
        open.erase(s);
        measured.emplace(s, extent);
        return extent;
    };
    for (const auto& [name, symbol] : library) {
        // Symbols already reached through another one are skipped; the others each start a new
        // path at level 1.
        if (!measured.contains(symbol.get())) measure(symbol.get(), 1);
    }
}

SymbolLibrary loadContentFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code a folder that cannot be opened yields no entries instead of a filesystem
    // exception, and is reported below as a ContentError. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Tested before the empty list, because an unreadable folder leaves the list empty as well and
    // would be reported as having no content.
    if (ec) throw ContentError(folder.string(), "", "", "cannot read the folder: " + ec.message());
    if (files.empty()) throw ContentError(folder.string(), "", "", "no content files (*.json)");
    // The directory gives its entries in no fixed order; sorting makes the first fault, and which
    // file counts as the second to define a symbol, the same on each run.
    std::sort(files.begin(), files.end());
    SymbolLibrary library;
    for (const auto& path : files) {
        std::ifstream in(path);
        if (!in) throw ContentError(path.string(), "", "", "cannot be opened");
        std::stringstream buffer;
        buffer << in.rdbuf();
        // An empty file arrives here as an empty text, which the parser refuses as invalid JSON.
        loadContentText(buffer.str(), path.string(), library);
    }
    // Only after the last file, since a child may name a symbol from a file later in the order.
    linkContent(library);
    return library;
}

}  // namespace rt
