#include "game/shell/save_notice.hpp"

#include <string_view>

#include "runtime/text_field.hpp"

namespace game {
namespace {

struct Cause {
    std::errc error;
    std::string_view words;
};

// The causes a player can do something about, in their words; any other is a write fault.
constexpr Cause kCauses[] = {
    {std::errc::no_space_on_device, "the disk is full."},
    {std::errc::read_only_file_system, "the save folder is read-only."},
    {std::errc::permission_denied, "permission to write was denied."},
    {std::errc::operation_not_permitted, "permission to write was denied."},
    {std::errc::file_too_large, "the save grew too large."},
};
constexpr std::string_view kOtherCause = "the disk could not be written.";

}  // namespace

std::string saveFailureText(const std::error_code& error) {
    std::string_view words = kOtherCause;
    for (const Cause& cause : kCauses) {
        if (error == cause.error) words = cause.words;
    }
    return "Your progress could not be saved: " + std::string(words);
}

void SaveNotice::showIfPending(rt::Clip& root) {
    if (!pending_) return;
    const auto notice = root.childByName("saveNotice");
    if (!notice) return;
    if (auto message = notice->child<rt::TextField>("message")) {
        message->setText(saveFailureText(*pending_));
    }
    pending_.reset();
    const int showing = ++shown_;
    notice->setVisible(true);
    const std::weak_ptr<rt::DisplayObject> weak = notice;
    // A tap puts it away at once.
    notice->addTouchListener(rt::TouchKind::Tap, "saveNotice", [weak](const rt::TouchEvent&) {
        if (const auto shown = weak.lock()) shown->setVisible(false);
    });
    // The notice is a child of the root that owns this: the delay never outlives either.
    notice->delay(kShownMs, [this, showing, weak] {
        const auto shown = weak.lock();
        if (shown && shown_ == showing) shown->setVisible(false);
    });
}

}  // namespace game
