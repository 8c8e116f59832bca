/*
 * Takes the desktop and the fake Permissions through the same sequence of test, request and second
 * test, and checks the final state together with the answer the callback got. The fake is set up
 * to refuse, to grant, or to hold the permission from the start. A last test uses the fake alone,
 * for what it remembers between requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/permissions/DesktopPermissions.h"
#include "platform/permissions/FakePermissions.h"

namespace platform {
namespace {

// What a caller such as the photo picker does: test, request when missing, test again.
bool EnsurePermission(Permissions& permissions, std::string_view name,
                      std::optional<bool>& answered) {
    if (!permissions.HasPermission(name)) {
        // The answer must arrive before RequestPermission returns: the test below and the caller's
        // look at answered both follow at once.
        permissions.RequestPermission(name, [&](bool granted) { answered = granted; });
    }
    return permissions.HasPermission(name);
}

struct PermissionCase {
    const char* label;
    // A factory, because gtest copies its parameters and a unique_ptr cannot be copied; it also
    // gives the test a fresh object.
    std::function<std::unique_ptr<Permissions>()> make;
    bool held;
    std::optional<bool> answer;  // empty when no request is needed
};

class PermissionFlowTest : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(PermissionFlowTest, TestRequestTestAgain) {
    auto permissions = GetParam().make();
    std::optional<bool> answered;
    EXPECT_EQ(EnsurePermission(*permissions, kReadExternalStorage, answered), GetParam().held);
    // An empty optional differs from one holding false, so this tells "never asked" from "asked
    // and refused".
    EXPECT_EQ(answered, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, PermissionFlowTest,
    ::testing::Values(
        PermissionCase{"desktop", [] { return std::make_unique<DesktopPermissions>(); }, true, {}},
        PermissionCase{"refusing",
                       [] { return std::make_unique<FakePermissions>(RequestAnswer::Refuse); },
                       false, false},
        PermissionCase{"granting",
                       [] { return std::make_unique<FakePermissions>(RequestAnswer::Grant); }, true,
                       true},
        PermissionCase{"granted_earlier",
                       [] {
                           auto fake = std::make_unique<FakePermissions>();
                           // Held before the first test, so no request is made and the answer
                           // stays empty.
                           fake->Grant(kReadExternalStorage);
                           return fake;
                       },
                       true,
                       {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FakePermissions, RefusalIsRememberedPerNameAndRequestsAreRecorded) {
    FakePermissions permissions;
    bool called = false;
    permissions.RequestPermission(kReadExternalStorage, [&](bool granted) {
        called = true;
        EXPECT_FALSE(granted);
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(permissions.HasPermission(kReadExternalStorage));

    // Changes the answer for later requests; the refusal already given must stand.
    permissions.SetAnswer(RequestAnswer::Grant);
    // A null callback is allowed, and the grant still has to be recorded.
    permissions.RequestPermission("android.permission.CAMERA", nullptr);
    EXPECT_TRUE(permissions.HasPermission("android.permission.CAMERA"));
    EXPECT_FALSE(permissions.HasPermission(kReadExternalStorage));
    // Requests are listed in call order, the refused one included.
    EXPECT_EQ(permissions.Requests(), (std::vector<std::string>{std::string(kReadExternalStorage),
                                                                "android.permission.CAMERA"}));
}

}  // namespace
}  // namespace platform
