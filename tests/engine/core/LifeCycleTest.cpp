/*
 * Drives an engine through a harness frame by frame and compares the life-cycle calls it makes
 * with exact expected sequences. Recorder components write to a journal that the test passes in by
 * pointer, so two of them on one object show the order between components as well as within one.
 * The usual path is to create objects, step past the first frame, clear the journal, make one
 * change and step again, which leaves just the calls that the change caused. Handles stand in for
 * raw pointers wherever an object is expected to vanish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {

// Records every life-cycle call into a shared journal.
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)

  public:
    // A recorder without a journal stays silent, which suits the finder tests, where only the
    // component's type matters. The label tells two recorders on one object apart.
    explicit Recorder(std::vector<std::string>* journal = nullptr, std::string label = "r")
        : journal_(journal), label_(std::move(label)) {}

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what) {
        // Life-cycle calls arrive whether or not a journal was given, so the null case is handled
        // here once. Label "a" and "Update" give the entry "a.Update".
        if (journal_)
            journal_->push_back(label_ + "." + what);
    }
    // Borrowed, not owned. Locals are destroyed in reverse order, so a test has to declare its
    // journal before the harness.
    std::vector<std::string>* journal_;
    std::string label_;
};

using Journal = std::vector<std::string>;

TEST(LifeCycleTest, RunsCreatedEnabledFirstFrameEveryFrameInOrder) {
    Journal j;  // outlives the engine, whose teardown still reports
    testing_support::EngineHarness h;
    GameObject* o = h.CreateObject("o");
    o->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}))
        << "adding to an active object wakes it at once";
    // Two frames give one Start and two Updates: Start runs once, just before the first Update and
    // in the same frame.
    h.Step(2);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST(LifeCycleTest, DisableAndReenableAndDeactivate) {
    Journal j;  // outlives the engine, whose teardown still reports
    testing_support::EngineHarness h;
    GameObject* o = h.CreateObject("o");
    auto* r = o->AddComponent<Recorder>(&j);
    // This frame uses up Awake, OnEnable, Start and the first Update, so the journal cleared below
    // holds only what the switches cause.
    h.Step();
    j.clear();
    r->SetEnabled(false);
    h.Step();
    r->SetEnabled(true);
    o->SetActive(false);
    h.Step();
    o->SetActive(true);
    // No Update appears, because both frames ran while the component was disabled or its object
    // inactive, and no frame follows the last activation. Coming back repeats neither Awake nor
    // Start.
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST(LifeCycleTest, InactiveObjectWakesOnFirstActivation) {
    Journal j;  // outlives the engine, whose teardown still reports
    testing_support::EngineHarness h;
    GameObject* parent = h.CreateObject("parent");
    parent->SetActive(false);
    // The child is created under a parent that is already inactive. Its own flag stays true, yet
    // adding a component must hold Awake back, because the hierarchy decides.
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(&j);
    h.Step();
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // The journal is read only after this frame, so the check fixes the order of the four calls,
    // not which of them SetActive made itself.
    h.Step();
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST(LifeCycleTest, DestroyIsDeferredToTheEndOfTheFrameAndNullsHandles) {
    Journal j;  // outlives the engine, whose teardown still reports
    testing_support::EngineHarness h;
    GameObject* o = h.CreateObject("o");
    GameObject* child = GameObject::Create("child", &o->transform());
    Handle<Recorder> r = child->AddComponent<Recorder>(&j);
    Handle<GameObject> handle = o;
    h.Step();
    j.clear();
    // Only the parent is destroyed, while the recorder sits on the child: the teardown calls
    // expected below show that children go with their parent.
    h.engine().Destroy(o);
    EXPECT_TRUE(handle) << "still exists until the end of the frame";
    EXPECT_TRUE(r);
    // The doomed objects still take part in this frame, so an Update comes before OnDisable and
    // OnDestroy.
    h.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(r);
    EXPECT_EQ(j, (Journal{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

// Destroys its own object from inside its own update: nothing may crash, handles go null.
class SelfDestroyer : public Component {
    ENGINE_COMPONENT(SelfDestroyer)

  protected:
    // DestroyImmediate does not wait for the end of the frame, so no member may be used after this
    // call.
    void Update() override { engine()->DestroyImmediate(&gameObject()); }
};

TEST(LifeCycleTest, ObjectDestroyedInsideItsOwnCallbackReadsNull) {
    Journal j;
    testing_support::EngineHarness h;
    GameObject* o = h.CreateObject("o");
    Handle<SelfDestroyer> self = o->AddComponent<SelfDestroyer>();
    // Created after the self-destroying object, so its turn comes later in the same frame and
    // shows that the walk over components survives losing an earlier one.
    GameObject* other = h.CreateObject("other");
    other->AddComponent<Recorder>(&j);
    h.Step();
    EXPECT_FALSE(self);
    // Only "other" is left: the destroyed object has also gone from the scene's list of roots.
    EXPECT_EQ(h.engine().scenes().activeScene()->rootCount(), 1);
    EXPECT_EQ(j.back(), "r.Update") << "later components still update";
}

// A template root is owned by whoever made it, not by a scene: destroying it through the
// engine, at once or at the end of the frame, is refused and leaves it whole.
TEST(LifeCycleTest, DestroyingATemplateRootIsRefusedAndLeavesItUsable) {
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "immediate" : "deferred");
        Journal j;
        testing_support::EngineHarness h;
        // The test keeps ownership through this pointer, so an engine that deleted the template
        // would cause a second deletion at the end of the scope.
        std::unique_ptr<GameObject> original = GameObject::CreateTemplate("template");
        original->AddComponent<Recorder>(&j);
        if (immediate)
            h.engine().DestroyImmediate(original.get());
        else
            h.engine().Destroy(original.get());
        // Gives a deferred destroy its chance to act. By then each way of asking must have logged
        // exactly one error.
        h.Step();
        EXPECT_EQ(h.log().Count(LogLevel::Error, "template object 'template'"), 1);
        EXPECT_NE(original->GetComponent<Recorder>(), nullptr);
        EXPECT_TRUE(j.empty()) << "a template goes through no life-cycle step";
    }
}

TEST(LifeCycleTest, DelayedDestroyWaitsItsSeconds) {
    testing_support::EngineHarness h;
    Handle<GameObject> o = h.CreateObject("o");
    h.engine().Destroy(o.Get(), 0.5f);
    // 0.45 s is short of the 0.5 s delay and 0.45 + 0.1 = 0.55 s is past it, which leaves a margin
    // on either side for whole frames.
    h.RunFor(0.45);
    EXPECT_TRUE(o);
    h.RunFor(0.1);
    EXPECT_FALSE(o);
}

TEST(LifeCycleTest, ComponentRemovalRunsItsTeardownOnly) {
    Journal j;  // outlives the engine, whose teardown still reports
    testing_support::EngineHarness h;
    GameObject* o = h.CreateObject("o");
    Handle<Recorder> a = o->AddComponent<Recorder>(&j, "a");
    o->AddComponent<Recorder>(&j, "b");
    h.Step();
    j.clear();
    h.engine().Destroy(a.Get());
    EXPECT_EQ(o->GetComponent<Recorder>(), a.Get()) << "present until the end of the frame";
    h.Step();
    EXPECT_FALSE(a);
    // Component "a" still updates in the frame that removes it, and its teardown follows the
    // updates of both. Nothing but updates is heard from "b", since its object stays.
    EXPECT_EQ(j, (Journal{"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}));
    h.Step();
    EXPECT_EQ(j.back(), "b.Update");
    EXPECT_EQ(o->GetComponents<Recorder>().size(), 1u);
}

TEST(LifeCycleTest, UnknownTagIsAnErrorAndKnownTagsApply) {
    testing_support::EngineHarness h;
    GameObject* o = h.CreateObject("o");
    o->SetTag("Nope");
    // A refused tag leaves the previous one in place, here the default. A tag has to be added to
    // the engine before SetTag accepts it.
    EXPECT_EQ(o->tag(), "Untagged");
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Nope"));
    h.engine().AddTag("Trash");
    o->SetTag("Trash");
    EXPECT_TRUE(o->CompareTag("Trash"));
    EXPECT_EQ(h.engine().FindObjectsWithTag("Trash").size(), 1u);
}

TEST(LifeCycleTest, FindObjectOfTypeSkipsInactiveObjects) {
    testing_support::EngineHarness h;
    GameObject* hidden = h.CreateObject("hidden");
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    EXPECT_EQ(h.engine().FindObjectOfType<Recorder>(), nullptr);
    GameObject* shown = h.CreateObject("shown");
    auto* r = shown->AddComponent<Recorder>();
    EXPECT_EQ(h.engine().FindObjectOfType<Recorder>(), r);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("shown"), shown);
}

// An object active itself under an inactive parent is inactive in the hierarchy: every finder
// skips it, while the plain walk still visits everything in hierarchy order.
TEST(LifeCycleTest, FindersSkipObjectsUnderAnInactiveParent) {
    testing_support::EngineHarness h;
    h.engine().AddTag("Trash");
    GameObject* root = h.CreateObject("root");
    GameObject* hidden = GameObject::Create("hidden", &root->transform());
    GameObject* shown = GameObject::Create("shown", &root->transform());
    GameObject* hiddenChild = GameObject::Create("hiddenChild", &hidden->transform());
    GameObject* shownChild = GameObject::Create("shownChild", &shown->transform());
    // Both leaves get the same component and tag, so a finder can prefer one only because of its
    // parent's state.
    for (GameObject* leaf : {hiddenChild, shownChild}) {
        leaf->AddComponent<Recorder>();
        leaf->SetTag("Trash");
    }
    hidden->SetActive(false);
    // Guards the premise: if deactivating the parent also cleared the child's own flag, the checks
    // below would say nothing about the hierarchy.
    ASSERT_TRUE(hiddenChild->activeSelf());

    EXPECT_EQ(h.engine().FindObjectsWithTag("Trash"), std::vector<GameObject*>{shownChild});
    EXPECT_EQ(h.engine().FindObjectsOfType<Recorder>(),
              std::vector<Recorder*>{shownChild->GetComponent<Recorder>()});
    EXPECT_EQ(h.engine().FindObjectOfType<Recorder>(), shownChild->GetComponent<Recorder>());
    EXPECT_EQ(h.engine().FindActiveObject("hiddenChild"), nullptr);
    EXPECT_EQ(h.engine().FindActiveObject("shownChild"), shownChild);

    Journal all;
    h.engine().ForEachObject([&](GameObject& o) { all.push_back(o.name()); });
    // Parents come before their children and a subtree is finished before the next sibling, so
    // "hiddenChild" precedes "shown" although it was created after it.
    EXPECT_EQ(all, (Journal{"root", "hidden", "hiddenChild", "shown", "shownChild"}));
    Journal active;
    h.engine().ForEachActiveObject([&](GameObject& o) { active.push_back(o.name()); });
    EXPECT_EQ(active, (Journal{"root", "shown", "shownChild"}));
}

}  // namespace
