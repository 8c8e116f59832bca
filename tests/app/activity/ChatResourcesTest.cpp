/*
 * Loads JSON text assets by name from the installation folder, parses them into interaction lists
 * and checks their shape. The table at the end pairs each asset with its expected prompt count,
 * and the one test body runs once per row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/activity/LetsChatInteraction.h"
#include "app/shell/AssetLayout.h"
#include "engine/assets/Resources.h"
#include "engine/storage/DataPaths.h"
#include "tests/support/EngineHarness.h"

namespace {

// The chat prompt resources that ship with the app, read from the installed assets as the
// activity reads them: one set each, numbered by its position, with as many prompts as the
// progress dots of its family show, none of them empty.
struct ChatResourceCase {
    const char* name;
    std::size_t prompts;
    // Googletest finds this operator by argument lookup and prints the name in its messages
    // instead of the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& os, const ChatResourceCase& c) {
        return os << c.name;
    }
};

class ChatResource : public ::testing::TestWithParam<ChatResourceCase> {};

TEST_P(ChatResource, ReadsAsOneSetWithTheDotsCountOfPrompts) {
    const ChatResourceCase& c = GetParam();
    testing_support::EngineHarness harness;
    // A separate Resources object is pointed at the installed folder, so the engine's own service
    // keeps its root.
    engine::Resources installed(harness.engine());
    installed.SetResourcesRoot(
        harness.engine().GetService<engine::DataPaths>().InstallationDataPath() /
        app::kResourcesFolder);
    const auto text = installed.LoadTextAsset(c.name);
    ASSERT_NE(text, nullptr) << c.name;
    const auto list = engine::ReadJsonRecord<app::LetsChatInteractionList>(text->text);
    ASSERT_TRUE(list.Ok()) << c.name << ": " << list.ErrorMessage();
    // The assertions stop the test at each stage, since front() on an empty list would be
    // undefined.
    ASSERT_EQ(list->interactions.size(), 1u) << c.name;
    const app::LetsChatInteraction& set = list->interactions.front();
    EXPECT_EQ(set.id, 0) << c.name;
    EXPECT_EQ(set.prompts.size(), c.prompts) << c.name;
    for (const std::string& prompt : set.prompts)
        EXPECT_FALSE(prompt.empty()) << c.name;
}

// The last argument names each test after its asset. Googletest accepts only letters, digits and
// underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Installed, ChatResource,
    ::testing::Values(
        ChatResourceCase{"chat_talk_set1", 5}, ChatResourceCase{"chat_talk_set2", 5},
        ChatResourceCase{"chat_talk_set3", 5}, ChatResourceCase{"chat_draw_1", 3},
        ChatResourceCase{"chat_draw_2", 3}, ChatResourceCase{"chat_stickers1_1", 3},
        ChatResourceCase{"chat_stickers1_2", 3}, ChatResourceCase{"chat_stickers2_1", 3},
        ChatResourceCase{"chat_stickers2_2", 3}, ChatResourceCase{"chat_stickers3_1", 3},
        ChatResourceCase{"chat_stickers3_2", 3}, ChatResourceCase{"chat_stickers4_1", 3},
        ChatResourceCase{"chat_stickers4_2", 3}, ChatResourceCase{"chat_play", 7}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
