#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/permissions/Permissions.h"

namespace platform {

enum class RequestAnswer { Refuse, Grant };

// A test double: holds nothing at first and answers every request as told (refusing by
// default), before the request returns. It remembers what was asked for.
class FakePermissions final : public Permissions {
  public:
    explicit FakePermissions(RequestAnswer answer = RequestAnswer::Refuse) : answer_(answer) {}

    bool HasPermission(std::string_view name) const override;
    void RequestPermission(std::string_view name, RequestCallback callback) override;

    void SetAnswer(RequestAnswer answer) { answer_ = answer; }
    // Makes a permission held without a request, as if granted in an earlier run.
    void Grant(std::string_view name) { held_.emplace(name); }
    // Every requested name, in order.
    const std::vector<std::string>& Requests() const { return requests_; }

  private:
    RequestAnswer answer_;
    std::set<std::string, std::less<>> held_;
    std::vector<std::string> requests_;
};

}  // namespace platform
