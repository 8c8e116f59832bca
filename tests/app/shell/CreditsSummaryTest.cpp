#include <gtest/gtest.h>

#include "app/shell/CreditsSummary.h"
#include "engine/storage/Files.h"

namespace {

TEST(CreditsSummaryTest, KeepsSectionTitlesAndEachFileWithItsLicence) {
    const char* markdown = R"(# Credits

Intro text that is left out.

## Sprites

- Licence: CC0 1.0

### Photos

| File | Author | Licence |
|---|---|---|
| dog.jpg | A. Person | CC-BY-4.0 |
| cat.jpg | B. Person | CC0-1.0 |
)";
    EXPECT_EQ(app::CreditsSummary(markdown),
              "Sprites\nPhotos\n  dog.jpg: CC-BY-4.0\n  cat.jpg: CC0-1.0\n");
}

TEST(CreditsSummaryTest, BundledCreditsNameEveryCreditedFile) {
    const std::string summary = app::BundledCreditsSummary();
    auto credits =
        engine::Files::ReadText(std::string(PHOTOPLAY_SOURCE_DIR) + "/assets/CREDITS.md");
    ASSERT_TRUE(credits.Ok());
    for (const char* part :
         {"Andika-Regular.ttf", "Voice-over and sound effects", "Interface sprites and stickers"}) {
        ASSERT_NE(credits.Value().find(part), std::string::npos) << part;
        EXPECT_NE(summary.find(part), std::string::npos) << part;
    }
}

}  // namespace
