/*
 * Draws small lists of quads through SdlRenderBackend onto a software screen in memory, then reads
 * pixels back and compares colours. The tests use it in two ways: Draw followed by a read for what
 * a list looks like, and Present or PresentFrame for what happens between frames. Many of them
 * guard shortcuts such as cached texture copies, opaque copies, scaled copies and skipped frames,
 * which must give the same picture as plain drawing. Textures are changed with SetPixel and reach
 * the backend after Apply.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SoftwareScreen.h"

namespace platform {
namespace {

using engine::Color;
using engine::Color32;
using engine::DrawList;
using engine::Rect;

constexpr int kWidth = 40;
constexpr int kHeight = 20;

// Gives the test a fresh 40 x 20 screen and backend, so cached textures and frame counts start
// from nothing.
class SdlRenderBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto made = SoftwareScreen::Create({kWidth, kHeight});
        ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
        screen_ = std::move(*made);
        // Uses the screen's renderer, so the screen has to be made first and live longer.
        backend_.emplace(screen_->renderer());
    }

    DrawList List(std::vector<engine::DrawQuad> quads, Color clear = Color::Black()) {
        return DrawList{kWidth, kHeight, clear, std::move(quads)};
    }
    // The screen pixel at (x, y), origin lower-left.
    Color32 Pixel(int x, int y) {
        auto image = backend_->ReadScreen();
        EXPECT_TRUE(image.Ok()) << image.ErrorMessage();
        // The image has its top row first, so y is turned over: y = 0 reads row 19 and y = 19
        // reads row 0.
        const std::uint8_t* p = image->Pixel(x, kHeight - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }
    // A texture whose lower half is one colour and upper half another.
    static std::shared_ptr<engine::Texture> TwoHalves(Color32 bottom, Color32 top) {
        auto texture = engine::Texture::Create(kSide, kSide);
        EXPECT_TRUE(texture.Ok());
        // Both halves are written before the single Apply below, so the texture comes back ready
        // to draw.
        SetUpperHalf(**texture, top);
        for (int y = 0; y < kSide / 2; ++y) {
            for (int x = 0; x < kSide; ++x)
                (*texture)->SetPixel(x, y, bottom);
        }
        (*texture)->Apply();
        return *texture;
    }
    // Leaves the change unapplied. Callers have to call Apply themselves, and
    // OnlyAppliedChangesReachTheScreen relies on the gap between the two.
    static void SetUpperHalf(engine::Texture& texture, Color32 c) {
        for (int y = kSide / 2; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                texture.SetPixel(x, y, c);
        }
    }
    // SDL's software renderer samples tiny textures poorly; this size is safely large.
    static constexpr int kSide = 16;

    // Declared before backend_, so it is destroyed after it and the renderer is still there when
    // the backend goes.
    std::unique_ptr<SoftwareScreen> screen_;
    std::optional<SdlRenderBackend> backend_;
};

const Color32 kBlack{0, 0, 0, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

// An absent clip and an empty one are opposites: without a clip the whole quad shows, with an
// empty rectangle nothing does. The 5 x 5 clip lets (2, 2) through and cuts (8, 8), though both
// lie inside the 10 x 10 quad.
TEST_F(SdlRenderBackendTest, SolidQuadsUseTheLowerLeftOriginAndTheirClip) {
    struct Case {
        const char* name;
        std::optional<Rect> clip;
        Color32 insideClip;   // at (2, 2)
        Color32 outsideClip;  // at (8, 8)
    };
    const Case cases[] = {{"no clip", std::nullopt, kRed, kRed},
                          {"clip to the corner", Rect{0, 0, 5, 5}, kRed, kBlack},
                          {"empty clip", Rect{0, 0, 0, 0}, kBlack, kBlack}};
    for (const Case& c : cases) {
        engine::DrawQuad quad = engine::MakeQuad({0, 0, 10, 10}, nullptr, Color::Red());
        quad.clip = c.clip;
        // The list clears to black before it draws, so nothing is left over from the case before.
        backend_->Draw(List({quad}), nullptr);
        EXPECT_EQ(Pixel(2, 2), c.insideClip) << c.name;
        EXPECT_EQ(Pixel(8, 8), c.outsideClip) << c.name;
        EXPECT_EQ(Pixel(2, 15), kBlack) << c.name;  // above the quad
        EXPECT_EQ(Pixel(15, 2), kBlack) << c.name;  // right of the quad
    }
}

TEST_F(SdlRenderBackendTest, TexturesKeepTheirBottomRowAtTheBottom) {
    const auto texture = TwoHalves(kRed, kBlue);
    backend_->Draw(List({engine::MakeQuad({0, 0, kWidth, kHeight}, texture)}), nullptr);
    // Rows 1 and 18 are read because they lie far from the seam at row 10, where stretching could
    // mix the halves.
    EXPECT_EQ(Pixel(20, 1), kRed);
    EXPECT_EQ(Pixel(20, kHeight - 2), kBlue);
}

TEST_F(SdlRenderBackendTest, OnlyAppliedChangesReachTheScreen) {
    const auto texture = TwoHalves(kRed, kRed);
    const auto quad = engine::MakeQuad({0, 0, kWidth, kHeight}, texture);
    backend_->Draw(List({quad}), nullptr);
    // Drawing has taken the pending upload, so a later one can only come from a new Apply.
    EXPECT_FALSE(texture->PendingUpload().has_value());

    SetUpperHalf(*texture, kBlue);
    backend_->Draw(List({quad}), nullptr);
    // SetPixel alone changes the texture's own pixels; the backend must go on drawing the copy it
    // uploaded.
    EXPECT_EQ(Pixel(20, kHeight - 2), kRed) << "not applied yet";

    texture->Apply();
    ASSERT_TRUE(texture->PendingUpload().has_value());
    backend_->Draw(List({quad}), nullptr);
    EXPECT_EQ(Pixel(20, kHeight - 2), kBlue);
    EXPECT_EQ(Pixel(20, 1), kRed);
    // The second upload has to replace the copy under the same texture, so the count stays at 1.
    EXPECT_EQ(backend_->CachedTextureCount(), 1);
    backend_->Release(texture->id());
    EXPECT_EQ(backend_->CachedTextureCount(), 0);
}

TEST_F(SdlRenderBackendTest, CopiesOfTexturesThatAreGoneGoAtPresent) {
    auto kept = TwoHalves(kRed, kBlue);
    auto dropped = TwoHalves(kBlue, kRed);
    backend_->Draw(
        List({engine::MakeQuad({0, 0, 5, 5}, kept), engine::MakeQuad({5, 0, 5, 5}, dropped)}),
        nullptr);
    EXPECT_EQ(backend_->CachedTextureCount(), 2);
    // The list passed to Draw was a temporary and is gone, so no owner is left in the test. The
    // backend's copy is expected to go at the next Present.
    dropped.reset();
    backend_->Present();
    EXPECT_EQ(backend_->CachedTextureCount(), 1);
}

TEST_F(SdlRenderBackendTest, BlendModesCombineWithWhatIsThere) {
    struct Case {
        engine::BlendMode blend;
        Color tint;
        Color32 expected;
    };
    // All cases draw over (100, 0, 0). Additive sums the channels. Alpha 128 is about half: 200 *
    // 128 / 255 gives 100 green, and 100 * 127 / 255 leaves 50 red.
    const Case cases[] = {
        {engine::BlendMode::Additive, Color::FromBytes(0, 100, 0), {100, 100, 0, 255}},
        {engine::BlendMode::Alpha, Color::FromBytes(0, 200, 0, 128), {50, 100, 0, 255}},
        // Replace overwrites, alpha included: how a transparent fill clears a target.
        {engine::BlendMode::Replace, Color::FromBytes(0, 200, 0, 128), {0, 200, 0, 128}},
        // With no alpha at all, only Replace leaves a mark.
        {engine::BlendMode::Alpha, Color::FromBytes(0, 200, 0, 0), {100, 0, 0, 255}},
        {engine::BlendMode::Additive, Color::FromBytes(0, 200, 0, 0), {100, 0, 0, 255}},
        {engine::BlendMode::Replace, Color::FromBytes(0, 200, 0, 0), {0, 200, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::DrawQuad quad = engine::MakeQuad({0, 0, kWidth, kHeight}, nullptr, c.tint);
        quad.blend = c.blend;
        backend_->Draw(List({quad}, Color::FromBytes(100, 0, 0)), nullptr);
        const Color32 got = Pixel(5, 5);
        // Allows 2 levels either way, since blending in bytes rounds.
        EXPECT_NEAR(got.r, c.expected.r, 2);
        EXPECT_NEAR(got.g, c.expected.g, 2);
        EXPECT_NEAR(got.b, c.expected.b, 2);
        // Alpha is compared for Replace alone, the mode that is meant to write it.
        if (c.blend == engine::BlendMode::Replace) {
            EXPECT_NEAR(got.a, c.expected.a, 2);
        }
    }
}

// Opaque textures are copied without blending; wherever a texture or its tint lets the
// background through, the background must still show.
TEST_F(SdlRenderBackendTest, OnlyOpaqueUntintedTexturesCoverWhatIsThere) {
    struct Case {
        const char* name;
        Color32 top;  // the texture's upper half, below it red
        Color tint;
        Color32 expectedTop;
    };
    // Over blue, the half transparent tint mixes red and blue evenly: 255 * 0.5 rounds to 128 red
    // and leaves 127 blue. The last case has a lower half that is opaque and an upper half that is
    // not, so one opaque half must not mark the whole texture as opaque.
    const Case cases[] = {
        {"opaque", kRed, Color::White(), kRed},
        {"opaque, half transparent tint", kRed, Color{1, 1, 1, 0.5f}, {128, 0, 127, 255}},
        {"transparent upper half", {0, 0, 0, 0}, Color::White(), kBlue},
    };
    for (const Case& c : cases) {
        const auto texture = TwoHalves(kRed, c.top);
        backend_->Draw(
            List({engine::MakeQuad({0, 0, kWidth, kHeight}, texture, c.tint)}, Color::Blue()),
            nullptr);
        const Color32 got = Pixel(20, kHeight - 2);
        EXPECT_NEAR(got.r, c.expectedTop.r, 2) << c.name;
        EXPECT_NEAR(got.b, c.expectedTop.b, 2) << c.name;
        // The screen stays opaque, whatever was blended onto it.
        EXPECT_EQ(got.a, 255) << c.name;
    }
}

// Whether a texture is opaque has to be worked out again after Apply. If the answer from the first
// upload were kept, the cleared half would be copied over the blue background instead of letting
// it through.
TEST_F(SdlRenderBackendTest, ATextureMadeTransparentAfterUploadIsBlended) {
    const auto texture = TwoHalves(kRed, kRed);
    const auto quad = engine::MakeQuad({0, 0, kWidth, kHeight}, texture);
    backend_->Draw(List({quad}, Color::Blue()), nullptr);
    // Draws once while the texture is opaque, so that a decision worth keeping exists before the
    // change.
    ASSERT_EQ(Pixel(20, kHeight - 2), kRed);
    SetUpperHalf(*texture, {0, 0, 0, 0});
    texture->Apply();
    backend_->Draw(List({quad}, Color::Blue()), nullptr);
    EXPECT_EQ(Pixel(20, kHeight - 2), kBlue);
    EXPECT_EQ(Pixel(20, 1), kRed);
}

// Scaled opaque textures may be drawn from a scaled copy; a new part at the same size must
// not show the old one.
TEST_F(SdlRenderBackendTest, EachPartOfAScaledTextureShowsItself) {
    const auto texture = TwoHalves(kRed, kBlue);
    const struct {
        float v0, v1;
        // Red comes back a third time to show that the first part is still drawn correctly after
        // another part took its place at the same size.
        Color32 expected;
    } parts[] = {{0.0f, 0.5f, kRed}, {0.5f, 1.0f, kBlue}, {0.0f, 0.5f, kRed}};
    for (const auto& part : parts) {
        engine::DrawQuad quad = engine::MakeQuad({0, 0, kWidth, kHeight}, texture);
        // The coordinates follow the corners: lower left, lower right, upper right, upper left.
        // Here v0 to v1 picks the lower or the upper half and stretches it over the whole screen.
        quad.uvs = {engine::Vector2{0, part.v0}, engine::Vector2{1, part.v0},
                    engine::Vector2{1, part.v1}, engine::Vector2{0, part.v1}};
        backend_->Draw(List({quad}), nullptr);
        // Top and bottom must match, as the part has a single colour; a remnant of the other half
        // would show at one of them.
        EXPECT_EQ(Pixel(20, kHeight - 2), part.expected) << part.v0;
        EXPECT_EQ(Pixel(20, 1), part.expected) << part.v0;
    }
}

// An opaque part of a texture with transparency is copied (scaled, from a kept copy); its
// transparent part, and the opaque one once made transparent, must still let the background
// through.
TEST_F(SdlRenderBackendTest, OnlyOpaquePartsOfATextureCoverWhatIsThere) {
    const auto texture = TwoHalves(kRed, {0, 0, 0, 0});
    // Stretches the rows between v0 and v1 over the whole blue screen, so the part is always drawn
    // scaled.
    auto drawHalf = [&](float v0, float v1) {
        engine::DrawQuad quad = engine::MakeQuad({0, 0, kWidth, kHeight}, texture);
        quad.uvs = {engine::Vector2{0, v0}, engine::Vector2{1, v0}, engine::Vector2{1, v1},
                    engine::Vector2{0, v1}};
        backend_->Draw(List({quad}, Color::Blue()), nullptr);
    };
    drawHalf(0.0f, 0.5f);
    EXPECT_EQ(Pixel(20, kHeight - 2), kRed);
    drawHalf(0.5f, 1.0f);
    EXPECT_EQ(Pixel(20, kHeight - 2), kBlue);
    // Makes the half that was drawn as opaque transparent. Its kept copy is now out of date, and
    // the last draw must neither use it nor treat the part as opaque.
    for (int y = 0; y < kSide / 2; ++y) {
        for (int x = 0; x < kSide; ++x)
            texture->SetPixel(x, y, {255, 0, 0, 0});
    }
    texture->Apply();
    drawHalf(0.0f, 0.5f);
    EXPECT_EQ(Pixel(20, kHeight - 2), kBlue);
    EXPECT_EQ(Pixel(20, 1), kBlue);
}

// A scaled part of one translucent colour is blended as a flat rectangle: tinted, and only
// inside the quad.
TEST_F(SdlRenderBackendTest, AScaledPartOfOneColourBlendsTinted) {
    const auto texture = TwoHalves(kRed, {0, 255, 255, 128});
    // The tint keeps green alone and turns the texel (0, 255, 255, 128) into (0, 255, 0, 128).
    // Over blue that gives 128 green and leaves 127 blue.
    engine::DrawQuad quad = engine::MakeQuad({10, 0, 30, kHeight}, texture, Color{0, 1, 0, 1});
    quad.uvs = {engine::Vector2{0, 0.5f}, engine::Vector2{1, 0.5f}, engine::Vector2{1, 1},
                engine::Vector2{0, 1}};
    backend_->Draw(List({quad}, Color::Blue()), nullptr);
    const Color32 got = Pixel(20, kHeight - 2);
    EXPECT_NEAR(got.r, 0, 1);
    EXPECT_NEAR(got.g, 128, 1);
    EXPECT_NEAR(got.b, 127, 1);
    // Column 5 lies left of the quad, which starts at 10. A flat fill that ignored the quad's
    // edges would show here.
    EXPECT_EQ(Pixel(5, kHeight - 2), kBlue);
    EXPECT_EQ(Pixel(5, 1), kBlue);
}

// Unscaled blended copies draw only the pixels that are not fully transparent; what they
// draw must land where the whole copy would have put it, also after a change.
TEST_F(SdlRenderBackendTest, AMostlyTransparentTextureDrawsItsInkInPlace) {
    auto made = engine::Texture::Create(kSide, kSide);
    ASSERT_TRUE(made.Ok());
    const auto texture = *made;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            texture->SetPixel(x, y, {0, 0, 0, 0});
    }
    // Drawn at (10, 2), texel (3, 10) lands on pixel (13, 12) and texel (4, 11) on (14, 13).
    texture->SetPixel(3, 10, kRed);
    texture->SetPixel(4, 11, kRed);
    texture->Apply();
    const float left = 10;
    const float bottom = 2;
    backend_->Draw(List({engine::MakeQuad({left, bottom, kSide, kSide}, texture)}, Color::Blue()),
                   nullptr);
    EXPECT_EQ(Pixel(13, 12), kRed);
    EXPECT_EQ(Pixel(14, 13), kRed);
    // These two pixels share a 2 x 2 box with the ink but are transparent, so the background must
    // show even inside the box.
    EXPECT_EQ(Pixel(14, 12), kBlue);
    EXPECT_EQ(Pixel(13, 13), kBlue);
    // Ink added later, outside what there was, shows too.
    texture->SetPixel(12, 2, kRed);
    // Texel (12, 2) lies outside the old box of ink, so the area to draw has to be found again
    // after Apply; it lands on (22, 4).
    texture->Apply();
    backend_->Draw(List({engine::MakeQuad({left, bottom, kSide, kSide}, texture)}, Color::Blue()),
                   nullptr);
    EXPECT_EQ(Pixel(22, 4), kRed);
    EXPECT_EQ(Pixel(13, 12), kRed);
}

// A frame that looks like the one on screen is skipped; any visible change is drawn.
TEST_F(SdlRenderBackendTest, OnlyFramesThatChangedArePresented) {
    const auto texture = TwoHalves(kRed, kBlue);
    auto target = engine::RenderTexture::Create(16, 16);
    ASSERT_TRUE(target.Ok());
    const engine::DrawQuad picture = engine::MakeQuad({0, 0, 20, 20}, texture);
    const engine::DrawQuad sampled = engine::MakeQuad({20, 0, 20, 20}, *target);
    // Builds the frame anew at each call with the same content, so a skipped frame shows that
    // looks are compared and not the identity of the lists.
    const auto frame = [&](engine::DrawQuad moved = engine::MakeQuad({0, 0, 20, 20}, nullptr)) {
        return std::vector<DrawList>{List({picture, sampled}), List({moved}, Color::Clear())};
    };
    struct Case {
        const char* name;
        std::function<std::vector<DrawList>()> change;  // made before the second frame
        bool presented;
        // Redrawing and looking new are counted apart: drawing into a target or calling Invalidate
        // forces a present, but newLookingFrames stays where it was.
        bool looksNew;  // counted as a frame that differs, not only as one drawn again
    };
    const Case cases[] = {
        {"nothing", frame, false, false},
        {"a quad moved",
         [&] {
             return frame(engine::MakeQuad({0.5f, 0, 20, 20}, nullptr));
         },
         true, true},
        {"a quad's tint",
         [&] {
             return frame(engine::MakeQuad({0, 0, 20, 20}, nullptr, Color::Red()));
         },
         true, true},
        {"a texture applied",
         [&] {
             // No pixel is changed here. Apply alone counts as a new look, so the comparison does
             // not go down to the pixels.
             texture->Apply();
             return frame();
         },
         true, true},
        {"a target drawn into",
         [&] {
             // The list still names the same target, so its quads look equal although the target's
             // content is different; the frame has to be presented all the same.
             backend_->Draw(DrawList{16, 16, Color::Red(), {}}, target->get());
             return frame();
         },
         true, false},
        {"invalidated",
         [&] {
             backend_->Invalidate();
             return frame();
         },
         true, false},
        {"one list fewer",
         [&] {
             return std::vector<DrawList>{List({picture, sampled})};
         },
         true, true},
    };
    for (const Case& c : cases) {
        // The first frame replaces whatever the last case left, and the second must then be
        // skipped. That puts the known frame on screen before the change is made.
        backend_->PresentFrame(frame());
        backend_->PresentFrame(frame());
        ASSERT_FALSE(backend_->presentedLastFrame()) << c.name;
        // The counter runs on through all cases, so the step is measured from here.
        const std::uint64_t newLooks = backend_->newLookingFrames();
        backend_->PresentFrame(c.change());
        EXPECT_EQ(backend_->newLookingFrames() - newLooks, c.looksNew ? 1u : 0u) << c.name;
        EXPECT_EQ(backend_->presentedLastFrame(), c.presented) << c.name;
    }
}

// Their textures are never uploaded, which must not make every frame look new.
TEST_F(SdlRenderBackendTest, AFrameRepeatingQuadsThatLeaveNoMarkIsSkipped) {
    const auto texture = TwoHalves(kRed, kBlue);
    const engine::DrawQuad faded = engine::MakeQuad({0, 0, 20, 20}, texture, Color::Clear());
    // An empty clip hides this quad whole, as the transparent tint does for the other one.
    engine::DrawQuad clippedAway = engine::MakeQuad({0, 0, 20, 20}, texture);
    clippedAway.clip = engine::Rect{0, 0, 0, 0};
    for (const engine::DrawQuad& quad : {faded, clippedAway}) {
        backend_->PresentFrame({List({quad})});
        backend_->PresentFrame({List({quad})});
        // Only the repeat is checked; the first frame of a pair may well be presented, since its
        // quads differ from the last pair's.
        EXPECT_FALSE(backend_->presentedLastFrame());
    }
}

TEST_F(SdlRenderBackendTest, ASkippedFrameLeavesTheScreenAsItWas) {
    const auto frame = [&] {
        return std::vector<DrawList>{
            List({engine::MakeQuad({0, 0, 10, 10}, nullptr, Color::Red())}, Color::Blue())};
    };
    int presents = 0;
    // The callback runs for presented frames alone, so its count of 1 after two equal frames
    // proves that the second was skipped.
    backend_->SetBeforePresent([&] { ++presents; });
    backend_->PresentFrame(frame());
    backend_->PresentFrame(frame());
    EXPECT_EQ(presents, 1);
    // Reading after the skip must still give the full frame: the red quad here and the blue
    // background below.
    EXPECT_EQ(Pixel(2, 2), kRed);
    EXPECT_EQ(Pixel(20, 15), kBlue);
}

TEST_F(SdlRenderBackendTest, ReadPixelsCopiesABlockIntoATexture) {
    backend_->Draw(List({engine::MakeQuad({0, 0, 10, 10}, nullptr, Color::Red())}), nullptr);
    auto dest = engine::Texture::Create(8, 8);
    ASSERT_TRUE(dest.Ok());
    // Copies the 4 x 4 block at (8, 8) to (2, 3), so screen (11, 11) arrives at (5, 6). The red
    // quad ends at 10, which makes the first red and the second black.
    ASSERT_TRUE(backend_->ReadPixels(nullptr, {8, 8, 4, 4}, **dest, 2, 3).Ok());
    EXPECT_EQ((*dest)->GetPixel(2, 3), kRed);    // screen (8, 8)
    EXPECT_EQ((*dest)->GetPixel(5, 6), kBlack);  // screen (11, 11)
    // Texels outside the block keep what they had, here the transparent black of a new texture.
    EXPECT_EQ((*dest)->GetPixel(0, 0), (Color32{0, 0, 0, 0}));

    // A block that does not fit is refused: 6 + 4 = 10 is past the 8 texels of the destination.
    EXPECT_FALSE(backend_->ReadPixels(nullptr, {0, 0, 4, 4}, **dest, 6, 6).Ok());
}

TEST_F(SdlRenderBackendTest, RenderTargetsAreDrawnReadAndSampled) {
    auto target = engine::RenderTexture::Create(16, 16);
    ASSERT_TRUE(target.Ok()) << target.ErrorMessage();
    // Red in the lower half of the target, the rest left transparent.
    DrawList list{16, 16, Color::Clear(), {engine::MakeQuad({0, 0, 16, 8}, nullptr, Color::Red())}};
    // A list for a target has the target's own size, 16 x 16, and its coordinates start at the
    // target's lower left corner.
    backend_->Draw(list, target->get());

    auto read = engine::Texture::Create(16, 16);
    ASSERT_TRUE(read.Ok());
    ASSERT_TRUE(backend_->ReadPixels(target->get(), {0, 0, 16, 16}, **read, 0, 0).Ok());
    EXPECT_EQ((*read)->GetPixel(8, 2), kRed);
    // Only alpha is compared, because the colour of a fully transparent texel does not show.
    EXPECT_EQ((*read)->GetPixel(8, 13).a, 0);

    // The target is sampled right after it was drawn, with no upload in between. Stretched to 20
    // rows, its red half ends at row 10.
    backend_->Draw(List({engine::MakeQuad({0, 0, kWidth, kHeight}, *target)}, Color::Blue()),
                   nullptr);
    EXPECT_EQ(Pixel(20, 2), kRed);
    EXPECT_EQ(Pixel(20, kHeight - 2), kBlue);  // the transparent half shows the screen
}

TEST_F(SdlRenderBackendTest, BeforePresentRunsWhileTheFrameIsReadable) {
    backend_->Draw(List({engine::MakeQuad({0, 0, kWidth, kHeight}, nullptr, Color::Blue())}),
                   nullptr);
    std::optional<Color32> seen;
    // SDL leaves the back buffer undefined after a present, so whoever wants the finished frame, a
    // screenshot for one, has to read it in this callback.
    backend_->SetBeforePresent([&] { seen = Pixel(1, 1); });
    backend_->Present();
    EXPECT_EQ(seen, kBlue);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Pixel column 10 is shared: the first quad covers 0.4 of it and the second 0.6. Both edges have
// to be rounded to the same column, or a dark line would show at 10 or 29.
TEST_F(SdlRenderBackendTest, NeighbouringQuadsAtFractionalEdgesLeaveNoGap) {
    const Color32 white{255, 255, 255, 255};
    auto texture = TwoHalves(white, white);
    // Three parts of a sliced image meeting at x = 10.4 and x = 29.6.
    const float edges[] = {0.0f, 10.4f, 29.6f, 40.0f};
    std::vector<engine::DrawQuad> quads;
    for (int i = 0; i < 3; ++i) {
        // The width is taken from the neighbouring edges, so a quad ends where the next one
        // starts, up to float rounding.
        quads.push_back(engine::MakeQuad({edges[i], 0, edges[i + 1] - edges[i], kHeight}, texture));
    }
    backend_->Draw(List(quads), nullptr);
    for (int x = 0; x < kWidth; ++x)
        EXPECT_EQ(Pixel(x, 10), white) << "column " << x;
}

// A turned texture is filtered: the edges of its picture blend into what lies behind
// instead of the stair steps of nearest-pixel sampling (a spinning logo would shimmer).
TEST_F(SdlRenderBackendTest, ATurnedPictureHasSoftEdges) {
    // A white square inside a transparent border, as a sprite's artwork lies in its image.
    auto texture = engine::Texture::Create(kSide, kSide);
    ASSERT_TRUE(texture.Ok());
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // True for 4 to 11 on both axes, an 8 x 8 square with a border of 4 transparent
            // texels.
            const bool inside = x >= 4 && x < kSide - 4 && y >= 4 && y < kSide - 4;
            (*texture)->SetPixel(x, y, inside ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0});
        }
    }
    (*texture)->Apply();
    engine::DrawQuad quad = engine::MakeQuad({12, 2, 16, 16}, *texture);
    const engine::Vector2 centre{20, 10};
    const float c = std::cos(0.5f);
    const float s = std::sin(0.5f);
    // Turns the corners by 0.5 radians, about 29 degrees, around the quad's own centre (12 + 8, 2
    // + 8). The texture coordinates stay, so the picture turns along.
    for (auto& corner : quad.corners) {
        const engine::Vector2 d = corner - centre;
        corner = centre + engine::Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
    backend_->Draw(List({quad}), nullptr);
    int blended = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color32 p = Pixel(x, y);
            // Counts greys, clearly neither the black background nor the white square. Nearest
            // sampling could give none, as the texels are fully white or fully transparent.
            if (p.r > 20 && p.r < 235)
                ++blended;
        }
    }
    EXPECT_GT(blended, 10);
}

// A 2 × 3000 photo sized to fill the screen's width comes out millions of pixels tall; the
// software renderer copied such quads whole (gigabytes, a frozen screen). Only the part on
// the target may be drawn, and it must show exactly the texels the whole quad shows there.
TEST_F(SdlRenderBackendTest, HugeQuadsDrawOnlyTheirPartOnTheTarget) {
    constexpr int kColumns = 2;
    constexpr int kRows = 3000;
    auto made = engine::Texture::Create(kColumns, kRows);
    ASSERT_TRUE(made.Ok());
    const auto texture = *made;
    // Writes the texel's own position into its colour, so a wrong row or column is seen at once.
    // Row 1500 gives red 220 and green 5, since 5 * 256 + 220 = 1500; column 1 gives blue 255.
    auto texel = [](int column, int row) {
        return Color32{static_cast<std::uint8_t>(row & 255), static_cast<std::uint8_t>(row >> 8),
                       static_cast<std::uint8_t>(column * 255), 255};
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            texture->SetPixel(column, row, texel(column, row));
    }
    texture->Apply();

    struct Case {
        const char* name;
        double degrees;
        double centerX, centerY, width, height;
        bool mirrored;
    };
    // In the upright case a texel is 2000 x 2000 pixels, so the whole screen shows a tiny piece of
    // the texture. Off the target the quad starts at x = 3000, and the screen must stay black.
    const Case cases[] = {
        {"upright", 0, 1000, 1'001'234, 4000, 6'000'000, false},
        {"turned a quarter", 90, -1'500'321, 1000, 4000, 6'000'000, false},
        {"turned a little", 30, 35, 10, 60, 60'000, false},
        {"mirrored", 0, 10, -2'345'678, 60, 6'000'000, true},
        {"off the target", 0, 5000, 10, 4000, 6'000'000, false},
        // Zoomed until one texel is far larger than the target: whole texels are too much.
        {"turned and zoomed far in", 30, 1'000'020, 10, 4'000'000, 600'000'000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double angle = c.degrees * 3.14159265358979323846 / 180.0;
        // (ax, ay) is the unit vector along the quad's width and (ux, uy) the one along its
        // height, a quarter turn further.
        const double ax = std::cos(angle), ay = std::sin(angle);
        const double ux = -ay, uy = ax;
        // Steps back from the centre by half the width and half the height to the corner where s
        // and t are 0. It stays in double, because the expected texels are computed from it.
        const double x0 = c.centerX - (ax * c.width + ux * c.height) / 2;
        const double y0 = c.centerY - (ay * c.width + uy * c.height) / 2;
        auto corner = [&](double s, double t) {
            return engine::Vector2{static_cast<float>(x0 + ax * s + ux * t),
                                   static_cast<float>(y0 + ay * s + uy * t)};
        };
        engine::DrawQuad quad;
        quad.corners = {corner(0, 0), corner(c.width, 0), corner(c.width, c.height),
                        corner(0, c.height)};
        // Swaps u from side to side while the corners stay, so column 0 appears on the right.
        if (c.mirrored)
            quad.uvs = {engine::Vector2{1, 0}, {0, 0}, {0, 1}, {1, 1}};
        quad.texture = texture;
        backend_->Draw(List({quad}), nullptr);

        for (const auto& [x, y] : {std::pair{5, 5}, {20, 10}, {35, 15}}) {
            // Takes the pixel's centre relative to that corner; the next line projects it on both
            // axes, which undoes the turn.
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            const double s = px * ax + py * ay, t = px * ux + py * uy;
            Color32 expected = kBlack;
            // A centre outside the quad keeps the black background.
            if (s >= 0 && s < c.width && t >= 0 && t < c.height) {
                int column = static_cast<int>(s / c.width * kColumns);
                if (c.mirrored)
                    column = kColumns - 1 - column;
                // Upright at pixel (5, 5): s = 1005.5 of 4000 gives column 0, and t = 1,998,771.5
                // of 6,000,000 gives row 999, so red 231 and green 3 are expected.
                expected = texel(column, static_cast<int>(t / c.height * kRows));
            }
            // Compared exactly, with no tolerance: neighbouring rows differ by a single level of
            // red, so a slip of one row would hide in it.
            EXPECT_EQ(Pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace platform
