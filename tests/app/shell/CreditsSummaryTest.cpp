/*
 * Checks how credits written in Markdown become groups of what, who and licence. Small documents
 * go through ParseCredits and are compared as a whole, order included. The credits installed with
 * the app are then flattened to text and searched for names that must appear and path fragments
 * that must not.
 */
#include <gtest/gtest.h>

#include "app/shell/CreditsSummary.h"
#include "engine/storage/Files.h"
#include "engine/storage/InstalledData.h"

namespace {

using app::CreditEntry;
using app::CreditGroup;

TEST(CreditsSummaryTest, GroupsSectionsIntoWhatWhoAndLicence) {
    struct Case {
        const char* name;
        const char* markdown;
        std::vector<CreditGroup> groups;
    };
    // File names turn into titles: the extension goes and hyphens become spaces, so
    // two-dogs-at-a-window.jpg gives "Two dogs at a window". A licence of "same" takes the one
    // from the row above. In prose the text is cut early, at a full stop, bracket or semicolon,
    // yet the point inside "1.0" does not end it.
    const Case cases[] = {
        {"table with an author column",
         R"(# Credits

Intro text that is left out.

### Sample photos (assets/sample-gallery/)

Each photo was re-encoded.

| File | Author | Licence |
|---|---|---|
| two-dogs-at-a-window.jpg | A. Person | CC-BY-4.0 |
| cat.jpg |  | CC0-1.0 |
)",
         {{"Sample photos",
           {{"Two dogs at a window", "A. Person", "CC-BY-4.0"}, {"Cat", "", "CC0-1.0"}}}}},
        {"table without one, a licence given as same",
         R"(## Font

| File | Source | Licence |
|---|---|---|
| Andika-Regular.ttf | pkg (1.0) | OFL-1.1 |
| Andika-Bold.ttf | pkg (1.0) | same |
)",
         {{"Font", {{"Andika Regular", "", "OFL-1.1"}, {"Andika Bold", "", "OFL-1.1"}}}}},
        {"author and licence points to the first sentence",
         R"(## Sprites

Drawn by hand in `tools/svg/`.

- Author: the makers. Thanks to all.
- Licence: CC0 1.0 Universal (public domain dedication), both the
  sources and the renders.
- Tools: an editor.
)",
         {{"Sprites", {{"", "the makers", "CC0 1.0 Universal"}}}}},
        {"a section of its own words; an empty section is left out",
         R"(## Texts

### Prompts (assets/chat_*.json)

Written for this project; see the README.
)",
         {{"Prompts", {{"", "Written for this project", ""}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::ParseCredits(c.markdown), c.groups);
    }
}

TEST(CreditsSummaryTest, BundledCreditsNameEveryCreditedThingWithoutFilePaths) {
    const std::vector<CreditGroup> groups =
        app::BundledCredits(engine::InstalledDataBeside(engine::RunningProgram(), "photoplay"));
    auto credits =
        engine::Files::ReadText(std::string(PHOTOPLAY_SOURCE_DIR) + "/assets/CREDITS.md");
    ASSERT_TRUE(credits.Ok());
    std::string all;
    for (const CreditGroup& group : groups) {
        all += group.title + "\n";
        // One line per entry with bars between the fields, so a search can tell where a field
        // begins and ends.
        for (const CreditEntry& entry : group.entries)
            all += entry.what + "|" + entry.who + "|" + entry.licence + "\n";
    }
    for (const char* part : {"Andika Regular", "SIL International", "Aitzol Berasategi",
                             "Voice-over and sound effects", "Interface sprites and stickers",
                             "Two dogs at a window", "Conversation prompts"}) {
        EXPECT_NE(all.find(part), std::string::npos) << part;
    }
    // The bar in front and the line end behind make this match a whole licence field and not a
    // part of a longer one.
    EXPECT_NE(all.find("|SIL Open Font License 1.1\n"), std::string::npos);
    // The backtick is in the list to catch Markdown code marks left in the text.
    for (const char* path : {"/usr", "assets/", ".jpg", ".ttf", "`"})
        EXPECT_EQ(all.find(path), std::string::npos) << path << " in\n" << all;
}

}  // namespace
