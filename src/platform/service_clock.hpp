// The application's clock as the outside services see it: a service that answers later asks
// for its answer to run after so many milliseconds. The game binds it to its clock while it
// runs; with nothing bound (no application running) nothing is scheduled.
#pragma once

#include <functional>
#include <utility>

namespace platform {

class ServiceClock {
  public:
    using Later = std::function<void(double ms, std::function<void()> action)>;

    void bind(Later later) { later_ = std::move(later); }
    void unbind() { later_ = {}; }
    void after(double ms, std::function<void()> action) const {
        if (later_) later_(ms, std::move(action));
    }

  private:
    Later later_;
};

}  // namespace platform
