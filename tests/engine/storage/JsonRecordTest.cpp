/*
 * Reads JSON text into plain structs whose members are registered with a macro, and checks both
 * the values and the error messages. The records live in a namespace outside engine, so the macro
 * has to work for types declared elsewhere. Successful reads cover nesting and defaults; failed
 * ones must name the path to the offending value, such as interactions[1].id.
 */
#include <gtest/gtest.h>

#include "engine/storage/JsonRecord.h"

namespace app_records {

// Shaped like the chat prompt resource: a list of prompt sets.
struct LetsChatInteraction {
    std::vector<std::string> prompts;
    // A default of -1 lets a test tell a missing id from an id of 0 in the text.
    std::int32_t id = -1;
};
ENGINE_JSON_RECORD(LetsChatInteraction, prompts, id)

struct LetsChatInteractionList {
    std::vector<LetsChatInteraction> interactions;
};
ENGINE_JSON_RECORD(LetsChatInteractionList, interactions)

struct Settings {
    // None of these defaults is the zero value of its type, so a member that was reset instead of
    // left alone shows up in the tests.
    std::string title = "untitled";
    bool muted = true;
    float volume = 0.5f;
    std::uint8_t level = 3;
};
ENGINE_JSON_RECORD(Settings, title, muted, volume, level)

}  // namespace app_records

namespace engine {
namespace {

using app_records::LetsChatInteractionList;
using app_records::Settings;

TEST(JsonRecordTest, ReadsNestedListsOfRecords) {
    Result<LetsChatInteractionList> list = ReadJsonRecord<LetsChatInteractionList>(R"({
        "interactions": [
            {"prompts": ["What do you see?", "Who is that?"], "id": 0},
            {"id": 1, "prompts": []}
        ]
    })");
    ASSERT_TRUE(list) << list.ErrorMessage();
    ASSERT_EQ(list->interactions.size(), 2u);
    EXPECT_EQ(list->interactions[0].prompts,
              (std::vector<std::string>{"What do you see?", "Who is that?"}));
    EXPECT_EQ(list->interactions[0].id, 0);
    EXPECT_EQ(list->interactions[1].id, 1);
    EXPECT_TRUE(list->interactions[1].prompts.empty());
}

TEST(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Names are matched by case, so "Title" counts as unknown and title keeps its default. The
    // whole number 1 is accepted for a float member.
    Result<Settings> settings =
        ReadJsonRecord<Settings>(R"({"volume": 1, "extra": {"deep": [1, 2]}, "Title": "no"})");
    ASSERT_TRUE(settings) << settings.ErrorMessage();
    EXPECT_EQ(settings->title, "untitled");
    EXPECT_TRUE(settings->muted);
    EXPECT_FLOAT_EQ(settings->volume, 1.0f);
    EXPECT_EQ(settings->level, 3);

    // Defaults also hold for records inside a list: the element is built with id -1 and the text
    // does not replace it.
    Result<LetsChatInteractionList> list =
        ReadJsonRecord<LetsChatInteractionList>(R"({"interactions": [{"prompts": ["a"]}]})");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->interactions[0].id, -1);
}

TEST(JsonRecordTest, BadTextOrTypesAreErrorsWithAPath) {
    struct Case {
        const char* name;
        const char* text;
        const char* messagePart;
    };
    // Indices in the path count from zero, so the second interaction is [1]. The id 3000000000 is
    // a valid JSON integer but exceeds the 32-bit maximum of 2147483647, so it must be refused and
    // not wrapped.
    const Case cases[] = {
        {"empty text", "", "malformed JSON"},
        {"cut short", R"({"interactions": [)", "malformed JSON"},
        {"not an object", "[1, 2]", "expected an object"},
        {"list is a string", R"({"interactions": "none"})", "interactions: expected an array"},
        {"element not an object", R"({"interactions": [7]})",
         "interactions[0]: expected an object"},
        {"id is a string", R"({"interactions": [{"id": 0}, {"id": "1"}]})",
         "interactions[1].id: expected an integer"},
        {"id is fractional", R"({"interactions": [{"id": 1.5}]})", "interactions[0].id"},
        {"id beyond 32 bits", R"({"interactions": [{"id": 3000000000}]})", "in range"},
        {"prompt not a string", R"({"interactions": [{"prompts": ["a", 2]}]})",
         "interactions[0].prompts[1]: expected a string"},
    };
    for (const Case& c : cases) {
        Result<LetsChatInteractionList> list = ReadJsonRecord<LetsChatInteractionList>(c.text);
        ASSERT_FALSE(list) << c.name;
        EXPECT_NE(list.ErrorMessage().find(c.messagePart), std::string::npos)
            << c.name << ": " << list.ErrorMessage();
    }
}

TEST(JsonRecordTest, SmallIntegerMembersCheckTheirRange) {
    EXPECT_EQ(ReadJsonRecord<Settings>(R"({"level": 255})")->level, 255);
    // The values 256 and -1 are the nearest outside an unsigned byte; a plain cast would turn them
    // into 0 and 255.
    EXPECT_FALSE(ReadJsonRecord<Settings>(R"({"level": 256})"));
    EXPECT_FALSE(ReadJsonRecord<Settings>(R"({"level": -1})"));
    // A number is no substitute for a boolean, even 1.
    EXPECT_FALSE(ReadJsonRecord<Settings>(R"({"muted": 1})"));
}

// A double beyond a float member's range has no float value to become.
TEST(JsonRecordTest, FloatMembersCheckTheirRange) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // The largest float is about 3.4028e38, so -3.4e38 just fits, while 1e300 and -1e39 fit a
    // double but not a float. The last value is the largest unsigned 64-bit integer; it is within
    // range and accepted even though a float has to round it.
    for (const Case& c : {Case{R"({"volume": 0.25})", true}, Case{R"({"volume": -3.4e38})", true},
                          Case{R"({"volume": 1e300})", false}, Case{R"({"volume": -1e39})", false},
                          Case{R"({"volume": 18446744073709551615})", true}}) {
        SCOPED_TRACE(c.text);
        Result<Settings> settings = ReadJsonRecord<Settings>(c.text);
        ASSERT_EQ(static_cast<bool>(settings), c.accepted);
        if (!c.accepted) {
            EXPECT_NE(settings.ErrorMessage().find("volume: expected a number in range"),
                      std::string::npos)
                << settings.ErrorMessage();
        }
    }
}

}  // namespace
}  // namespace engine
