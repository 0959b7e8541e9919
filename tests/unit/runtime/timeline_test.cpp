// Timeline semantics the game's frame scripts rely on.
#include <gtest/gtest.h>

#include "fixture.hpp"

namespace {

using rt_test::Journal;
using rt_test::libraryFrom;

const char* kContent = R"({"symbols": {
  "Root": {"frames": 6, "autoplay": true, "labels": {"a1": 1, "a3": 3, "a5": 5},
           "children": [
             {"name": "kid", "symbol": "Kid", "frames": [2, 4]},
             {"name": "always", "symbol": "Kid"}]},
  "Kid": {"frames": 3, "art": [{"shape": "rect", "w": 10, "h": 10, "fill": "#ffffff"}]}
}})";

// Records every frame script of Root and Kid in the journal.
class Recording : public rt::Clip {
  public:
    Recording(rt::Runtime& runtime, const rt::Symbol& symbol, Journal& journal)
        : rt::Clip(runtime, symbol), journal_(journal) {
        for (int f = 1; f <= symbol.frames; ++f) {
            addFrameScript(f, [this, f] {
                journal_.add(this->symbol().name + ":" + std::to_string(f));
                if (onFrame) onFrame(*this, f);
            });
        }
    }
    std::function<void(Recording&, int)> onFrame;

  private:
    Journal& journal_;
};

struct TimelineTest : ::testing::Test {
    Journal journal;
    std::unique_ptr<rt::Runtime> runtime;
    std::function<void(Recording&, int)> rootScript;
    std::function<void(Recording&, int)> kidScript;

    void start(std::function<void(Recording&, int)> script = {}) {
        rt::ClassRegistry classes;
        auto factory = [this](rt::Runtime& r, const rt::Symbol& s) {
            auto clip = std::make_shared<Recording>(r, s, journal);
            if (s.name == "Root") clip->onFrame = rootScript;
            if (s.name == "Kid")
                clip->onFrame = [this](Recording& c, int f) {
                    if (kidScript) kidScript(c, f);
                };
            return clip;
        };
        classes.add("Root", factory, rt::FirstFrame::Plays);
        classes.add("Kid", factory, rt::FirstFrame::Waits);
        rootScript = std::move(script);
        runtime = std::make_unique<rt::Runtime>(libraryFrom(kContent), std::move(classes));
        runtime->start("Root");
    }
    rt::ClipPtr root() { return runtime->root(); }
};

TEST_F(TimelineTest, ChildrenRunTheirFirstFrameBeforeTheParentsScript) {
    start();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Kid:1", "Root:1"}));
    journal.lines.clear();
    root()->gotoAndStop(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Kid:1", "Root:2"}));
}

TEST_F(TimelineTest, GotoSkipsFramesInBetweenAndGotoToTheSameFrameRunsNothing) {
    start();
    journal.lines.clear();
    root()->gotoAndStop(5);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Root:5"}));
    root()->gotoAndStop("a5");
    EXPECT_EQ(journal.lines.size(), 1u);
}

TEST_F(TimelineTest, RestoreChainJumpsFrameToFrameInsideOneCall) {
    // Frame 1 jumps to 3, which jumps to 5: one call, the chain's scripts only.
    start([](Recording& clip, int frame) {
        if (frame == 1) clip.gotoAndStop("a3");
        if (frame == 3) clip.gotoAndStop("a5");
    });
    EXPECT_EQ(root()->currentFrame(), 5);
    // Frame 3 has the kid on screen, frame 5 no longer.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Kid:1", "Root:1", "Kid:1", "Root:3", "Root:5"}));
    EXPECT_FALSE(root()->isPlaying());
}

TEST_F(TimelineTest, CurrentLabelIsTheLastLabelAtOrBeforeTheFrame) {
    start([](Recording& clip, int frame) {
        if (frame == 1) clip.stop();
    });
    const std::vector<std::pair<int, std::string>> cases = {{1, "a1"}, {2, "a1"}, {3, "a3"},
                                                            {4, "a3"}, {5, "a5"}, {6, "a5"}};
    for (const auto& [frame, label] : cases) {
        root()->gotoAndStop(frame);
        EXPECT_EQ(root()->currentLabel(), label) << "frame " << frame;
    }
}

TEST_F(TimelineTest, PlayingLoopsAtTheEndAndDestroysChildrenLeavingTheirRange) {
    start();
    rt::Handle<rt::DisplayObject> kid;
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        runtime->advanceFrames(1);
        frames.push_back(root()->currentFrame());
        if (i == 0) kid = root()->childByName("kid");
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 1, 2}));
    // The handle taken on the first pass through frame 2 reads empty: that child is gone and a
    // new one was made when the range came round again.
    EXPECT_FALSE(kid.lock());
    EXPECT_TRUE(root()->childByName("kid"));
}

TEST_F(TimelineTest, ClipWithoutAutoplayWaitsOnItsFirstFrame) {
    start();
    root()->gotoAndStop(2);
    auto kid = root()->clip("kid");
    runtime->advanceFrames(3);
    EXPECT_EQ(kid->currentFrame(), 1);
    kid->play();
    runtime->advanceFrames(3);  // 2, 3, then round to 1
    EXPECT_EQ(kid->currentFrame(), 1);
    EXPECT_TRUE(kid->isPlaying());
}

TEST_F(TimelineTest, ChildStayingOnScreenKeepsItsStateAndDepth) {
    start([](Recording& clip, int frame) {
        if (frame == 1) clip.stop();
    });
    root()->gotoAndStop(2);
    auto kid = root()->clip("kid");
    ASSERT_TRUE(kid);
    kid->gotoAndStop(3);
    kid->setX(42);
    root()->gotoAndStop(4);
    EXPECT_EQ(root()->clip("kid"), kid);
    EXPECT_EQ(kid->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(kid->x(), 42);
    // Placed below "always", as in the content.
    EXPECT_EQ(kid->index(), 0);
    EXPECT_EQ(root()->childByName("always")->index(), 1);
}

TEST_F(TimelineTest, ScriptThatLeavesItsFrameStopsTheWorkForThatFrame) {
    start([](Recording& clip, int frame) {
        if (frame == 1) clip.stop();
    });
    kidScript = [this](Recording&, int frame) {
        if (frame == 1) root()->gotoAndStop(5);
    };
    journal.lines.clear();
    // Entering frame 2 creates "kid", whose first frame sends the root on to frame 5: the
    // root's own script of frame 2 never runs, and the kid is gone again.
    root()->gotoAndStop(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Kid:1", "Root:5"}));
    EXPECT_EQ(root()->currentFrame(), 5);
    EXPECT_FALSE(root()->childByName("kid"));
}

TEST_F(TimelineTest, AChildRemovedDuringAFrameIsNotAdvancedInItAndIsFreedAfterIt) {
    start([](Recording& clip, int frame) {
        if (frame == 1) clip.stop();
    });
    root()->gotoAndStop(3);
    for (const char* name : {"kid", "always"}) {
        const rt::ClipPtr kid = root()->clip(name);
        ASSERT_TRUE(kid) << name;
        kid->play();
    }
    const std::weak_ptr<rt::DisplayObject> always = root()->childByName("always");
    const rt::Handle<rt::DisplayObject> handle = always.lock();
    // The lower kid, on its frame 2, removes the one above it and then itself.
    kidScript = [this](Recording& c, int frame) {
        if (c.name() != "kid" || frame != 2) return;
        root()->removeChild(*root()->childByName("always"));
        root()->removeChild(c);
        EXPECT_EQ(c.name(), "kid");  // still there while its own script runs
    };
    journal.lines.clear();
    runtime->advanceFrames(1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Kid:2"}));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(always.expired());  // freed once the frame was over
    EXPECT_EQ(root()->numChildren(), 0);
}

}  // namespace

namespace {

// The frame walk passes by what nothing in plays; a clip told to play there plays from the
// next frame as anywhere else.
TEST_F(TimelineTest, AClipInAStillTreePlaysOnceToldTo) {
    start([](Recording& clip, int frame) {
        if (frame == 1) clip.stop();
    });
    auto always = std::dynamic_pointer_cast<rt::Clip>(root()->childByName("always"));
    ASSERT_TRUE(always);
    runtime->advanceFrames(5);  // Root and its kid stand still
    EXPECT_EQ(always->currentFrame(), 1);
    always->play();
    runtime->advanceFrames(1);
    EXPECT_EQ(always->currentFrame(), 2);
    always->stop();
    runtime->advanceFrames(5);
    always->gotoAndPlay(1);
    runtime->advanceFrames(2);
    EXPECT_EQ(always->currentFrame(), 3);
}

}  // namespace
