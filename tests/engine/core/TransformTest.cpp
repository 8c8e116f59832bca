/*
 * Checks how a transform's local and world values relate through its ancestors, and what changing
 * the parent does to placement, sibling order and active state. The changes are read back straight
 * after each call, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {

TEST(TransformTest, WorldValuesComposeThroughAncestors) {
    testing_support::EngineHarness h;
    Transform& parent = h.CreateObject("p")->transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    Transform& child = GameObject::Create("c", &parent)->transform();
    child.SetLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees about z to (0, 2, 0), then
    // moved by the parent's position to (10, 2, 0).
    EXPECT_EQ(child.position(), Vector3(10, 2, 0));
    EXPECT_EQ(child.lossyScale(), Vector3(2, 2, 1));
    EXPECT_EQ(child.InverseTransformPoint(child.position()), Vector3::Zero());
    // Sets a world position, which has to be taken back through the parent's scale and rotation to
    // be stored.
    child.SetPosition({0, 0, 5});
    EXPECT_EQ(child.position(), Vector3(0, 0, 5));
}

TEST(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    testing_support::EngineHarness h;
    Transform& a = h.CreateObject("a")->transform();
    a.SetLocalPosition({5, 5, 0});
    Transform& b = h.CreateObject("b")->transform();
    b.SetLocalPosition({1, 1, 0});
    Transform& c = h.CreateObject("c")->transform();
    c.SetLocalPosition({1, 1, 0});

    // Keeping the world place changes the local one: 1 - 5 = -4. With false below, the local value
    // stays and the world one becomes 5 + 1 = 6.
    b.SetParent(&a, true);
    EXPECT_EQ(b.position(), Vector3(1, 1, 0));
    EXPECT_EQ(b.localPosition(), Vector3(-4, -4, 0));
    c.SetParent(&a, false);
    EXPECT_EQ(c.localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(c.position(), Vector3(6, 6, 0));
    EXPECT_EQ(a.childCount(), 2);
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    c.SetAsFirstSibling();
    EXPECT_EQ(a.GetChild(0), &c);
    // Without the second argument the world place is kept, so the object stays at (1, 1, 0)
    // instead of jumping to its local (-4, -4, 0).
    b.SetParent(nullptr);
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_EQ(b.position(), Vector3(1, 1, 0));
}

TEST(TransformTest, RefusesCyclesAndFindsPaths) {
    testing_support::EngineHarness h;
    Transform& a = h.CreateObject("a")->transform();
    Transform& b = GameObject::Create("b", &a)->transform();
    Transform& c = GameObject::Create("c", &b)->transform();
    // Would make the object its own ancestor, and a walk up to the root would never end. The call
    // is refused and the old parent, here none, remains.
    a.SetParent(&c);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "descendant"));
    EXPECT_EQ(a.Find("b/c"), &c);
    EXPECT_EQ(a.Find("b/x"), nullptr);
    EXPECT_EQ(c.root(), &a);
}

TEST(TransformTest, MovingUnderAnInactiveParentDisablesComponents) {
    testing_support::EngineHarness h;
    struct Counter : Component {
        ENGINE_COMPONENT(Counter)
      public:
        int disables = 0;

      protected:
        void OnDisable() override { ++disables; }
    };
    GameObject* hidden = h.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* o = h.CreateObject("o");
    auto* counter = o->AddComponent<Counter>();
    o->transform().SetParent(&hidden->transform());
    // Moving the object is enough: nothing was switched on the object itself, and no frame was
    // needed.
    EXPECT_EQ(counter->disables, 1);
    EXPECT_FALSE(counter->isActiveAndEnabled());
}

}  // namespace
