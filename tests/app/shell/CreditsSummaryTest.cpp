#include <gtest/gtest.h>

#include "app/shell/CreditsSummary.h"
#include "engine/storage/Files.h"

namespace {

TEST(CreditsSummaryTest, KeepsSectionsAuthorsAndLicences) {
    struct Case {
        const char* name;
        const char* markdown;
        const char* summary;
    };
    const Case cases[] = {
        {"table with an author column", R"(# Credits

Intro text that is left out.

### Photos

| File | Author | Licence |
|---|---|---|
| dog.jpg | A. Person | CC-BY-4.0 |
| cat.jpg |  | CC0-1.0 |
)",
         "Photos\n  dog.jpg: A. Person, CC-BY-4.0\n  cat.jpg: CC0-1.0\n"},
        {"table without one", R"(## Font

| File | Source | Licence |
|---|---|---|
| a.ttf | pkg (1.0) | OFL-1.1 |
)",
         "Font\n  a.ttf: OFL-1.1\n"},
        {"author and licence points to the first sentence", R"(## Sprites

Drawn by hand.

- Author: the makers. Thanks to all.
- Licence: CC0 1.0 Universal (public domain dedication), both the
  sources and the renders.
- Tools: an editor.
)",
         "Sprites\n  Author: the makers\n  Licence: CC0 1.0 Universal\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::CreditsSummary(c.markdown), c.summary);
    }
}

TEST(CreditsSummaryTest, BundledCreditsNameEveryCreditedFile) {
    const std::string summary = app::BundledCreditsSummary();
    auto credits =
        engine::Files::ReadText(std::string(PHOTOPLAY_SOURCE_DIR) + "/assets/CREDITS.md");
    ASSERT_TRUE(credits.Ok());
    for (const char* part : {"Andika-Regular.ttf", "SIL International", "Aitzol Berasategi",
                             "Voice-over and sound effects", "Interface sprites and stickers"}) {
        ASSERT_NE(credits.Value().find(part), std::string::npos) << part;
        EXPECT_NE(summary.find(part), std::string::npos) << part;
    }
}

}  // namespace
