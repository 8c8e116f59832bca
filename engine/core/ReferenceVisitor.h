#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// Rewrites handles that point into a copied tree so that they point at the copies;
// handles to anything outside the tree stay as they are. Components hand their handle
// fields to it from VisitReferences.
class ReferenceVisitor {
  public:
    explicit ReferenceVisitor(const std::unordered_map<const Object*, Object*>& copies)
        : copies_(copies) {}

    template <typename T>
    void operator()(Handle<T>& handle) const {
        const T* target = handle.Get();
        if (!target)
            return;
        auto it = copies_.find(static_cast<const Object*>(target));
        if (it != copies_.end())
            handle = Handle<T>(dynamic_cast<T*>(it->second));
    }
    template <typename T>
    void operator()(std::vector<Handle<T>>& handles) const {
        for (auto& h : handles)
            (*this)(h);
    }

  private:
    const std::unordered_map<const Object*, Object*>& copies_;
};

}  // namespace engine
