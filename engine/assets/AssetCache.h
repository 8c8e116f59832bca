#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Loaded assets of one kind by path. The cache holds one reference; Sweep drops every asset
// that nobody else holds.
template <typename T>
class AssetCache {
  public:
    std::shared_ptr<T> Find(std::string_view path) const {
        const auto it = assets_.find(path);
        return it == assets_.end() ? nullptr : it->second;
    }
    void Insert(std::string path, std::shared_ptr<T> asset) {
        assets_.insert_or_assign(std::move(path), std::move(asset));
    }
    // Calls released with the path and the last reference of each dropped asset before it
    // goes.
    int Sweep(const std::function<void(const std::string&, T&)>& released = {}) {
        int count = 0;
        for (auto it = assets_.begin(); it != assets_.end();) {
            if (it->second.use_count() > 1) {
                ++it;
                continue;
            }
            if (released)
                released(it->first, *it->second);
            it = assets_.erase(it);
            ++count;
        }
        return count;
    }
    int size() const { return static_cast<int>(assets_.size()); }

  private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> assets_;
};

}  // namespace engine
