/*
 * Answers video requests from settings held in the object. requestVideo schedules an answer on
 * clock_, and fill_ is read only when that answer is due, so changing it in between changes the
 * outcome. showVideo and close move a video in and out of playing_, and what the caller hears goes
 * through send to onEvent.
 */
#include "platform/simulated_extensions.hpp"

namespace platform {

void SimulatedVideoService::configure(std::string_view, std::string_view, std::string_view) {}

void SimulatedVideoService::requestVideo(std::string_view zoneId) {
    if (!supported_) return;
    ++requests_;
    // The zone is copied because the caller's view may be gone when the clock runs this. The
    // captured generation lets reset() cancel answers still pending: it raises generation_, and
    // the comparison then fails.
    clock_.after(kStandInAnswerMs, [this, zone = std::string(zoneId), generation = generation_] {
        if (generation != generation_) return;
        switch (fill_) {
            case Fill::Yes:
                ready_ = VideoAd{nextVideo_++, zone};
                send(VideoEventType::RequestFilled, ready_);
                break;
            case Fill::No:
                send(VideoEventType::RequestNotFilled, std::nullopt, zone);
                break;
            case Fill::Never:
                break;
        }
    });
}

void SimulatedVideoService::showVideo(const VideoAd& video) {
    if (!supported_ || playing_) return;
    playing_ = video;
    send(VideoEventType::Opened, playing_);
}

void SimulatedVideoService::close() {
    if (!playing_) return;
    const VideoAd video = *playing_;
    // Both slots are cleared before the event goes out, so a Closed handler can call showVideo at
    // once without being turned away as still playing.
    playing_.reset();
    if (ready_ == video) ready_.reset();
    send(VideoEventType::Closed, video);
}

void SimulatedVideoService::click() {
    if (supported_) send(VideoEventType::Clicked, current());
}

void SimulatedVideoService::leaveApp() {
    if (supported_) send(VideoEventType::LeftApp, current());
}

void SimulatedVideoService::purchase() {
    if (supported_) send(VideoEventType::InAppPurchase, current());
}

void SimulatedVideoService::expire() {
    if (supported_) send(VideoEventType::Expiring, current());
}

void SimulatedVideoService::reset() {
    ready_.reset();
    playing_.reset();
    ++generation_;
}

void SimulatedVideoService::send(VideoEventType type, const std::optional<VideoAd>& video,
                                 std::optional<std::string> zone) {
    if (!onEvent) return;
    // An explicit zone wins; it is needed when there is no video to take one from, as with
    // RequestNotFilled.
    if (!zone && video) zone = video->zoneId;
    onEvent(VideoEvent{type, video, std::move(zone)});
}

}  // namespace platform
