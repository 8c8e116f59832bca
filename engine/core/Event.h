#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A subscription that can be released; releasing twice is harmless.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> release) : release_(std::move(release)) {}
    Connection(Connection&& other) noexcept : release_(std::exchange(other.release_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Release();
            release_ = std::exchange(other.release_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() = default;

    void Release() {
        if (auto release = std::exchange(release_, {}))
            release();
    }
    bool Connected() const { return static_cast<bool>(release_); }

  private:
    std::function<void()> release_;
};

// A connection that releases itself when it goes out of scope: subscribe when a component
// is enabled, let the member go when it is disabled or destroyed.
class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT
    ScopedConnection& operator=(Connection c) {
        connection_ = std::move(c);
        return *this;
    }
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&&) noexcept = default;
    ~ScopedConnection() { connection_.Release(); }
    void Release() { connection_.Release(); }
    bool Connected() const { return connection_.Connected(); }

  private:
    Connection connection_;
};

// A multicast event. Raising copies the listener list first and skips listeners that were
// removed during the raise, so a listener may unsubscribe itself or others, or subscribe new
// ones (they hear the next raise). Copying an event gives an event with no listeners:
// subscriptions belong to the original.
template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    [[nodiscard]] Connection Subscribe(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        state_->entries.push_back(entry);
        std::weak_ptr<State> state = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Connection([state, weakEntry] {
            auto s = state.lock();
            auto e = weakEntry.lock();
            if (!s || !e)
                return;
            e->live = false;
            std::erase(s->entries, e);
        });
    }

    void Raise(Args... args) const {
        const auto snapshot = state_->entries;
        for (const auto& entry : snapshot) {
            if (entry->live)
                entry->listener(args...);
        }
    }

    int ListenerCount() const { return static_cast<int>(state_->entries.size()); }
    void Clear() {
        for (auto& e : state_->entries)
            e->live = false;
        state_->entries.clear();
    }

  private:
    struct Entry {
        Listener listener;
        bool live;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
