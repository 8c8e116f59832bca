/*
 * Sends presses, moves and releases through the event system and checks what is hit, in which
 * order, and which handlers hear of it. The first group looks at raycast results alone, using one
 * shared scene. The rest attach buttons, event triggers or touch shapes, and record calls in small
 * components so that the order and the data of the callbacks can be compared. UI elements and
 * world-space shapes compete for the same press, so several tests depend on depth and sibling
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TouchShape.h"
#include "engine/ui/UiQueries.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;
using ui_test::UiFixture;

// Turns hits into object names so that whole result lists can be compared at once, order included.
// A hit whose object no longer exists shows as "<gone>".
std::vector<std::string> Names(const std::vector<engine::RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits)
        names.push_back(h.gameObject ? h.gameObject->name() : "<gone>");
    return names;
}

// Falls back to a point off the screen when the object has no screen rect, so a press there hits
// none of the test's elements.
Vector2 CenterOnScreen(const GameObject& object) {
    const auto rect = engine::ScreenRect(object);
    return rect ? rect->Center() : Vector2{-1, -1};
}

// A canvas with overlapping elements, one of each thing raycasts must skip, and a mask.
class RaycastScene : public testing::Test {
  protected:
    // The order of creation is the draw order, and the tests rely on it: "b" comes after "a", and
    // "noTarget" and "hidden" lie over both. If either of those were not skipped, it would lead
    // the hits inside the panel.
    RaycastScene() {
        ui.AddImage("back", nullptr, {1080, 1920});
        GameObject* panel = ui.AddImage("panel", nullptr, {600, 600});
        ui.AddImage("a", panel, {200, 200}, {-50, 0});
        ui.AddImage("b", panel, {200, 200}, {50, 0});
        ui.AddImage("noTarget", panel, {600, 600})->GetComponent<engine::UiImage>()->raycastTarget =
            false;
        ui.AddImage("hidden", panel, {600, 600})->SetActive(false);
        GameObject* group = ui.AddImage("group", nullptr, {100, 100}, {-400, 0});
        group->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
        ui.AddImage("ghost", group, {100, 100});
        GameObject* window = ui.AddImage("window", nullptr, {100, 100}, {400, 0});
        window->AddComponent<engine::Mask>()->showMaskGraphic = false;
        ui.AddImage("clipped", window, {300, 100});
    }

    // Takes canvas units from the screen centre and gives pixels, the form RaycastAll expects.
    Vector2 At(float x, float y) { return ui.ScreenCenter() + Vector2{x, y} * ui.Scale(); }

    UiFixture ui;
};

// Each row picks a point where a different rule decides. Image "a" spans x from -150 to 50 and "b"
// from -50 to 150, so 0 hits both while -120 and 120 hit one each. At 400 the window is still hit
// although its graphic is hidden. At 520 the clipped child, which reaches to 550, is outside the
// window's edge at 450.
TEST_F(RaycastScene, HitsComeFrontToBack) {
    struct Case {
        Vector2 canvasPoint;  // from the screen centre, in canvas units
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {{0, 0}, {"b", "a", "panel", "back"}},
        {{-120, 0}, {"a", "panel", "back"}},
        {{120, 0}, {"b", "panel", "back"}},
        {{0, 250}, {"panel", "back"}},
        {{-400, 0}, {"back"}},  // the canvas group lets raycasts through
        {{400, 0}, {"clipped", "window", "back"}},
        {{520, 0}, {"back"}},  // the child reaches here but the mask clips it
        {{0, 900}, {"back"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(ui.events->RaycastAll(At(c.canvasPoint.x, c.canvasPoint.y))), c.expected)
            << "at " << c.canvasPoint;
    }
}

// The index counts within an object's own parent, so it does not compare across levels: sorting by
// it puts the panel ahead of its own child "a".
TEST_F(RaycastScene, HitsNameTheirSiblingIndexSoCallersCanSortByIt) {
    auto hits = ui.events->RaycastAll(At(0, 0));
    for (const auto& h : hits)
        EXPECT_EQ(h.siblingIndex, h.gameObject->transform().GetSiblingIndex())
            << h.gameObject->name();
    std::ranges::stable_sort(hits, std::greater<>{}, &engine::RaycastResult::siblingIndex);
    // "b" is child 1 of the panel; the panel is child 1 of the canvas, "a" child 0, and the
    // background child 0: equal indexes keep their order.
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"b", "panel", "a", "back"}));
}

TEST_F(RaycastScene, DepthFollowsDrawOrder) {
    const auto hits = ui.events->RaycastAll(At(0, 0));
    // Without two hits the loop below would compare nothing and pass.
    ASSERT_GE(hits.size(), 2u);
    // Depth must fall strictly from hit to hit, so two elements may not share one.
    for (std::size_t i = 1; i < hits.size(); ++i)
        EXPECT_GT(hits[i - 1].depth, hits[i].depth);
}

// Records the operations a button or trigger calls by name.
class Receiver : public engine::Component {
    ENGINE_COMPONENT(Receiver)

  public:
    // One entry per call, in call order, with the argument appended where there is one.
    std::vector<std::string> calls;
    // Copies of the pointer data, which stay valid after the event has been handled.
    std::vector<PointerEventData> data;

    void HandleStart() { calls.push_back("HandleStart"); }
    void OnHUDButton(int flags) { calls.push_back("OnHUDButton " + std::to_string(flags)); }
    void getScrollDirection(PointerEventData d) {
        calls.push_back("getScrollDirection");
        data.push_back(d);
    }

    // Listeners are bound by these strings, so a name used in AddPersistentListener must match one
    // here. The table is built on the first call, continues the one of Component, and is shared by
    // all receivers.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable(&Component::Methods())
                .Add("HandleStart", &Receiver::HandleStart)
                .Add("OnHUDButton", &Receiver::OnHUDButton)
                .Add("getScrollDirection", &Receiver::getScrollDirection);
        return table;
    }
};

// One row of the click table: the button's own switch, the switch of the canvas group on the same
// object, and where the pointer is let go.
struct ClickCase {
    std::string name;
    bool interactable;
    bool groupInteractable;
    bool releaseOnOther;
    bool expectClick;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonClicks : public testing::TestWithParam<ClickCase> {};

// Two elements lie 300 units apart and are 100 high, so a release on the second is clearly off the
// button.
TEST_P(ButtonClicks, ReachTheBoundOperationOnlyWhenPressAndReleaseAreOnAnInteractableButton) {
    const ClickCase& c = GetParam();
    UiFixture ui;
    auto* receiver = ui.harness.CreateObject("controller")->AddComponent<Receiver>();
    GameObject* start = ui.AddImage("HandleStart", nullptr, {200, 100}, {0, 0});
    GameObject* other = ui.AddImage("other", nullptr, {200, 100}, {0, -300});
    auto* button = start->AddComponent<engine::Button>();
    button->interactable = c.interactable;
    start->AddComponent<engine::CanvasGroup>()->interactable = c.groupInteractable;
    button->onClick.AddPersistentListener(receiver, "HandleStart");
    // The bound argument is an int inside std::any, matching the parameter of OnHUDButton. The log
    // then reads "OnHUDButton 4".
    button->onClick.AddPersistentListener(receiver, "OnHUDButton", std::any(4));
    int callbacks = 0;
    // A plain callback next to the ones bound by name: both kinds must follow the same click
    // rules.
    button->onClick.AddListener([&] { ++callbacks; });

    ui.Press(0, CenterOnScreen(*start));
    ui.Release(0, CenterOnScreen(c.releaseOnOther ? *other : *start));

    // Bound operations run in the order they were added.
    const std::vector<std::string> expected =
        c.expectClick ? std::vector<std::string>{"HandleStart", "OnHUDButton 4"}
                      : std::vector<std::string>{};
    EXPECT_EQ(receiver->calls, expected);
    EXPECT_EQ(callbacks, c.expectClick ? 1 : 0);
}

// The first row clicks. The other three each change one condition of it, and that alone must stop
// the click.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonClicks,
                         testing::Values(ClickCase{"Interactable", true, true, false, true},
                                         ClickCase{"NotInteractable", false, true, false, false},
                                         ClickCase{"InNonInteractableGroup", true, false, false,
                                                   false},
                                         ClickCase{"ReleasedElsewhere", true, true, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST(Button, ClickFromTheMouseReachesTheOperation) {
    UiFixture ui;
    auto* receiver = ui.harness.CreateObject("controller")->AddComponent<Receiver>();
    GameObject* start = ui.AddImage("HandleStart");
    start->AddComponent<engine::Button>()->onClick.AddPersistentListener(receiver, "HandleStart");
    // The mouse goes through the same press and release path as a finger, with its own pointer id.
    ui.Press(engine::Input::kMouseId, CenterOnScreen(*start));
    ui.Release(engine::Input::kMouseId, CenterOnScreen(*start));
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"HandleStart"});
}

TEST(Button, AnElementInFrontTakesThePress) {
    UiFixture ui;
    auto* receiver = ui.harness.CreateObject("controller")->AddComponent<Receiver>();
    GameObject* start = ui.AddImage("HandleStart");
    start->AddComponent<engine::Button>()->onClick.AddPersistentListener(receiver, "HandleStart");
    // Added later, so it is in front. It has no handler of its own, yet it takes the press and the
    // button behind hears nothing.
    ui.AddImage("cover", nullptr, {300, 300});
    ui.Tap(CenterOnScreen(*start));
    EXPECT_TRUE(receiver->calls.empty());
}

// On copying, a listener that targets a component inside the copied object is pointed at the
// copy's component, while one that targets another object keeps its target.
TEST(Button, CopiedButtonCallsTheCopiedReceiverAndKeepsOutsideTargets) {
    UiFixture ui;
    auto* outside = ui.harness.CreateObject("controller")->AddComponent<Receiver>();
    GameObject* original = ui.AddImage("item");
    auto* inside = original->AddComponent<Receiver>();
    auto* button = original->AddComponent<engine::Button>();
    button->onClick.AddPersistentListener(inside, "HandleStart");
    button->onClick.AddPersistentListener(outside, "HandleStart");

    GameObject* copy = engine::Instantiate(*original, &ui.canvas->transform());
    // A copy starts at the original's place. Moving it 400 units down keeps the two apart, so the
    // tap concerns the copy alone.
    copy->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -400});
    ui.Tap(CenterOnScreen(*copy));

    EXPECT_TRUE(inside->calls.empty());
    EXPECT_EQ(copy->GetComponent<Receiver>()->calls, std::vector<std::string>{"HandleStart"});
    // One call, made through the copy's listener. The original button was not tapped.
    EXPECT_EQ(outside->calls, std::vector<std::string>{"HandleStart"});
}

// Selection happens on the press and outlasts the release. Pressing a button that is not
// interactable clears it just as pressing empty space does.
TEST(EventSystem, PressSelectsAnInteractableButtonAndElsewhereClearsTheSelection) {
    UiFixture ui;
    GameObject* talk = ui.AddImage("TalkButton", nullptr, {200, 200}, {-300, 0});
    talk->AddComponent<engine::Button>();
    GameObject* locked = ui.AddImage("PlayButton", nullptr, {200, 200}, {300, 0});
    locked->AddComponent<engine::Button>()->interactable = false;

    ui.Press(0, CenterOnScreen(*talk));
    EXPECT_EQ(ui.events->currentSelectedGameObject(), talk);
    ui.Release(0, CenterOnScreen(*talk));
    EXPECT_EQ(ui.events->currentSelectedGameObject(), talk);
    ui.Tap(CenterOnScreen(*locked));
    EXPECT_EQ(ui.events->currentSelectedGameObject(), nullptr);
    // Selects the button again, so the tap in the empty corner has something to clear.
    ui.Tap(CenterOnScreen(*talk));
    ui.Tap({5, 5});
    EXPECT_EQ(ui.events->currentSelectedGameObject(), nullptr);
}

// Follows one pointer from press to release across an EventTrigger. The press goes to an operation
// bound by name, the other events to lambdas that log the type and the x position.
TEST(EventTrigger, BoundOperationsReceiveThePointerData) {
    UiFixture ui;
    auto* receiver = ui.harness.CreateObject("activity")->AddComponent<Receiver>();
    GameObject* prompt = ui.AddImage("bottomPromptText", nullptr, {600, 300});
    auto* trigger = prompt->AddComponent<engine::EventTrigger>();
    trigger->On(engine::EventTriggerType::PointerDown)
        .AddPersistentListener(receiver, "getScrollDirection");
    std::vector<std::string> seen;
    for (auto type : {engine::EventTriggerType::PointerUp, engine::EventTriggerType::BeginDrag,
                      engine::EventTriggerType::Drag, engine::EventTriggerType::EndDrag,
                      engine::EventTriggerType::PointerClick}) {
        // The type is captured by value since the loop variable changes, while the log is shared
        // by reference.
        trigger->On(type).AddListener([&seen, type](const PointerEventData& d) {
            seen.push_back(std::to_string(static_cast<int>(type)) + "@" +
                           std::to_string(static_cast<int>(d.position.x)));
        });
    }
    const Vector2 start = CenterOnScreen(*prompt);
    ui.Press(2, start);
    ui.MoveTo(2, start + Vector2{4, 0});  // under the drag threshold
    ui.MoveTo(2, start + Vector2{40, 0});
    ui.MoveTo(2, start + Vector2{60, 0});
    ui.Release(2, start + Vector2{60, 0});

    ASSERT_EQ(receiver->data.size(), 1u);
    EXPECT_EQ(receiver->data[0].pointerId, 2);
    // The press position must arrive exactly as sent, hence no tolerance.
    EXPECT_EQ(receiver->data[0].position, start);
    auto at = [&](engine::EventTriggerType type, float dx) {
        return std::to_string(static_cast<int>(type)) + "@" +
               std::to_string(static_cast<int>(start.x + dx));
    };
    using T = engine::EventTriggerType;
    // The 4-pixel move leaves no entry. The move to 40 crosses the threshold and gives BeginDrag
    // and Drag at the same position. On release the order is PointerUp, PointerClick, EndDrag: the
    // click still comes after a drag, because the pointer is let go over the element it pressed.
    EXPECT_EQ(seen, (std::vector<std::string>{at(T::BeginDrag, 40), at(T::Drag, 40),
                                              at(T::Drag, 60), at(T::PointerUp, 60),
                                              at(T::PointerClick, 60), at(T::EndDrag, 60)}));
}

// A world object's component that hears pointer events through its touch shape.
class Touchable : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IDragHandler {
    ENGINE_COMPONENT(Touchable)

  public:
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    // Logs the x step of this move, cut to a whole number, which lets tests tell a step from the
    // total distance.
    void OnDrag(const PointerEventData& d) override {
        events.push_back("drag " + std::to_string(static_cast<int>(d.delta.x)));
    }
};

// One row: which collider is used, how far away it stands, and whether an element covers the
// screen.
struct ShapeCase {
    std::string name;
    bool box3d;
    float z;
    bool coveredByElement;
    bool expectPress;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchShapes : public testing::TestWithParam<ShapeCase> {};

// World shapes and UI elements are ordered by distance from the camera. The canvas plane is at z
// 90, so a shape at 50 wins over the full-screen cover and one at 95 loses.
TEST_P(TouchShapes, PressesReachTheComponentUnlessAnElementIsInFront) {
    const ShapeCase& c = GetParam();
    UiFixture ui;
    GameObject* object = ui.harness.CreateObject("playSticker");
    object->transform().SetPosition({2.0f, -3.0f, c.z});
    if (c.box3d) {
        object->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    } else {
        object->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    }
    auto* touchable = object->AddComponent<Touchable>();
    if (c.coveredByElement)
        ui.AddImage("cover", nullptr, {1080, 1920});

    const auto rect = engine::ScreenRect(*object);
    ASSERT_TRUE(rect.has_value());
    // The shape's screen rect has to be centred where the camera shows the object, or the press
    // below would miss it for the wrong reason.
    const engine::Vector3 expected = ui.camera->WorldToScreenPoint({2.0f, -3.0f, c.z});
    EXPECT_NEAR(rect->Center().x, expected.x, 1e-2f);
    EXPECT_NEAR(rect->Center().y, expected.y, 1e-2f);

    ui.Press(0, rect->Center());
    ui.Release(0, rect->Center());
    const std::vector<std::string> want =
        c.expectPress ? std::vector<std::string>{"down", "up"} : std::vector<std::string>{};
    EXPECT_EQ(touchable->events, want);
}

// OnTheCanvasPlane settles the tie: at equal distance the element gets the press.
INSTANTIATE_TEST_SUITE_P(Shapes, TouchShapes,
                         testing::Values(ShapeCase{"Box2D", false, 50, false, true},
                                         ShapeCase{"Box3D", true, 50, false, true},
                                         ShapeCase{"InFrontOfTheCanvas", false, 50, true, true},
                                         ShapeCase{"BehindTheCanvas", false, 95, true, false},
                                         ShapeCase{"OnTheCanvasPlane", false, 90, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST(TouchShape, PressAwayFromTheShapeMissesAndADisabledShapeIsNotTouchable) {
    UiFixture ui;
    GameObject* object = ui.harness.CreateObject("playSticker");
    object->transform().SetPosition({0, 0, 50});
    auto* shape = object->AddComponent<engine::BoxCollider2D>();
    auto* touchable = object->AddComponent<Touchable>();
    const Vector2 center = ui.ScreenCenter();
    // Half of a one-unit box in pixels: 1920 / 10 = 192 per unit, so 96. The taps land 2 pixels
    // outside and 2 inside that edge.
    const float halfShape = 0.5f * 1920 / 10.0f;
    ui.Tap(center + Vector2{halfShape + 2, 0});
    EXPECT_TRUE(touchable->events.empty());
    shape->SetEnabled(false);
    ui.Tap(center);
    EXPECT_TRUE(touchable->events.empty());
    // Enabling it again shows that the silence came from the disabled shape and not from the tap
    // position.
    shape->SetEnabled(true);
    ui.Tap(center + Vector2{halfShape - 2, 0});
    EXPECT_EQ(touchable->events, (std::vector<std::string>{"down", "up"}));
}

TEST(TouchShape, DragOnAShapeReportsMovesAfterTheThreshold) {
    UiFixture ui;
    GameObject* object = ui.harness.CreateObject("pad");
    object->transform().SetPosition({0, 0, 50});
    // Four units are 384 pixels to each side of the centre, so the whole drag stays on the shape.
    object->AddComponent<engine::BoxCollider2D>()->size = {4, 4};
    auto* touchable = object->AddComponent<Touchable>();
    const Vector2 c = ui.ScreenCenter();
    ui.Press(0, c);
    ui.MoveTo(0, c + Vector2{5, 0});
    ui.MoveTo(0, c + Vector2{30, 0});
    ui.MoveTo(0, c + Vector2{37, 0});
    ui.Release(0, c + Vector2{37, 0});
    // The 5-pixel move is under the threshold and is not reported. The next delta counts from
    // there and not from the press: 30 - 5 = 25, then 37 - 30 = 7.
    EXPECT_EQ(touchable->events, (std::vector<std::string>{"down", "drag 25", "drag 7", "up"}));
}

// A touch shape over the whole view that counts the rays cast at it.
class CountingShape : public engine::TouchShape {
    ENGINE_COMPONENT(CountingShape)

  public:
    // Mutable because Raycast is const and still has to count.
    mutable int raycasts = 0;
    // Reports a hit at distance 50 whatever the ray is, so the count depends on how often the
    // event system asks and not on where the pointer is.
    std::optional<float> Raycast(engine::Vector3, engine::Vector3) const override {
        ++raycasts;
        return 50.0f;
    }
    // No corners are needed, as the test presses at the screen centre and does not ask where this
    // shape is.
    std::vector<engine::Vector3> WorldCorners() const override { return {}; }
};

// The count rises by one for the press, the move and the release, and stays put through the still
// frames between them. A cast per frame would show up as about 30 extra.
TEST(EventSystem, ATouchIsRaycastWhenItBeginsMovesOrEndsButNotWhileItIsStill) {
    UiFixture ui;
    GameObject* object = ui.harness.CreateObject("pad");
    auto* shape = object->AddComponent<CountingShape>();
    auto* touchable = object->AddComponent<Touchable>();
    const Vector2 c = ui.ScreenCenter();

    ui.Press(0, c);
    EXPECT_EQ(shape->raycasts, 1);
    ui.harness.Step(30);  // held still
    EXPECT_EQ(shape->raycasts, 1);
    ui.MoveTo(0, c + Vector2{30, 0});
    EXPECT_EQ(shape->raycasts, 2);
    ui.harness.Step(30);
    EXPECT_EQ(shape->raycasts, 2);
    ui.Release(0, c + Vector2{30, 0});
    EXPECT_EQ(shape->raycasts, 3);
    EXPECT_EQ(touchable->events, (std::vector<std::string>{"down", "drag 30", "up"}))
        << "the still frames' kept hit changes nothing the handlers hear";
}

TEST(EventSystem, AHandlerThatDestroysItsObjectIsSafe) {
    UiFixture ui;
    GameObject* item = ui.AddImage("item");
    auto* button = item->AddComponent<engine::Button>();
    // The object goes away in the middle of its own click, while the event system is still
    // handling the release.
    button->onClick.AddListener([&] { ui.harness.engine().DestroyImmediate(item); });
    ui.Tap(CenterOnScreen(*item));
    EXPECT_EQ(engine::GameObject::Find("item"), nullptr);
    // Taps where the item used to be. A pointer to it kept from the first tap would be used here.
    ui.Tap(ui.ScreenCenter());
}

}  // namespace
