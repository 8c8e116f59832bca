#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace app {

// A subscription held by a component between its enable and disable. A copy of the component
// (instantiate) starts unsubscribed, so copying never shares or drops the original's link.
class ComponentSubscription {
  public:
    ComponentSubscription() = default;
    ComponentSubscription(const ComponentSubscription&) {}
    ComponentSubscription& operator=(const ComponentSubscription&) { return *this; }
    ~ComponentSubscription() = default;

    void Hold(engine::Connection connection) { connection_ = std::move(connection); }
    void Release() { connection_.Release(); }
    bool Connected() const { return connection_.Connected(); }

  private:
    engine::ScopedConnection connection_;
};

}  // namespace app
