/*
 * Checks the quads that images, raw images and text produce: their number, size, texture
 * coordinates and tint. Image tests set up a sprite, draw once and measure the quads. Text tests
 * put a fake rasterizer into the render pipeline, which makes texture sizes predictable and
 * records its requests, so they can also tell when a texture is made again and when the earlier
 * result is kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using ui_test::UiFixture;

constexpr float kTolerance = 1e-2f;

// Gives null if the texture cannot be created, so callers need no error handling of their own.
std::shared_ptr<engine::Texture> MakeTexture(int w, int h) {
    auto texture = engine::Texture::Create(w, h);
    return texture ? *texture : nullptr;
}

// An image element of that size showing a whole texture of texture pixels.
engine::UiImage* ImageWithSprite(UiFixture& ui, Vector2 size, Vector2 texture) {
    auto* image = ui.AddImage("image", nullptr, size)->GetComponent<engine::UiImage>();
    image->sprite = engine::Sprite::Create(
        MakeTexture(static_cast<int>(texture.x), static_cast<int>(texture.y)));
    return image;
}

// A sliced image whose sprite has 10-pixel borders all round.
engine::UiImage* SlicedImage(UiFixture& ui, Vector2 size) {
    // With a 40-pixel texture, a 10-pixel border takes a quarter of it, which gives the 0.25 and
    // 0.75 coordinates in the tests.
    auto* image = ImageWithSprite(ui, size, {40, 40});
    image->sprite->border = {10, 10, 10, 10};
    image->type = engine::ImageType::Sliced;
    return image;
}

// Corners run from the lower left to the lower right, then upper right and upper left. Width is
// corner 1 minus corner 0, height corner 3 minus corner 0.
float Width(const engine::DrawQuad& q) {
    return q.corners[1].x - q.corners[0].x;
}
float Height(const engine::DrawQuad& q) {
    return q.corners[3].y - q.corners[0].y;
}

// Pixels 50 to 150 of 200 and 25 to 75 of 100 both become 0.25 to 0.75. Index 0 is the lower-left
// corner and index 2 the opposite one.
TEST(UiImage, SpriteRegionBecomesTheQuadsUvs) {
    UiFixture ui;
    auto* image = ui.AddImage("photo")->GetComponent<engine::UiImage>();
    image->sprite = std::make_shared<engine::Sprite>();
    image->sprite->texture = MakeTexture(200, 100);
    image->sprite->rect = {50, 25, 100, 50};
    const auto quads = ui.Draw().quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, image->sprite->texture);
    EXPECT_EQ(quads[0].uvs[0], (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(quads[0].uvs[2], (Vector2{0.75f, 0.75f}));
}

// A 2:1 sprite in a square of 400 keeps the full width, takes half the height and stays centred.
TEST(UiImage, PreserveAspectFitsTheSpriteInsideTheRect) {
    UiFixture ui;
    ImageWithSprite(ui, {400, 400}, {200, 100})->preserveAspect = true;
    const auto quads = ui.Draw().quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(Width(quads[0]), 400.0f, kTolerance);
    EXPECT_NEAR(Height(quads[0]), 200.0f, kTolerance);
    EXPECT_NEAR(ui_test::CenterOf(quads[0]).y, ui.ScreenCenter().y, kTolerance);
}

TEST(UiImage, SetNativeSizeTakesTheSpritesPixelSize) {
    UiFixture ui;
    auto* image = ImageWithSprite(ui, {100, 100}, {64, 32});
    GameObject* object = &image->gameObject();
    image->SetNativeSize();
    EXPECT_EQ(object->GetComponent<engine::RectTransform>()->sizeDelta(), (Vector2{64, 32}));
    // Twice the pixels per unit halves the native size, from 64 x 32 to 32 x 16. The first result
    // holds for the sprite's default value.
    image->sprite->pixelsPerUnit = 200.0f;
    image->SetNativeSize();
    EXPECT_EQ(object->GetComponent<engine::RectTransform>()->sizeDelta(), (Vector2{32, 16}));
}

// Nine cells come row by row from the lower left, which makes index 4 the middle one. It gets 300
// - 20 = 280 by 120 - 20 = 100, while the corners keep 10 x 10.
TEST(UiImage, SlicedKeepsTheBordersAndStretchesTheMiddle) {
    UiFixture ui;
    SlicedImage(ui, {300, 120});
    const auto quads = ui.Draw().quads;
    ASSERT_EQ(quads.size(), 9u);
    // Lower-left corner cell: border size on screen, border part of the texture.
    EXPECT_NEAR(Width(quads[0]), 10.0f, kTolerance);
    EXPECT_NEAR(Height(quads[0]), 10.0f, kTolerance);
    EXPECT_EQ(quads[0].uvs[2], (Vector2{0.25f, 0.25f}));
    // The middle cell stretches over what the borders leave.
    EXPECT_NEAR(Width(quads[4]), 280.0f, kTolerance);
    EXPECT_NEAR(Height(quads[4]), 100.0f, kTolerance);
    EXPECT_EQ(quads[4].uvs[0], (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(quads[4].uvs[2], (Vector2{0.75f, 0.75f}));
}

// Two borders of 10 need 20 units but the rect has 10, so they are halved to 5 each. Nothing is
// left between them, and just the four corners are drawn.
TEST(UiImage, SlicedBordersShrinkInARectSmallerThanThem) {
    UiFixture ui;
    SlicedImage(ui, {10, 10});
    const auto quads = ui.Draw().quads;
    ASSERT_EQ(quads.size(), 4u);  // the middle row and column are empty
    EXPECT_NEAR(Width(quads[0]), 5.0f, kTolerance);
}

TEST(RawImage, DrawsTheTexturePartNamedByUvRect) {
    UiFixture ui;
    // Built by hand because the fixture's helper would add a UiImage, and its quad would be
    // counted too.
    GameObject* raw = engine::GameObject::Create("paintCanvas", &ui.canvas->transform());
    raw->AddComponent<engine::RectTransform>()->SetSizeDelta({500, 500});
    auto* image = raw->AddComponent<engine::RawImage>();
    image->texture = MakeTexture(8, 8);
    // Starts at half the width and is half as wide, so u runs from 0.5 to 1 while v covers the
    // full height.
    image->uvRect = {0.5f, 0.0f, 0.5f, 1.0f};
    image->color = engine::Color{1, 1, 1, 0.25f};
    const auto quads = ui.Draw().quads;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, image->texture);
    EXPECT_EQ(quads[0].uvs[0], (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(quads[0].uvs[2], (Vector2{1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(quads[0].tint.a, 0.25f);
}

// Makes a texture as wide as 10 units per character and as high as the pixel size.
class FakeRasterizer : public engine::TextRasterizer {
  public:
    // Holds failed requests too, so its size is the number of attempts.
    std::vector<engine::TextRequest> requests;
    bool fail = false;

    engine::Result<engine::RasterizedText> Rasterize(const engine::TextRequest& r) override {
        requests.push_back(r);
        if (fail)
            return engine::Error{"no such font"};
        // An empty text still gets one pixel of width, so no texture of width zero is asked for.
        const int w = std::max<int>(1, static_cast<int>(r.text.size()) * 10);
        return engine::RasterizedText{
            MakeTexture(w, r.pixelSize),
            Vector2{static_cast<float>(w), static_cast<float>(r.pixelSize)}};
    }
};

class TextElement : public testing::Test {
  protected:
    TextElement() {
        object = ui.AddImage("titleText", nullptr, {400, 100});
        // The helper's image is switched off so that the text's quad is the only one in the list.
        object->GetComponent<engine::UiImage>()->SetEnabled(false);
        text = object->AddComponent<engine::Text>();
        text->text = "Hello";
        text->fontPath = "fonts/round.ttf";
        text->fontSize = 40;
    }
    // Left to each test, because one of them needs a draw with no rasterizer set.
    void UseRasterizer() {
        ui.harness.engine().GetService<engine::RenderPipeline>().SetTextRasterizer(&rasterizer);
    }

    UiFixture ui;
    FakeRasterizer rasterizer;
    GameObject* object = nullptr;
    engine::Text* text = nullptr;
};

// Four draws with the same text and style must cost at most one request, and a colour change
// counts as the same style. Changing the text or the font size costs one more each, three in
// total.
TEST_F(TextElement, RasterizesOnceUntilTheTextOrStyleChanges) {
    UseRasterizer();
    ASSERT_EQ(ui.Draw().quads.size(), 1u);
    ui.Draw();
    text->color = engine::Color::Red();  // a tint, no new texture
    const auto tinted = ui.Draw().quads;
    ASSERT_EQ(rasterizer.requests.size(), 1u);
    EXPECT_EQ(tinted.at(0).tint, engine::Color::Red());
    EXPECT_EQ(rasterizer.requests[0].fontPath, "fonts/round.ttf");
    EXPECT_EQ(rasterizer.requests[0].pixelSize, 40);
    // The wrap width is the width of the element's rect.
    EXPECT_EQ(rasterizer.requests[0].wrapWidth, 400);

    text->text = "Hello again";
    ui.Draw();
    text->fontSize = 20;
    ui.Draw();
    ASSERT_EQ(rasterizer.requests.size(), 3u);
    EXPECT_EQ(rasterizer.requests[1].text, "Hello again");
    EXPECT_EQ(rasterizer.requests[2].pixelSize, 20);
}

// "Hello" becomes a block of 50 x 40 in a rect of 400 x 100. The free space is 350 across and 60
// up: upper left uses all 60 of the height, the middle takes half of both (175, 30), and lower
// right all 350 of the width.
TEST_F(TextElement, AlignmentPlacesTheBlockInTheRect) {
    UseRasterizer();
    struct Case {
        engine::TextAlignment alignment;
        Vector2 expectedLowerLeft;  // canvas units from the rect's lower-left corner
    };
    const Rect area{-200, -50, 400, 100};
    for (const Case& c : {Case{engine::TextAlignment::UpperLeft, {0, 60}},
                          Case{engine::TextAlignment::MiddleCenter, {175, 30}},
                          Case{engine::TextAlignment::LowerRight, {350, 0}}}) {
        text->alignment = c.alignment;
        const auto quads = ui.Draw().quads;
        ASSERT_EQ(quads.size(), 1u);
        const Vector2 expected =
            ui.ScreenCenter() + (Vector2{area.x, area.y} + c.expectedLowerLeft) * ui.Scale();
        EXPECT_NEAR(quads[0].corners[0].x, expected.x, kTolerance) << static_cast<int>(c.alignment);
        EXPECT_NEAR(quads[0].corners[0].y, expected.y, kTolerance) << static_cast<int>(c.alignment);
        EXPECT_NEAR(Width(quads[0]), 50.0f, kTolerance);
    }
}

// A draw without a rasterizer must not be remembered as a failure, or the text would stay missing
// after one is set.
TEST_F(TextElement, WithoutARasterizerDrawsNothing) {
    EXPECT_TRUE(ui.Draw().quads.empty());
    UseRasterizer();  // one set later is used
    EXPECT_EQ(ui.Draw().quads.size(), 1u);
}

TEST_F(TextElement, AFailedRasterizationIsLoggedOnceAndDrawsNothing) {
    rasterizer.fail = true;
    UseRasterizer();
    EXPECT_TRUE(ui.Draw().quads.empty());
    EXPECT_TRUE(ui.Draw().quads.empty());
    // The failure is remembered: the second draw neither asks again nor logs again, so a missing
    // font does not fill the log frame by frame.
    EXPECT_EQ(rasterizer.requests.size(), 1u);
    EXPECT_EQ(ui.harness.log().Count(engine::LogLevel::Warning, "no such font"), 1);
}

TEST_F(TextElement, NoWrapAsksForNoWrapWidth) {
    UseRasterizer();
    text->wrap = false;
    ui.Draw();
    ASSERT_EQ(rasterizer.requests.size(), 1u);
    // Zero stands for no limit in a request, although the rect is still 400 wide.
    EXPECT_EQ(rasterizer.requests[0].wrapWidth, 0);
}

}  // namespace
