/*
 * Rasterizes short texts in one font and checks the pixels, the measured size, wrapping,
 * alignment, font reuse and error results. The fixture makes a new rasterizer before each test, so
 * open fonts counted in one test do not come from another. Most tests go through the Rasterize
 * helper, which records a test failure when a request fails; the error test calls the rasterizer
 * directly because failure is the result it wants.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "platform/sdl/SdlTextRasterizer.h"

namespace platform {
namespace {

const std::string kFont = std::string(PHOTOPLAY_SOURCE_DIR) + "/assets/fonts/Andika-Regular.ttf";

class SdlTextRasterizerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto created = SdlTextRasterizer::Create();
        ASSERT_TRUE(created.Ok()) << created.ErrorMessage();
        text = std::move(*created);
    }
    // EXPECT is used because ASSERT needs a function returning void; a failed request gives back
    // an empty value, so callers assert the texture before reading it where that matters.
    engine::RasterizedText Rasterize(const engine::TextRequest& request) {
        auto result = text->Rasterize(request);
        EXPECT_TRUE(result.Ok()) << result.ErrorMessage();
        return result.Ok() ? *result : engine::RasterizedText{};
    }
    // The leftmost column with a visible pixel in the lowest text row band.
    static int LeftmostInk(const engine::Texture& texture, int fromY, int toY) {
        for (int x = 0; x < texture.width(); ++x) {
            for (int y = fromY; y < toY; ++y) {
                if (texture.GetPixel(x, y).a > 128)
                    return x;
            }
        }
        return -1;
    }

    std::unique_ptr<SdlTextRasterizer> text;
};

TEST_F(SdlTextRasterizerTest, DrawsWhiteGlyphsOnTransparency) {
    const auto line = Rasterize({"photoplay", kFont, 40});
    ASSERT_TRUE(line.texture);
    EXPECT_EQ(line.size.x, static_cast<float>(line.texture->width()));
    EXPECT_GT(line.size.x, 100.0f);
    int inked = 0;
    for (const engine::Color32& p : line.texture->GetPixels()) {
        if (p.a > 200) {
            ++inked;
            EXPECT_EQ(p.r, 255);
        }
    }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(line.texture->GetPixel(0, 0).a, 0);
}

TEST_F(SdlTextRasterizerTest, WrapsAtTheWidthAndAlignsLines) {
    const auto line = Rasterize({"a sentence long enough to wrap", kFont, 40});
    engine::TextRequest wrapped{"a sentence long enough to wrap", kFont, 40};
    wrapped.wrapWidth = 200;
    const auto block = Rasterize(wrapped);
    EXPECT_LE(block.size.x, 200.0f);
    // Two lines would be about 2 line heights, so 2.5 demands at least three.
    EXPECT_GE(block.size.y, 2.5f * line.size.y);

    engine::TextRequest left{"wide wide wide\nx", kFont, 40};
    engine::TextRequest centred = left;
    centred.alignment = engine::TextAlignment::MiddleCenter;
    const auto l = Rasterize(left);
    const auto c = Rasterize(centred);
    // Half a line height from row 0 keeps the scan inside the last line, the short "x". Left
    // aligned it starts near column 0; centred under the wide line it starts past a third of the
    // width.
    const int lastLineTop = static_cast<int>(line.size.y) / 2;
    EXPECT_LT(LeftmostInk(*l.texture, 0, lastLineTop), 10);
    EXPECT_GT(LeftmostInk(*c.texture, 0, lastLineTop), l.texture->width() / 3);
}

TEST_F(SdlTextRasterizerTest, EmptyTextHasALineHeightAndNoWidth) {
    const auto empty = Rasterize({"", kFont, 40});
    EXPECT_EQ(empty.size.x, 0.0f);
    EXPECT_GT(empty.size.y, 30.0f);
    ASSERT_TRUE(empty.texture);
}

TEST_F(SdlTextRasterizerTest, KeepsOneFontPerFileAndSize) {
    Rasterize({"a", kFont, 40});
    Rasterize({"b", kFont, 40});
    // The second request has the same file and size, so it shares the first font; size 20 below
    // opens another.
    EXPECT_EQ(text->OpenFontCount(), 1);
    Rasterize({"c", kFont, 20});
    EXPECT_EQ(text->OpenFontCount(), 2);
}

TEST_F(SdlTextRasterizerTest, BadRequestsAreErrors) {
    EXPECT_FALSE(text->Rasterize({"a", "/no/such/font.ttf", 40}).Ok());
    EXPECT_FALSE(text->Rasterize({"a", kFont, 0}).Ok());
}

}  // namespace
}  // namespace platform
