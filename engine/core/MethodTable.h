#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

class Component;

// The operations of a component class that can be called by name: delayed and repeating
// calls, upward messages and button handlers bound by a scene. Each class fills its table
// once (a function-local static) and chains to its base class's table.
class MethodTable {
  public:
    // arg is null when the caller passes no argument.
    using Invoker = std::function<void(Component&, const std::any* arg)>;
    struct Entry {
        Invoker call;
        bool takesArgument = false;
    };

    MethodTable() = default;
    explicit MethodTable(const MethodTable* base) : base_(base) {}

    template <typename T>
    MethodTable& Add(std::string name, void (T::*method)()) {
        entries_[std::move(name)] = {
            [method](Component& c, const std::any*) { (static_cast<T&>(c).*method)(); }, false};
        return *this;
    }

    template <typename T, typename A>
    MethodTable& Add(std::string name, void (T::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        std::string label = name;
        entries_[std::move(name)] = {
            [method, label](Component& c, const std::any* arg) {
                if (!arg) {
                    Log::Error("Method " + label + " needs an argument and got none");
                    return;
                }
                if (const Arg* value = std::any_cast<Arg>(arg)) {
                    (static_cast<T&>(c).*method)(*value);
                } else {
                    Log::Error("Method " + label + " got an argument of the wrong type");
                }
            },
            true};
        return *this;
    }

    // The entry of that name here or in a base table, or nullptr.
    const Entry* Find(std::string_view name) const {
        for (const MethodTable* t = this; t; t = t->base_) {
            if (auto it = t->entries_.find(std::string(name)); it != t->entries_.end()) {
                return &it->second;
            }
        }
        return nullptr;
    }

  private:
    const MethodTable* base_ = nullptr;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
