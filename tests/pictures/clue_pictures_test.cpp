// Every clue of the game is unreadable until the step that reveals it, in its close-up, in the
// scene's miniature of the close-up and in the examine panel, and readable once revealed.
//
// A clue's ink is found in the revealed picture: the pixels of its region that stand out from the
// region's typical (median) colour; the revealed clue is readable when its ink and the rest differ
// in mean colour by a clear contrast. A picture before the step hides the clue when its colour
// steps on the clue's edges are faint, or no sharper than its steps elsewhere: a cover that lets
// the signs show through has its sharpest steps on their outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/headless/touch_actions.hpp"
#include "app/render/screenshot.hpp"
#include "screen_tour.hpp"

namespace {

const std::filesystem::path kRegular = ER_PICTURE_TEST_FONT;
const std::filesystem::path kBold = ER_PICTURE_TEST_FONT_BOLD;

constexpr double kInkDistance = 48;    // how far from the region's typical colour ink lies
constexpr double kReadable = 40;       // mean contrast of ink against the rest, revealed
constexpr double kHiddenRatio = 2;     // below it, the steps seen are not the clue's
constexpr double kHiddenStrength = 3;  // below it, the clue's edges are too faint to see
constexpr double kSettleMs = 3000;     // long enough for any step's animation

using Colour = std::array<double, 3>;

// A region of a clue: a box in the local coordinates of the object at `path`.
struct Region {
    std::string path;
    rt::Rect local;
};

// The pixels of one region in one picture.
struct Patch {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<Colour> pixels;
};

double distance(const Colour& a, const Colour& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Draws the stage as it stands and cuts out the region, in stage pixels.
Patch picture(tour::GameSession& session, render::SoftwareCanvas& canvas, const Region& region) {
    const rt::DisplayPtr object = session.runtime().root()->findPath(region.path);
    if (!object) throw std::runtime_error(region.path + " is not on the stage");
    rt::Rect box;
    box.include(object->localToStage({region.local.left, region.local.top}));
    box.include(object->localToStage({region.local.right, region.local.bottom}));
    canvas.draw(session.runtime().drawList());
    SDL_Surface* surface = canvas.surface();
    Patch patch;
    patch.left = std::max(0, static_cast<int>(std::lround(box.left)));
    patch.top = std::max(0, static_cast<int>(std::lround(box.top)));
    const int right = std::min(surface->w, static_cast<int>(std::lround(box.right)));
    const int bottom = std::min(surface->h, static_cast<int>(std::lround(box.bottom)));
    patch.width = right - patch.left;
    patch.height = bottom - patch.top;
    for (int y = patch.top; y < bottom; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = patch.left; x < right; ++x) {
            const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(value, surface->format, &r, &g, &b);
            patch.pixels.push_back({double(r), double(g), double(b)});
        }
    }
    return patch;
}

// The ink of a revealed clue: pixels far from the patch's median colour.
std::vector<bool> inkOf(const Patch& revealed) {
    Colour median{};
    for (int c = 0; c < 3; ++c) {
        std::vector<double> channel;
        for (const Colour& p : revealed.pixels) channel.push_back(p[c]);
        std::nth_element(channel.begin(), channel.begin() + channel.size() / 2, channel.end());
        median[c] = channel[channel.size() / 2];
    }
    std::vector<bool> ink;
    for (const Colour& p : revealed.pixels) ink.push_back(distance(p, median) > kInkDistance);
    return ink;
}

// The difference in mean colour between the ink pixels and the others.
double contrast(const Patch& patch, const std::vector<bool>& ink) {
    Colour inkSum{}, restSum{};
    int inkCount = 0, restCount = 0;
    for (std::size_t i = 0; i < patch.pixels.size(); ++i) {
        Colour& sum = ink[i] ? inkSum : restSum;
        for (int c = 0; c < 3; ++c) sum[c] += patch.pixels[i][c];
        ++(ink[i] ? inkCount : restCount);
    }
    if (inkCount == 0 || restCount == 0) return 0;
    for (int c = 0; c < 3; ++c) {
        inkSum[c] /= inkCount;
        restSum[c] /= restCount;
    }
    return distance(inkSum, restSum);
}

// How sharply each pixel differs from its right and lower neighbours.
std::vector<double> edgesOf(const Patch& patch) {
    std::vector<double> edges(patch.pixels.size(), 0.0);
    for (int y = 0; y + 1 < patch.height; ++y) {
        for (int x = 0; x + 1 < patch.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * patch.width + x);
            edges[i] = std::max(distance(patch.pixels[i], patch.pixels[i + 1]),
                                distance(patch.pixels[i], patch.pixels[i + patch.width]));
        }
    }
    return edges;
}

// How strongly `picture` changes colour where the revealed clue has its edges: the mean colour
// step there, and that step against the mean step everywhere else in the region. A cover that
// lets the clue show through has its sharpest steps on the clue's edges; a cover of its own
// pattern has no more steps on them than elsewhere.
struct ShowThrough {
    double strength = 0;
    double ratio = 0;
};

ShowThrough showThrough(const Patch& picture, const Patch& revealed) {
    const std::vector<double> clue = edgesOf(revealed);
    const std::vector<double> seen = edgesOf(picture);
    double onClue = 0, elsewhere = 0;
    int onCount = 0, elseCount = 0;
    for (std::size_t i = 0; i < clue.size(); ++i) {
        if (clue[i] > kInkDistance) {
            onClue += seen[i], ++onCount;
        } else {
            elsewhere += seen[i], ++elseCount;
        }
    }
    ShowThrough result;
    if (onCount > 0) result.strength = onClue / onCount;
    if (elseCount > 0) result.ratio = result.strength / (elsewhere / elseCount + 0.5);
    return result;
}

// One place a clue is seen, pictured before its step (maybe at several moments) and after.
struct CluePlace {
    std::string name;
    std::vector<Patch> before;
    Patch after;
};

void expectHiddenThenReadable(const CluePlace& place) {
    ASSERT_FALSE(place.after.pixels.empty()) << place.name;
    const std::vector<bool> ink = inkOf(place.after);
    const auto inkPixels = std::count(ink.begin(), ink.end(), true);
    EXPECT_GT(inkPixels, static_cast<long>(ink.size() / 50)) << place.name << ": no ink found";
    EXPECT_GE(contrast(place.after, ink), kReadable) << place.name << " is not readable after";
    for (std::size_t i = 0; i < place.before.size(); ++i) {
        ASSERT_EQ(place.before[i].pixels.size(), ink.size()) << place.name;
        const ShowThrough seen = showThrough(place.before[i], place.after);
        EXPECT_TRUE(seen.ratio < kHiddenRatio || seen.strength < kHiddenStrength)
            << place.name << " shows through before its step (picture " << i
            << "): a mean colour step of " << seen.strength << " on the clue's edges, "
            << seen.ratio << " times the step elsewhere";
    }
}

// A clue revealed in a close-up view by dropping items on it, the last drop revealing it.
struct ViewClue {
    std::string name;
    int scene;               // 1 to 7
    std::string view;        // "mv17"
    std::vector<int> items;  // dropped in turn on the view's hit area
    rt::Rect closeUp;        // in the view's content clip box1
    rt::Rect miniature;      // in the view clip, on its hotspot frame
};

// A clue printed inside an item that opens in the examine panel.
struct PanelClue {
    std::string name;
    int item;
    std::string opener;  // the press area inside the panel's content clip
};

const ViewClue kViewClues[] = {
    {"wall clue (mv17)",
     3,
     "mv17",
     {1},
     rt::Rect::fromBox(130, 170, 435, 82),
     rt::Rect::fromBox(5, 28, 130, 28)},
    {"third symbol clue (mv26)",
     4,
     "mv26",
     {11},
     rt::Rect::fromBox(200, 140, 300, 220),
     rt::Rect::fromBox(12, 16, 88, 66)},
    {"brick clue (mv38)",
     6,
     "mv38",
     {45, 49},
     rt::Rect::fromBox(140, 290, 430, 90),
     rt::Rect::fromBox(6, 42, 86, 18)},
};

const PanelClue kPanelClues[] = {
    {"first symbol clue (item 65)", 65, "open1door"},
    {"second symbol clue (item 19)", 19, "open9door"},
};

// The panel's clue content is centred on the panel's content clip.
const rt::Rect kPanelClueBox = rt::Rect::fromBox(-170, -60, 335, 120);

class CluePictures : public ::testing::Test {
  protected:
    CluePictures()
        : session_({ER_TOUR_CONTENT_DIR, ER_TOUR_ASSETS_DIR, ER_PICTURE_TEST_RECORD}),
          canvas_(kRegular, kBold) {
        session_.advanceMs(10000);
        session_.tap("loadbtn");
        session_.advanceMs(1000);
    }

    void goToScene(int scene) {
        while (sceneShown() < scene) {
            session_.tap("Right_btn");
            session_.advanceMs(1000);
        }
        while (sceneShown() > scene) {
            session_.tap("Left_btn");
            session_.advanceMs(1000);
        }
    }
    int sceneShown() { return session_.runtime().root()->currentFrame() - 3; }

    Patch shot(const std::string& path, const rt::Rect& local) {
        return picture(session_, canvas_, {path, local});
    }

    tour::GameSession session_;
    render::SoftwareCanvas canvas_;
};

TEST_F(CluePictures, ViewCluesShowOnlyAfterTheirStep) {
    for (const ViewClue& clue : kViewClues) {
        goToScene(clue.scene);
        const std::string view = "Clip" + std::to_string(clue.scene) + "." + clue.view;
        CluePlace closeUp{clue.name + ", close-up", {}, {}};
        CluePlace miniature{clue.name + ", miniature", {}, {}};
        miniature.before.push_back(shot(view, clue.miniature));
        session_.tap(view);
        session_.advanceMs(1000);
        for (const int item : clue.items) {
            closeUp.before.push_back(shot(view + ".box1", clue.closeUp));
            headless::drag(session_.runtime(), item, view + ".box1.mchit1");
            session_.advanceMs(kSettleMs);
        }
        closeUp.after = shot(view + ".box1", clue.closeUp);
        session_.tap("Down_btn");
        session_.advanceMs(1000);
        miniature.after = shot(view, clue.miniature);
        expectHiddenThenReadable(closeUp);
        expectHiddenThenReadable(miniature);
    }
}

TEST_F(CluePictures, PanelCluesShowOnlyOnceTheItemIsOpened) {
    for (const PanelClue& clue : kPanelClues) {
        session_.tap("pannals.content.md" + std::to_string(clue.item));
        session_.advanceMs(500);
        CluePlace panel{clue.name + ", examine panel", {}, {}};
        panel.before.push_back(shot("panel.box1", kPanelClueBox));
        session_.tap("panel.box1." + clue.opener);
        session_.advanceMs(500);
        panel.after = shot("panel.box1", kPanelClueBox);
        session_.tap("panel.btn");
        session_.advanceMs(500);
        expectHiddenThenReadable(panel);
    }
}

}  // namespace
