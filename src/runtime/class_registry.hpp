// Clip classes by name: the symbol named like a registered class is made as that class.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

class Clip;
class Runtime;
struct Symbol;

using ClipFactory = std::function<std::shared_ptr<Clip>(Runtime&, const Symbol&)>;

// Whether a clip of a class plays on from frame 1 when it comes on screen or waits there.
enum class FirstFrame { Waits, Plays };

struct ClipClass {
    ClipFactory factory;
    FirstFrame firstFrame = FirstFrame::Waits;
};

class ClassRegistry {
  public:
    // Throws std::logic_error when the class is already registered: a second script for one
    // symbol would silently replace the first.
    void add(std::string className, ClipFactory factory, FirstFrame firstFrame) {
        if (has(className)) throw std::logic_error("clip class " + className + " registered twice");
        classes_.emplace(std::move(className), ClipClass{std::move(factory), firstFrame});
    }
    template <class T>
    void add(std::string className, FirstFrame firstFrame = FirstFrame::Waits) {
        add(
            std::move(className),
            [](Runtime& runtime, const Symbol& symbol) {
                return std::make_shared<T>(runtime, symbol);
            },
            firstFrame);
    }
    const ClipClass* find(std::string_view className) const {
        auto it = classes_.find(className);
        return it == classes_.end() ? nullptr : &it->second;
    }
    bool has(std::string_view className) const { return find(className) != nullptr; }
    const std::map<std::string, ClipClass, std::less<>>& all() const { return classes_; }

  private:
    std::map<std::string, ClipClass, std::less<>> classes_;
};

}  // namespace rt
