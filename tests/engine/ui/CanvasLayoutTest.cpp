/*
 * Checks where UI elements end up on screen and which quads a camera gets for them. The tests
 * build a canvas through UiFixture, change rects, groups, masks or layout, and then read either
 * ScreenRect or the corners, tint and clip of the drawn quads. Expected values are worked out in
 * canvas units and multiplied by the canvas scale, so the same layout can be checked on different
 * screen sizes. The last test drives a CanvasScaler by itself, without a canvas.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiQueries.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using ui_test::CenterOf;
using ui_test::UiFixture;

// In pixels for screen positions. It absorbs float rounding from the world-to-screen conversion,
// not layout differences.
constexpr float kTolerance = 1e-2f;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

struct ScreenSize {
    int width;
    int height;
};

// Both test bodies run once for each screen size listed in the instantiation below.
class CanvasOnScreen : public testing::TestWithParam<ScreenSize> {};

// The main camera shows 10 world units over the screen height, centred on the origin.
TEST_P(CanvasOnScreen, ElementAtAWorldPointLandsWhereTheCameraShowsIt) {
    const ScreenSize s = GetParam();
    UiFixture ui(s.width, s.height);
    engine::GameObject* element = ui.AddImage("drop");
    // The position is set in world space, so the canvas scale must not shift it. Its z of 90 is
    // the canvas plane.
    element->transform().SetPosition({0.1f, 0.6f, 90.0f});

    const engine::DrawList list = ui.Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    // On 1080 x 1920 this is 192 pixels per world unit, so the element lands at 540 + 19.2 = 559.2
    // across and 960 + 115.2 = 1075.2 up.
    const float pixelsPerUnit = s.height / 10.0f;
    ExpectNear(CenterOf(list.quads[0]),
               {s.width * 0.5f + 0.1f * pixelsPerUnit, s.height * 0.5f + 0.6f * pixelsPerUnit});
    // The same point through the camera's own projection, so that drawing and WorldToScreenPoint
    // cannot drift apart. The returned z is the distance from the camera, here 90.
    const Vector3 viaCamera = ui.camera->WorldToScreenPoint({0.1f, 0.6f, 90.0f});
    ExpectNear(CenterOf(list.quads[0]), {viaCamera.x, viaCamera.y});
    EXPECT_NEAR(viaCamera.z, 90.0f, kTolerance);
    // 100 canvas units wide on a canvas that spans the reference width.
    const float width = list.quads[0].corners[1].x - list.quads[0].corners[0].x;
    // On the 720-pixel screen the scale is 720 / 1080, so 100 units become about 66.7 pixels.
    EXPECT_NEAR(width, 100.0f * s.width / 1080.0f, kTolerance);
}

TEST_P(CanvasOnScreen, RootCanvasCoversTheScreenOnThePlane) {
    const ScreenSize s = GetParam();
    UiFixture ui(s.width, s.height);
    // Layout is brought up to date by hand because nothing is drawn in this test.
    ui.canvas->UpdateLayout();
    const auto rect = engine::ScreenRect(ui.canvas->gameObject());
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(rect->x, 0.0f, kTolerance);
    EXPECT_NEAR(rect->y, 0.0f, kTolerance);
    EXPECT_NEAR(rect->width, static_cast<float>(s.width), kTolerance);
    EXPECT_NEAR(rect->height, static_cast<float>(s.height), kTolerance);
    EXPECT_NEAR(ui.canvas->transform().position().z, 90.0f, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasOnScreen,
                         testing::Values(ScreenSize{1080, 1920}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // suffixes, hence "1080x1920" with a plain x.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Anchors, pivot and anchored position against where the element's screen rect ends up,
// on a 720 x 1280 screen (two thirds of the reference).
struct AnchorCase {
    std::string name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector2 anchoredPosition;
    Rect expectedCanvasUnits;  // in reference units from the screen's lower-left corner
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

class Anchoring : public testing::TestWithParam<AnchorCase> {};

// Applies one row's anchors, pivot, size and position, then compares the screen rect with the
// expected canvas rect times 2/3.
TEST_P(Anchoring, PlacesTheRectInTheParent) {
    const AnchorCase& c = GetParam();
    UiFixture ui(720, 1280);
    engine::GameObject* element = ui.AddImage("element");
    auto* rect = element->GetComponent<engine::RectTransform>();
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);

    // No draw or UpdateLayout comes first, so ScreenRect has to reflect the four values just set.
    const auto screen = engine::ScreenRect(*element);
    ASSERT_TRUE(screen.has_value());
    const float k = 720.0f / 1080.0f;
    EXPECT_NEAR(screen->x, c.expectedCanvasUnits.x * k, kTolerance);
    EXPECT_NEAR(screen->y, c.expectedCanvasUnits.y * k, kTolerance);
    EXPECT_NEAR(screen->width, c.expectedCanvasUnits.width * k, kTolerance);
    EXPECT_NEAR(screen->height, c.expectedCanvasUnits.height * k, kTolerance);
}

// The size delta is added to the span between the anchors. StretchedWithInset spans the whole
// canvas, so its width is 1080 - 20 = 1060, and the centred pivot splits the missing 20 into 10 on
// each side. With equal anchors the span is zero and the delta is the size: CentredPivot has its
// pivot at (540, 990), and taking off half of 200 x 100 gives the corner (440, 940).
INSTANTIATE_TEST_SUITE_P(
    Rects, Anchoring,
    testing::Values(
        AnchorCase{"LowerLeft", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        AnchorCase{"UpperRight",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {100, 50},
                   {-10, -20},
                   {1080 - 110, 1920 - 70, 100, 50}},
        AnchorCase{"CentredPivot",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {200, 100},
                   {0, 30},
                   {440, 940, 200, 100}},
        AnchorCase{"StretchedWithInset",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {-20, -40},
                   {0, 0},
                   {10, 20, 1060, 1880}},
        AnchorCase{"BottomStrip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {0, 0}, {0, 0, 1080, 300}}),
    [](const auto& info) { return info.param.name; });

TEST(RectTransform, ChangingTheAnchoredPositionMovesTheDrawnElement) {
    UiFixture ui;
    engine::GameObject* element = ui.AddImage("strip");
    auto* rect = element->GetComponent<engine::RectTransform>();
    // Using at() makes a missing quad throw and fail the test, where plain indexing would read
    // past the end.
    const Vector2 before = CenterOf(ui.Draw().quads.at(0));
    rect->SetAnchoredPosition({-800, 40});
    const Vector2 after = CenterOf(ui.Draw().quads.at(0));
    // A difference of two drawn centres drops the starting position, leaving just the move in
    // canvas units times the scale.
    ExpectNear(after - before, Vector2{-800, 40} * ui.Scale());
    ExpectNear(rect->anchoredPosition(), {-800, 40});
}

// Covers the opposite direction to the test above: a write to the transform must show up in the
// rect's anchored position.
TEST(RectTransform, MovingTheTransformBecomesTheAnchoredPosition) {
    UiFixture ui;
    engine::GameObject* element = ui.AddImage("sticker");
    auto* rect = element->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({100, 100});
    // Local position is in canvas units, so the offset adds directly: 100 + 25 = 125 and 100 - 5 =
    // 95.
    element->transform().SetLocalPosition(element->transform().localPosition() +
                                          Vector3{25, -5, 0});
    ExpectNear(rect->anchoredPosition(), {125, 95});
}

TEST(RectTransform, KeepsItsAnchoredPositionWhenTheScreenChanges) {
    UiFixture ui;
    engine::GameObject* element = ui.AddImage("corner");
    auto* rect = element->GetComponent<engine::RectTransform>();
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-10, -10});
    (void)engine::ScreenRect(*element);
    // The ScreenRect call just before settles the layout for the first screen, so a result kept
    // from then would show up as a wrong corner here.
    ui.SetScreen(720, 1280);
    const auto screen = engine::ScreenRect(*element);
    ASSERT_TRUE(screen.has_value());
    const float k = 720.0f / 1080.0f;
    // The pivot is the upper-right corner, so the rect's maximum sits 10 units inside the screen
    // corner, about 6.7 pixels at this scale: (713.3, 1273.3).
    ExpectNear(screen->Max(), {720 - 10 * k, 1280 - 10 * k});
    ExpectNear(rect->anchoredPosition(), {-10, -10});
}

TEST(RectTransform, ChildFollowsItsParentsRect) {
    UiFixture ui;
    engine::GameObject* panel = ui.AddImage("panel", nullptr, {400, 200}, {100, 0});
    engine::GameObject* child = ui.AddImage("child", panel, {20, 20});
    auto* rect = child->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({0, 0});
    const auto before = engine::ScreenRect(*child);
    // The child is pinned to the panel's lower-left corner, so it must move when just the panel's
    // size changes. The height stays 200, which is why y must not move.
    panel->GetComponent<engine::RectTransform>()->SetSizeDelta({600, 200});
    const auto after = engine::ScreenRect(*child);
    ASSERT_TRUE(before && after);
    // The panel grew 100 units to each side around its centred pivot.
    EXPECT_NEAR(after->x - before->x, -100.0f * ui.Scale(), kTolerance);
    EXPECT_NEAR(after->y, before->y, kTolerance);
}

TEST(CanvasGroup, AlphaOfNestedGroupsMultipliesTheColour) {
    UiFixture ui;
    engine::GameObject* outer = ui.AddImage("outer");
    engine::GameObject* inner = ui.AddImage("inner", outer);
    outer->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    inner->AddComponent<engine::CanvasGroup>()->alpha = 0.4f;
    inner->GetComponent<engine::UiImage>()->color = engine::Color{1, 0, 0, 0.5f};
    const engine::DrawList list = ui.Draw();
    // A parent is drawn before its children, so quad 0 is the outer image and quad 1 the inner
    // one.
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_NEAR(list.quads[0].tint.a, 0.5f, 1e-6f);
    EXPECT_NEAR(list.quads[1].tint.a, 0.5f * 0.4f * 0.5f, 1e-6f);
    EXPECT_EQ(list.quads[1].tint.r, 1.0f);
}

TEST(Mask, ChildQuadsCarryTheMaskRectAndTheMaskItselfDoesNot) {
    UiFixture ui;
    engine::GameObject* window = ui.AddImage("window", nullptr, {300, 200});
    window->AddComponent<engine::Mask>();
    // Far wider than the 300-unit window. The quad keeps its geometry and carries the window's
    // rect as its clip.
    ui.AddImage("inside", window, {1000, 50});
    const engine::DrawList list = ui.Draw();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_FALSE(list.quads[0].clip.has_value());
    ASSERT_TRUE(list.quads[1].clip.has_value());
    const auto windowRect = engine::ScreenRect(*window);
    ASSERT_TRUE(windowRect.has_value());
    EXPECT_NEAR(list.quads[1].clip->width, windowRect->width, kTolerance);
    EXPECT_NEAR(list.quads[1].clip->x, windowRect->x, kTolerance);
}

// Hiding the mask's graphic removes its quad but must not remove the child's, which leaves one.
TEST(Mask, HiddenMaskGraphicIsNotDrawn) {
    UiFixture ui;
    engine::GameObject* window = ui.AddImage("window");
    window->AddComponent<engine::Mask>()->showMaskGraphic = false;
    ui.AddImage("inside", window);
    EXPECT_EQ(ui.Draw().quads.size(), 1u);
}

// Four siblings are added and two are skipped, one for an inactive object and one for a disabled
// component. The colours tell the remaining two apart and prove their order.
TEST(Canvas, InactiveAndDisabledElementsAreNotDrawnAndLaterSiblingsComeLast) {
    UiFixture ui;
    ui.AddImage("a")->GetComponent<engine::UiImage>()->color = engine::Color::Red();
    ui.AddImage("hidden")->SetActive(false);
    ui.AddImage("off")->GetComponent<engine::UiImage>()->SetEnabled(false);
    ui.AddImage("b")->GetComponent<engine::UiImage>()->color = engine::Color::Blue();
    const engine::DrawList list = ui.Draw();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_EQ(list.quads[0].tint, engine::Color::Red());
    EXPECT_EQ(list.quads[1].tint, engine::Color::Blue());
}

// A canvas belongs to one camera's draw list. The second camera gets nothing, and its presence
// must not take the canvas from the first.
TEST(Canvas, ACameraThatIsNotTheCanvasCameraDrawsNothingOfIt) {
    UiFixture ui;
    ui.AddImage("a");
    engine::GameObject* other = ui.harness.CreateObject("Other Camera");
    auto* camera = other->AddComponent<engine::Camera>();
    EXPECT_EQ(camera->BuildDrawList().quads.size(), 0u);
    EXPECT_EQ(ui.Draw().quads.size(), 1u);
}

TEST(HorizontalLayoutGroup, HidingAChildReflowsTheRow) {
    UiFixture ui;
    engine::GameObject* options = ui.AddImage("options", nullptr, {1000, 200});
    auto* layout = options->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    engine::GameObject* first = ui.AddImage("first", options, {200, 100});
    engine::GameObject* last = ui.AddImage("last", options, {100, 100});
    // The options image is quad 0, "first" is quad 1 and "last" is quad 2. The row is 320 wide and
    // starts at -160, so the centre of "last" lies at 110.
    ui.canvas->UpdateLayout();
    // Row of 200 + 20 + 100 centred on the options' centre.
    ExpectNear(CenterOf(ui.Draw().quads.at(2)) - ui.ScreenCenter(),
               Vector2{-160 + 200 + 20 + 50, 0} * ui.Scale());
    first->SetActive(false);
    // With "first" gone its width and the spacing go too, so "last" sits alone at the centre, and
    // its quad index drops from 2 to 1.
    ui.canvas->UpdateLayout();
    ExpectNear(CenterOf(ui.Draw().quads.at(1)) - ui.ScreenCenter(), {0, 0});
    EXPECT_TRUE(last->activeSelf());
}

TEST(CanvasScaler, ScaleForScreens) {
    // Reference resolution is left at its default, which the expected values take to be 1080 x
    // 1920.
    engine::CanvasScaler scaler;
    struct Case {
        float match;
        Vector2 screen;
        float expected;
    };
    // Match 0 follows the width, 1 the height. The last row tells how values between them blend:
    // the scales are 2 for the width and 0.5 for the height, and the result must be 1, their
    // geometric mean. A plain average would give 1.25.
    for (const Case& c : {Case{0, {720, 1280}, 720.0f / 1080}, Case{1, {720, 1600}, 1600.0f / 1920},
                          Case{0, {2160, 1920}, 2.0f}, Case{1, {2160, 1920}, 1.0f},
                          Case{0.5f, {2160, 960}, 1.0f}}) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-5f)
            << "match " << c.match << " screen " << c.screen;
    }
    // Expand keeps the whole reference layout on screen: the smaller of the two scales.
    scaler.screenMatchMode = engine::ScreenMatchMode::Expand;
    // At 1200 x 1600 the width scale is about 1.11 and the height scale about 0.83, so the height
    // wins. At 1080 x 2400 it is the width, 1 against 1.25.
    for (const Case& c :
         {Case{0, {1200, 1600}, 1600.0f / 1920}, Case{0, {1080, 2400}, 1.0f},
          Case{0, {1920, 1080}, 1080.0f / 1920}, Case{0, {720, 1280}, 720.0f / 1080}}) {
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-5f) << "expand, screen " << c.screen;
    }
    // In this mode the screen size has no influence and the factor comes back unchanged.
    scaler.uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1.5f;
    EXPECT_EQ(scaler.ScaleFor({720, 1280}), 1.5f);
}

}  // namespace
