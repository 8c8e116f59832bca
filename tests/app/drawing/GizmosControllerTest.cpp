/*
 * Drags an object that has a collider with a simulated finger and checks where the camera then
 * sees it. Press, moves and release go through the UI fixture's input, so the object is picked by
 * the finger's screen position; its world position is projected back to screen pixels for
 * comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/drawing/GizmosController.h"
#include "engine/ui/BoxCollider.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Grabbed away from its centre and dragged, the object keeps the grab point under the finger
// and its depth from the camera.
TEST(GizmosController, DragKeepsTheGrabPointUnderTheFingerAtTheObjectsDepth) {
    struct Case {
        Vector3 start;
        Vector2 grabOffset;  // screen pixels from the object's centre
        std::vector<Vector2> path;
    };
    const std::vector<Case> cases = {
        {{1, 2, 50}, {40, -30}, {{800, 1300}, {900, 1000}, {950, 900}}},
        {{-2, -1, 20}, {-60, 70}, {{200, 800}, {100, 300}}},
        {{0, 0, 90}, {0, 0}, {{600, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "object at " << c.start.x << ", " << c.start.y);
        ui_test::UiFixture ui;
        engine::GameObject* object = ui.harness.CreateObject("gizmo");
        object->transform().SetPosition(c.start);
        object->AddComponent<engine::BoxCollider>();
        object->AddComponent<app::GizmosController>();
        const Vector3 screen = ui.camera->WorldToScreenPoint(c.start);
        // The press has to land on the collider as seen on screen for the drag to begin, so the
        // offsets stay small; the test below covers a press that misses.
        const Vector2 grab = Vector2{screen.x, screen.y} + c.grabOffset;
        ui.Press(0, grab);
        for (Vector2 p : c.path) {
            ui.MoveTo(0, p);
            // Checked after each move, so a drift that a later move would cancel still shows.
            const Vector3 now = ui.camera->WorldToScreenPoint(object->transform().position());
            EXPECT_NEAR(now.x + c.grabOffset.x, p.x, 1e-2f);
            EXPECT_NEAR(now.y + c.grabOffset.y, p.y, 1e-2f);
            EXPECT_NEAR(now.z, screen.z, 1e-4f);
        }
        const Vector3 dropped = object->transform().position();
        ui.Release(0, c.path.back());
        // Letting go at the last point must not shift the object at all, hence the exact
        // comparison.
        EXPECT_EQ(object->transform().position(), dropped);
    }
}

TEST(GizmosController, PressBesideTheObjectMovesNothing) {
    ui_test::UiFixture ui;
    engine::GameObject* object = ui.harness.CreateObject("gizmo");
    object->transform().SetPosition({1, 1, 40});
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<app::GizmosController>();
    ui.Press(0, {100, 100});
    ui.MoveTo(0, {300, 400});
    ui.Release(0, {300, 400});
    EXPECT_EQ(object->transform().position(), (Vector3{1, 1, 40}));
}

}  // namespace
