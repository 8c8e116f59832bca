/*
 * Checks when Singleton creates its object, when it reuses one and when it forgets one. Probe is a
 * minimal component that counts its Awake calls, and ObjectsNamed counts the objects that creation
 * leaves in the engine. Each test starts its own EngineHarness, while the singleton is reached
 * through static calls, so a record from one engine must not leak into the next.
 */
#include <gtest/gtest.h>

#include "app/shell/MainModel.h"
#include "app/util/Singleton.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineHarness.h"

namespace {

class Probe : public app::Singleton<Probe> {
    ENGINE_COMPONENT(Probe)

  public:
    // Static, so it outlives each engine; a test that counts awakenings has to reset it first.
    static inline int awakened = 0;

  protected:
    void Awake() override { ++awakened; }
};

int ObjectsNamed(engine::Engine& e, const std::string& name) {
    int count = 0;
    e.ForEachObject([&](engine::GameObject& o) { count += o.name() == name ? 1 : 0; });
    return count;
}

TEST(SingletonTest, CreatesOneObjectOnFirstRequestAndHandsItOutAgain) {
    testing_support::EngineHarness h;
    h.CreateObject("someone else");
    Probe::awakened = 0;
    Probe& first = Probe::Instance();
    Probe& second = Probe::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(ObjectsNamed(h.engine(), "Probe (Singleton)"), 1);
    EXPECT_EQ(Probe::awakened, 1) << "the creation hook runs once, at once";
    EXPECT_TRUE(first.gameObject().dontSave());
    EXPECT_EQ(first.gameObject().scene(), h.engine().scenes().activeScene());
    EXPECT_EQ(first.transform().parent(), nullptr);
}

TEST(SingletonTest, DestroyedInstanceIsAbsentUntilTheNextRequestMakesANewOne) {
    testing_support::EngineHarness h;
    h.CreateObject("scene content");
    Probe& first = Probe::Instance();
    // A handle turns false once its target is destroyed, so the old instance can be tested without
    // touching a dead pointer.
    engine::Handle<Probe> old(&first);
    ASSERT_TRUE(Probe::HasInstance());
    h.engine().Destroy(&first.gameObject());
    // The destruction is checked only after a frame has run.
    h.Step();
    EXPECT_FALSE(old);
    EXPECT_FALSE(Probe::HasInstance());
    Probe& next = Probe::Instance();
    EXPECT_TRUE(Probe::HasInstance());
    EXPECT_EQ(ObjectsNamed(h.engine(), "Probe (Singleton)"), 1);
    EXPECT_TRUE(next.gameObject().activeSelf());
}

TEST(SingletonTest, PlacedComponentIsFoundAndNothingIsCreated) {
    testing_support::EngineHarness h;
    Probe* placed = h.CreateObject("Services")->AddComponent<Probe>();
    EXPECT_FALSE(Probe::HasInstance()) << "placing registers nothing";
    EXPECT_EQ(&Probe::Instance(), placed);
    EXPECT_EQ(ObjectsNamed(h.engine(), "Probe (Singleton)"), 0);
}

TEST(SingletonTest, InstanceOfAnEarlierEngineIsNotHandedOut) {
    engine::Handle<Probe> old;
    {
        testing_support::EngineHarness h;
        h.CreateObject("scene");
        old = &Probe::Instance();
    }
    // No engine is alive at this point, and the query must still answer.
    EXPECT_FALSE(Probe::HasInstance());
    testing_support::EngineHarness h;
    h.CreateObject("scene");
    EXPECT_NE(&Probe::Instance(), nullptr);
    EXPECT_EQ(ObjectsNamed(h.engine(), "Probe (Singleton)"), 1);
}

}  // namespace
