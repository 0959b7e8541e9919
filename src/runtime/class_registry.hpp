// Clip classes by name: the symbol named like a registered class is made as that class.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Clip;
class Runtime;
struct Symbol;

using ClipFactory = std::function<std::shared_ptr<Clip>(Runtime&, const Symbol&)>;

class ClassRegistry {
  public:
    void add(std::string className, ClipFactory factory) {
        factories_[std::move(className)] = std::move(factory);
    }
    template <class T>
    void add(std::string className) {
        add(std::move(className), [](Runtime& runtime, const Symbol& symbol) {
            return std::make_shared<T>(runtime, symbol);
        });
    }
    const ClipFactory* find(std::string_view className) const {
        auto it = factories_.find(className);
        return it == factories_.end() ? nullptr : &it->second;
    }
    bool has(std::string_view className) const { return find(className) != nullptr; }

  private:
    std::map<std::string, ClipFactory, std::less<>> factories_;
};

}  // namespace rt
