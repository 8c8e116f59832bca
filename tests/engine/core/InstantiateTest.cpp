/*
 * Tests how Instantiate copies a tree of objects: plain fields are carried over, references into
 * the tree point at the copies, and references out of it stay as they were. It also checks where a
 * copy is placed relative to a parent. Linker supplies a reference of each kind, plus a counter
 * that shows when Awake ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {

class Linker : public Component {
    ENGINE_COMPONENT(Linker)

  public:
    Handle<GameObject> inside;
    Handle<Transform> outside;
    std::vector<Handle<Linker>> peers;
    int value = 0;
    int awakes = 0;

    // Presents the handles so that they can be remapped in a copy. A new handle field has to be
    // added here too.
    void VisitReferences(ReferenceVisitor& visit) override {
        visit(inside);
        visit(outside);
        visit(peers);
    }

  protected:
    // The counter is an ordinary field, so a copy starts from its source's count.
    void Awake() override { ++awakes; }
};

TEST(InstantiateTest, CopiesTheTreeAndRemapsInnerReferencesOnly) {
    testing_support::EngineHarness h;
    GameObject* elsewhere = h.CreateObject("elsewhere");
    auto original = GameObject::CreateTemplate("sticker");
    original->transform().SetLocalPosition({1, 2, 3});
    auto* link = original->AddComponent<Linker>();
    EXPECT_EQ(link->awakes, 0) << "a template goes through no life-cycle step";
    // Build the template's subtree through a scene object, then copy it into the template.
    GameObject* staging = h.CreateObject("staging");
    // Created under a scene object, so this child belongs to the tree that gets copied.
    GameObject* inner = GameObject::Create("inner", &staging->transform());
    auto* innerLink = inner->AddComponent<Linker>();
    auto* rootLink = staging->AddComponent<Linker>();
    rootLink->inside = inner;
    rootLink->outside = &elsewhere->transform();
    // One peer in a child and one that is the component itself, so remapping has to cover both.
    rootLink->peers = {innerLink, rootLink};
    rootLink->value = 42;

    GameObject* copy = Instantiate(*staging);
    ASSERT_NE(copy, nullptr);
    auto* copyLink = copy->GetComponent<Linker>();
    GameObject* copyInner = &copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(copy->name(), "staging");
    EXPECT_EQ(copyLink->value, 42);
    EXPECT_EQ(copyLink->inside.Get(), copyInner);
    EXPECT_EQ(copyLink->outside.Get(), &elsewhere->transform());
    EXPECT_EQ(copyLink->peers[0].Get(), copyInner->GetComponent<Linker>());
    EXPECT_EQ(copyLink->peers[1].Get(), copyLink);
    // The scene source had already woken once, so 1 is copied and the copy's own Awake makes 2.
    // The template below never woke, so its copy has 1.
    EXPECT_EQ(copyLink->awakes, 2) << "the copied count plus its own Awake";

    GameObject* fromTemplate = Instantiate(*original, &elsewhere->transform());
    EXPECT_EQ(fromTemplate->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(fromTemplate->GetComponent<Linker>()->awakes, 1);
    EXPECT_EQ(link->awakes, 0);
}

TEST(InstantiateTest, KeepsWorldPlacementWhenAsked) {
    testing_support::EngineHarness h;
    GameObject* source = h.CreateObject("source");
    source->transform().SetLocalPosition({0.1f, 0.6f, 90});
    GameObject* parent = h.CreateObject("parent");
    parent->transform().SetLocalPosition({5, 5, 0});
    // The parent sits at (5, 5, 0), so keeping the world position needs a local one of about
    // (-4.9, -4.4, 90). KeepLocal copies the local numbers unchanged instead.
    GameObject* keepWorld = Instantiate(*source, &parent->transform(), Placement::KeepWorld);
    EXPECT_EQ(keepWorld->transform().position(), Vector3(0.1f, 0.6f, 90));
    GameObject* keepLocal = Instantiate(*source, &parent->transform(), Placement::KeepLocal);
    EXPECT_EQ(keepLocal->transform().localPosition(), Vector3(0.1f, 0.6f, 90));
    GameObject* placed = Instantiate(*source, Vector3(1, 1, 1), Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(placed->transform().position(), Vector3(1, 1, 1));
    // Giving a position and rotation without a parent puts the copy at the root.
    EXPECT_EQ(placed->transform().parent(), nullptr);
}

}  // namespace
