// The 66 item pictures of the bar, side by side with the pictures of the same things lying in the
// scenes, on one contact sheet (written as item-contact-sheet.png into the folder the test runs
// in, to look at); and every bar icon is told apart from every other by a good part of its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/render/screenshot.hpp"
#include "runtime/content_loader.hpp"
#include "runtime/runtime.hpp"

namespace {

const std::filesystem::path kRegular = ER_PICTURE_TEST_FONT;
const std::filesystem::path kBold = ER_PICTURE_TEST_FONT_BOLD;

// Item ids run from 1 to 66, while the vectors and cell indexes below run from 0 to 65, so the
// item at index i has the id i + 1.
constexpr int kItems = 66;
constexpr int kColumns = 6;
constexpr double kCellW = 800.0 / kColumns;
// Six columns of 66 items make 11 rows, so a cell is about 133.3 by 45.5 units. An icon box of 60
// * 0.75 = 45 units just fits the height, and the two boxes with their margins take 14 + 45 + 4 +
// 45 = 108 units of the width.
constexpr double kCellH = 500.0 / 11;
constexpr double kIconScale = 0.75;  // as the bar shows an item
constexpr double kIconBox = 60 * kIconScale;
constexpr int kSheetScale = 2;  // the sheet is drawn at twice the stage's size
// Two icons count as told apart when at least this share of their box differs clearly.
constexpr double kDistinctShare = 0.08;
// Compared with the sum of the red, green and blue differences, which runs from 0 to 765. A pixel
// that is off by 20 in each channel sums to 60 and does not count yet; 61 does.
constexpr int kPixelDistance = 60;

// The instance that lies in a scene, a close-up or the examine panel for each item, by item id.
const char* const kSceneInstances[kItems + 1] = {"",
                                                 "cloth1",
                                                 "sickle1",
                                                 "bowl1",
                                                 "ladder1",
                                                 "bowlstone",
                                                 "leaf",
                                                 "bowl2",
                                                 "icon1",
                                                 "cuttingplier1",
                                                 "key1",
                                                 "scraper1",
                                                 "stone1",
                                                 "key2",
                                                 "hammer1",
                                                 "glass1",
                                                 "hacksawpiece1",
                                                 "piece1",
                                                 "bag1",
                                                 "scroll1",
                                                 "rope1",
                                                 "rod1",
                                                 "key3",
                                                 "steelrod",
                                                 "sickle2",
                                                 "petrolcan1",
                                                 "petrolcan2",
                                                 "crowbar1",
                                                 "tube1",
                                                 "egg1",
                                                 "round1",
                                                 "bucket1",
                                                 "pump1",
                                                 "key4",
                                                 "petrolcan3",
                                                 "rod2",
                                                 "bucket2",
                                                 "bucket3",
                                                 "star1",
                                                 "cuttingplier2",
                                                 "cuttingplier3",
                                                 "hammer2",
                                                 "hammer3",
                                                 "horn",
                                                 "screwdriver1",
                                                 "bricks",
                                                 "stick1",
                                                 "hook1",
                                                 "hook2",
                                                 "brush1",
                                                 "spanner",
                                                 "yellowrod",
                                                 "icon2",
                                                 "magnet1",
                                                 "magnet2",
                                                 "handle1",
                                                 "screwdriver2",
                                                 "screwdriver3",
                                                 "crowbar2",
                                                 "crowbar3",
                                                 "ladderrope1",
                                                 "ladder2",
                                                 "trowel1",
                                                 "trowel2",
                                                 "trowel3",
                                                 "cloth2",
                                                 "key5"};

// The symbol of the thing as it lies in a scene, a close-up or the examine panel: of the
// placements with this instance name outside the bar's own content, the largest (a close-up's
// rather than a miniature's).
const rt::Symbol* placedSymbol(const rt::SymbolLibrary& library, const std::string& instance) {
    const rt::Symbol* best = nullptr;
    double bestScale = 0;
    for (const auto& [name, symbol] : library) {
        const std::string file = std::filesystem::path(symbol->file).filename().string();
        // The bar's content is left out so that the scene picture is not simply the bar's icon
        // again.
        if (file == "items.json" || file == "hud.json") continue;
        for (const rt::Placement& p : symbol->children) {
            // Size is judged by the horizontal scale without its sign, so a mirrored placement at
            // -1.5 beats an upright one at 1. The comparison is strict: the first of two equal
            // placements stays, and one scaled to zero is not taken.
            if (p.name == instance && p.symbol && std::abs(p.scaleX) > bestScale) {
                best = p.symbol;
                bestScale = std::abs(p.scaleX);
            }
        }
    }
    return best;
}

// The bar's icon of an item: the symbol of its clip md<id> in the bar.
const rt::Symbol* barIcon(const rt::SymbolLibrary& library, int id) {
    // The first match in the order of the library wins, whichever symbol holds it. Null means no
    // such clip exists, which placeIcons turns into an exception.
    const std::string instance = "md" + std::to_string(id);
    for (const auto& [name, symbol] : library) {
        for (const rt::Placement& p : symbol->children) {
            if (p.name == instance && p.symbol) return p.symbol;
        }
    }
    return nullptr;
}

// The placement keeps a bare pointer to the symbol, so the symbol has to outlive it. The same
// scale goes to both axes, which keeps the proportions of the picture.
rt::Placement placed(const rt::Symbol& symbol, double x, double y, double scale) {
    rt::Placement p;
    p.symbolName = symbol.name;
    p.symbol = &symbol;
    p.x = x;
    p.y = y;
    p.scaleX = p.scaleY = scale;
    p.touch = p.childTouch = false;
    return p;
}

rt::ArtShape box(double x, double y, double w, double h, rt::Color fill) {
    rt::Shape shape;
    shape.kind = rt::ShapeKind::Rect;
    shape.x = x, shape.y = y, shape.w = w, shape.h = h;
    shape.radius = 6;
    shape.fill = fill;
    return {std::move(shape), 1, 1};
}

// The width of 14 is the margin left of the icon box in a cell, so the number stands beside the
// icon and not over it.
rt::ArtShape label(double x, double y, std::string text) {
    rt::Shape shape;
    shape.kind = rt::ShapeKind::Text;
    shape.x = x, shape.y = y, shape.w = 14, shape.h = 16;
    shape.fill = rt::Color{255, 255, 255, 255};
    shape.text = std::move(text);
    shape.textSize = 12;
    return {std::move(shape), 1, 1};
}

// The contact sheet as a symbol of its own, added to the content library.
class ContactSheet {
  public:
    // The order matters: the pictures are looked up in the loaded content, the sheet gets its
    // boxes and numbers, the library takes the sheet over, and the placements are then added
    // through sheet_.
    ContactSheet() : library_(rt::loadContentFolder(ER_TOUR_CONTENT_DIR)) {
        for (int id = 1; id <= kItems; ++id) {
            icons_.push_back(barIcon(library_, id));
            // A picture that is not found goes in as null, so that index id - 1 still belongs to
            // the same item in both vectors.
            scenes_.push_back(placedSymbol(library_, kSceneInstances[id]));
        }
        auto sheet = std::make_unique<rt::Symbol>();
        sheet->name = "ContactSheet";
        sheet->art.push_back(box(0, 0, 800, 500, {40, 44, 52, 255}));
        for (int i = 0; i < kItems; ++i) {
            const rt::Point cell = cellOrigin(i);
            // The icon's box starts 14 units into the cell, the scene picture's at 14 + 45 + 4 =
            // 63. All of them share one fill, so the bare ground around two icons adds nothing to
            // their difference.
            for (double dx : {14.0, 14.0 + kIconBox + 4}) {
                sheet->art.push_back(
                    box(cell.x + dx, cell.y, kIconBox, kIconBox, {94, 66, 40, 255}));
            }
            sheet->art.push_back(label(cell.x, cell.y + 2, std::to_string(i + 1)));
        }
        // The bare pointer is taken before the library becomes the owner, because the unique
        // pointer is empty after the next line.
        sheet_ = sheet.get();
        library_.emplace(sheet->name, std::move(sheet));
        placeIcons();
        placeScenePictures();
    }

    // Cells fill row by row. Index 7, which is item 8, gives column 7 % 6 = 1 and row 7 / 6 = 1,
    // so its origin is at about (133.3, 45.5). The row needs the integer division.
    static rt::Point cellOrigin(int index) {
        return {(index % kColumns) * kCellW, (index / kColumns) * kCellH};
    }
    // Has to match the first of the two boxes drawn in the constructor: the icons are centred in
    // this rectangle, and the test reads their pixels back from it.
    static rt::Rect iconBox(int index) {
        const rt::Point cell = cellOrigin(index);
        return rt::Rect::fromBox(cell.x + 14, cell.y, kIconBox, kIconBox);
    }

    // The sheet as drawn; its commands point into the sheet's runtime, which lives as long as
    // the sheet.
    rt::DrawList drawList() {
        // The runtime is made on the first call and takes the library with it, so library_ is
        // spent from then on and later calls reuse the runtime. Reading sheet_ after the move
        // relies on the symbol staying in place while its owner changes. The class registry is
        // empty, so the clips are drawn without the game's own clip classes.
        if (!runtime_) {
            runtime_ = std::make_unique<rt::Runtime>(std::move(library_), rt::ClassRegistry{});
            runtime_->start(sheet_->name);
        }
        return runtime_->drawList();
    }
    // Counts the names that no placement carried. A picture that was found but has empty bounds is
    // not counted here; placeScenePictures passes over it.
    int missingScenePictures() const {
        return static_cast<int>(std::count(scenes_.begin(), scenes_.end(), nullptr));
    }

  private:
    void placeIcons() {
        for (int i = 0; i < kItems; ++i) {
            // Unlike a scene picture, a missing icon stops the test at once, since the comparison
            // needs all 66.
            if (!icons_[i]) throw std::runtime_error("no bar icon md" + std::to_string(i + 1));
            const rt::Rect box = iconBox(i);
            const rt::Point centre = box.centre();
            // The icon's origin goes straight onto the centre of the box, with no bounds measured.
            sheet_->children.push_back(placed(*icons_[i], centre.x, centre.y, kIconScale));
        }
    }
    // Each scene picture scaled to fit the box beside its icon, from its drawn bounds.
    void placeScenePictures() {
        std::vector<rt::Rect> bounds(kItems);
        {
            // Measuring needs a running runtime, and a runtime takes over the library it is given.
            // A second copy of the content is therefore loaded, and library_ stays whole for the
            // sheet itself. Just the rectangles outlive this block.
            rt::SymbolLibrary probe = rt::loadContentFolder(ER_TOUR_CONTENT_DIR);
            rt::Runtime runtime(std::move(probe), rt::ClassRegistry{});
            for (int i = 0; i < kItems; ++i) {
                if (scenes_[i]) {
                    // The pointers in scenes_ belong to library_, so the probe's own copy of the
                    // symbol is found by name.
                    const rt::Symbol* same = runtime.symbol(scenes_[i]->name);
                    rt::ClipPtr clip = runtime.createClip(*same);
                    // The clip enters its first frame before it is measured, so the bounds are
                    // those of its opening picture.
                    clip->enterFirstFrame();
                    bounds[i] = clip->stageBounds();
                }
            }
        }
        for (int i = 0; i < kItems; ++i) {
            if (!scenes_[i] || bounds[i].empty()) continue;
            // The smaller ratio makes both sides fit, and the floor of 1 keeps a very thin picture
            // from dividing by almost nothing. Bounds of 90 by 30 give 45 / 90 = 0.5 and 45 / 30 =
            // 1.5, so fit is 0.5.
            const double fit = std::min(kIconBox / std::max(1.0, bounds[i].width()),
                                        kIconBox / std::max(1.0, bounds[i].height()));
            // A tenth is left as a margin, so a fit of 0.5 becomes 0.45. The cap keeps small
            // things small: 10 by 10 would fit at 4.5 but is drawn at 2, as 20 by 20.
            const double scale = std::min(2.0, fit * 0.9);
            const rt::Rect box = iconBox(i);
            const double cx = box.right + 4 + kIconBox / 2;
            const double cy = box.top + kIconBox / 2;
            // The bounds are measured from the clip's origin, which need not be its middle. Moving
            // the origin back by the scaled middle centres what is drawn: with a middle at x = 30
            // and a scale of 0.45, the origin lands 13.5 units left of cx.
            const rt::Point mid = bounds[i].centre();
            sheet_->children.push_back(
                placed(*scenes_[i], cx - mid.x * scale, cy - mid.y * scale, scale));
        }
    }

    // Owns the sheet and the pictures that the pointers below refer to, until drawList hands it to
    // the runtime.
    rt::SymbolLibrary library_;
    std::unique_ptr<rt::Runtime> runtime_;
    rt::Symbol* sheet_ = nullptr;
    std::vector<const rt::Symbol*> icons_;
    std::vector<const rt::Symbol*> scenes_;
};

// The pixels of one icon box of the sheet.
std::vector<std::uint32_t> pixelsOf(SDL_Surface* surface, const rt::Rect& box) {
    std::vector<std::uint32_t> out;
    for (int y = int(box.top) * kSheetScale; y < int(box.bottom) * kSheetScale; ++y) {
        // Rows are stepped by the pitch in bytes, because a surface may pad its rows beyond their
        // visible width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = int(box.left) * kSheetScale; x < int(box.right) * kSheetScale; ++x) {
            out.push_back(row[x]);
        }
    }
    return out;
}

// Both vectors must be of the same length and not empty: b is read at the indexes of a, and the
// count is divided by the size of a. With 8100 pixels, a share of 0.08 means 648 differing ones.
double differingShare(SDL_Surface* surface, const std::vector<std::uint32_t>& a,
                      const std::vector<std::uint32_t>& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        Uint8 ra = 0, ga = 0, ba = 0, rb = 0, gb = 0, bb = 0;
        // SDL unpacks the channels by the surface's format, so the comparison does not depend on
        // their order in the pixel. Alpha is left out.
        SDL_GetRGB(a[i], surface->format, &ra, &ga, &ba);
        SDL_GetRGB(b[i], surface->format, &rb, &gb, &bb);
        const int d = std::abs(ra - rb) + std::abs(ga - gb) + std::abs(ba - bb);
        if (d > kPixelDistance) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(a.size());
}

TEST(ItemPictures, EveryBarIconStandsApartFromEveryOther) {
    ContactSheet sheet;
    // An expectation and not an assertion, so the sheet is still drawn and saved for a look when a
    // scene picture is missing.
    EXPECT_EQ(sheet.missingScenePictures(), 0);
    render::SoftwareCanvas canvas(kRegular, kBold, 800 * kSheetScale, 500 * kSheetScale);
    canvas.draw(sheet.drawList());
    std::string error;
    EXPECT_TRUE(canvas.savePng("item-contact-sheet.png", &error)) << error;

    std::vector<std::vector<std::uint32_t>> icons;
    // The pixels of each box are copied out once, before the 66 * 65 / 2 = 2145 comparisons.
    // Starting b at a + 1 takes each pair once and no icon against itself.
    for (int i = 0; i < kItems; ++i)
        icons.push_back(pixelsOf(canvas.surface(), ContactSheet::iconBox(i)));
    for (int a = 0; a < kItems; ++a) {
        for (int b = a + 1; b < kItems; ++b) {
            const double share = differingShare(canvas.surface(), icons[a], icons[b]);
            EXPECT_GE(share, kDistinctShare)
                << "the bar icons of items " << a + 1 << " and " << b + 1 << " differ in only "
                << share * 100 << "% of their box";
        }
    }
}

}  // namespace
