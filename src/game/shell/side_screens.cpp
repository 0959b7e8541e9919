/*
 * Runs the more-games panel, the page buttons and the paged instructions. Each clip arms its touch
 * listeners from a script on frame 1, and the listeners fetch the root again through Ads::of when
 * they need it, doing without it if there is none. Addresses come from the service settings and
 * leave through Ads::openPage. Turning a page of the instructions also locks input through the
 * root until the movement ends.
 */
#include "game/shell/side_screens.hpp"

#include <array>
#include <map>
#include <string>

#include "game/shell/ads.hpp"
#include "game/shell/shell_clip_children.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr double kPressShrink = 0.3;
constexpr double kPressSeconds = 0.2;

// The look a button comes back to after its press animation.
struct BaseLook {
    double scalevx = 1, scalevy = 1, vx = 0, vy = 0;
};

// Has to run before the first press, because pressAnimation treats the remembered scale as the one
// to return to.
BaseLook remember(const rt::DisplayObject& button) {
    return {button.scaleX(), button.scaleY(), button.x(), button.y()};
}

// Shrinks the button at once and lets it spring back to its base scale; a new press starts
// the animation again from the shrunk scale.
void pressAnimation(const rt::DisplayPtr& button, const BaseLook& base) {
    // Starts from the remembered scale rather than the current one, so quick presses do not add
    // up: with a base of 1 each press starts at 0.7, even if the last spring is still under way.
    button->setScaleX(base.scalevx - kPressShrink);
    button->setScaleY(base.scalevy - kPressShrink);
    button->runtime().tweens().to(
        button, kPressSeconds, {.scaleX = base.scalevx, .scaleY = base.scalevy}, rt::Ease::BackOut);
}

// The listener keeps its own copy of the action, which may thus be a temporary lambda. The rate
// button gets two listeners, so they are given separate keys, "rate" and "pressAnimation".
template <class Action>
void onPress(const rt::DisplayPtr& button, std::string key, Action action) {
    button->setButtonLook(true);
    button->addTouchListener(rt::TouchKind::Press, std::move(key),
                             [action](const rt::TouchEvent&) { action(); });
}

// The more-games panel: four entries opening other games' store pages, and yes, no and rate.
class morebg_7copy2_9 : public rt::Clip {
  public:
    morebg_7copy2_9(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::Clip(runtime, symbol) {
        addFrameScript(1, [this] { arm(); });
    }

  private:
    // Looks up the buttons, remembers their scales and attaches their listeners. A button missing
    // from the clip is skipped and the others still work; without a root nothing is armed.
    void arm() {
        auto root = Ads::of(runtime());
        if (!root) return;
        const auto& suffixes = root->services().settings.moreGames;
        // The blank first place lets the entry number serve as the index: entry 1 reads
        // suffixes[0] and entry 4 reads suffixes[3]. More than four entries would need a longer
        // array here.
        linkArr = {"", suffixes[0], suffixes[1], suffixes[2], suffixes[3]};
        if (auto rate = childByName(more_games::rateBtn)) {
            onPress(rate, "rate", [this] {
                if (auto r = Ads::of(runtime())) r->rateAction();
            });
        }
        for (int k = 1; k <= more_games::kEntries; ++k) {
            auto entry = childByName(more_games::entry(k));
            if (!entry) continue;
            // animate looks this up again by the name it is given, so the two names must agree. A
            // name missing from the map would get a default look of scale 1 instead of the
            // button's own.
            bases_[entry->name()] = remember(*entry);
            entry->setGlow(false);
            entry->setChildrenTakeTouches(false);
            entry->vars()["aa"] = static_cast<double>(k);
            onPress(entry, "entry", [this, k] { openEntry(k); });
        }
        // For yes and no this adds the animation alone; the rate button already has its action
        // from above.
        for (std::string_view name : {more_games::yes, more_games::rateBtn, more_games::no}) {
            auto button = childByName(name);
            if (!button) continue;
            bases_[std::string(name)] = remember(*button);
            onPress(button, "pressAnimation", [this, name = std::string(name)] { animate(name); });
        }
    }

    void animate(const std::string& name) {
        if (auto button = childByName(name)) pressAnimation(button, bases_[name]);
    }

    // The animation comes first and does not depend on the root, so the entry still reacts when no
    // page can be opened. For k = 2 the store page is that of packagePrefix followed by
    // suffixes[1].
    void openEntry(int k) {
        animate(more_games::entry(k));
        auto root = Ads::of(runtime());
        if (!root) return;
        const platform::ServiceSettings& settings = root->services().settings;
        root->openPage(
            settings.storePageOf(settings.packagePrefix + linkArr[static_cast<std::size_t>(k)]));
    }

    std::array<std::string, 5> linkArr;
    std::map<std::string, BaseLook, std::less<>> bases_;
};

// A button that opens one of the maker's pages on press, with or without the button sound.
template <bool WithSound>
class PageButton : public rt::Clip {
  public:
    using Page = std::string platform::ServiceSettings::*;

    // The page is a pointer to a settings member, not a text, so the address is read from the
    // settings at the moment of the press.
    PageButton(rt::Runtime& runtime, const rt::Symbol& symbol, Page page)
        : rt::Clip(runtime, symbol) {
        addFrameScript(1, [this, page] {
            // shared_from_this needs a shared_ptr that already owns the clip, and during
            // construction there is none yet, so this belongs in the script and not directly in
            // the constructor.
            auto self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
            onPress(self, "openPage", [this, page] {
                auto root = Ads::of(this->runtime());
                if (!root) return;
                if (WithSound) root->playSound("Button");
                root->openPage(root->services().settings.*page);
            });
        });
    }
};

// The instructions: nine pages of 399 units in one tall clip, moved a page at a time.
class Symbol1copy7_131 : public rt::Clip {
  public:
    static constexpr double kPage = 399;
    // Eight steps of 399 above the first page, which lies at y = 0. It must change together with
    // kPage and the number of pages, or turnPage stops on the wrong page.
    static constexpr double kLastPageY = -3192;
    static constexpr double kPageSeconds = 0.5;

    Symbol1copy7_131(rt::Runtime& runtime, const rt::Symbol& symbol) : rt::Clip(runtime, symbol) {
        addFrameScript(1, [this] {
            stop();
            armArrows();
        });
    }

  private:
    // A missing content clip reads as the first page; turnPage checks for the clip itself and then
    // does nothing.
    double position() const {
        auto content = childByName(instructions::content);
        return content ? content->y() : 0;
    }

    // Runs on frame 1 and again after each page turn. The checks here only decide whether a
    // listener is added; none is removed, and at y = 0 the Down_Arr is armed although no page
    // precedes. The real limits are therefore those in turnPage.
    void armArrows() {
        if (position() > kLastPageY) {
            if (auto up = childByName(instructions::Up_Arr)) {
                up->setButtonLook(true);
                up->addTouchListener(rt::TouchKind::Press, "nextPage",
                                     [this](const rt::TouchEvent&) { turnPage(-kPage); });
            }
        }
        if (position() <= 0) {
            if (auto down = childByName(instructions::Down_Arr)) {
                down->setButtonLook(true);
                down->addTouchListener(rt::TouchKind::Tap, "previousPage",
                                       [this](const rt::TouchEvent&) { turnPage(kPage); });
            }
        }
    }

    // Moves the content one page (up the clip for the next page), locking input meanwhile.
    void turnPage(double by) {
        auto content = childByName(instructions::content);
        auto root = Ads::of(runtime());
        if (!content || !root) return;
        const double y = content->y();
        // Refuses to leave the nine pages: a next page at -3192 or a previous one at 0 ends here.
        // All the early returns must stay ahead of DisabledFunc, since input is enabled again only
        // when the tween ends.
        if (by < 0 ? y <= kLastPageY : y >= 0) return;
        root->DisabledFunc();
        rt::Handle<rt::Clip> self = std::static_pointer_cast<rt::Clip>(shared_from_this());
        // The target is counted from the y read before the move, so -399 goes to -798. A second
        // turn begun halfway would start from a position between pages and leave the content
        // misaligned, hence the input lock.
        runtime().tweens().to(content, kPageSeconds, {.y = y + by}, rt::Ease::QuadOut, [self] {
            auto clip = std::static_pointer_cast<Symbol1copy7_131>(self.lock());
            if (!clip) return;
            if (auto r = Ads::of(clip->runtime())) r->EnabledFunc();
            clip->armArrows();
        });
    }
};

}  // namespace

void Ads::openPage(const std::string& address) {
    services_.browser->open(address);
}

void registerSideScreenClips(rt::ClassRegistry& classes) {
    classes.add<morebg_7copy2_9>(std::string(more_games::kClass));
    // PageButton takes the page as a third constructor argument, so these classes are registered
    // with a factory that supplies it.
    classes.add(
        "Symbol138copy2_23",
        [](rt::Runtime& runtime, const rt::Symbol& symbol) {
            return std::make_shared<PageButton<true>>(runtime, symbol,
                                                      &platform::ServiceSettings::developerPage);
        },
        rt::FirstFrame::Waits);
    // Opens the same developer page as the class above, but without the button sound.
    classes.add(
        "hklkhlcopy_284",
        [](rt::Runtime& runtime, const rt::Symbol& symbol) {
            return std::make_shared<PageButton<false>>(runtime, symbol,
                                                       &platform::ServiceSettings::developerPage);
        },
        rt::FirstFrame::Waits);
    classes.add(
        "dfdfd_35",
        [](rt::Runtime& runtime, const rt::Symbol& symbol) {
            return std::make_shared<PageButton<true>>(runtime, symbol,
                                                      &platform::ServiceSettings::privacyPage);
        },
        rt::FirstFrame::Waits);
    classes.add<Symbol1copy7_131>(std::string(instructions::kClass));
}

}  // namespace game
