/*
 * Checks when scenes are loaded and unloaded and when unused assets are swept, relative to the
 * frame. Requests return an operation at once and take effect when the harness steps, so the tests
 * look at the scenes both before and after a step. The fixture registers three builders, each
 * making one root with a Marker, whose static counter shows how many roots were torn down.
 * LoadSceneNow sets up the starting state without needing a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {

class Marker : public Component {
    ENGINE_COMPONENT(Marker)

  public:
    // Static, because the components are gone by the time a test reads it. It outlives each test
    // too, so SetUp has to reset it.
    static inline int destroyed = 0;

  protected:
    void OnDestroy() override { ++destroyed; }
};

struct SceneTest : ::testing::Test {
    // Must stay before the reference below, which is initialised from it.
    testing_support::EngineHarness h;
    SceneManager& scenes = h.engine().scenes();
    void SetUp() override {
        Marker::destroyed = 0;
        for (const char* name : {"Main", "Module", "Other"}) {
            // The name is captured by value: the builder runs long after this loop. "Module" gives
            // a root called "ModuleRoot", the name the tests search for.
            scenes.RegisterBuilder(name, [name](Scene& s) {
                s.CreateRoot(std::string(name) + "Root")->AddComponent<Marker>();
            });
        }
    }
};

TEST_F(SceneTest, AdditiveLoadCompletesOnALaterFrameAndKeepsTheActiveScene) {
    Scene* main = scenes.LoadSceneNow("Main", LoadSceneMode::Single);
    // No mode is given and "Main" survives, so an asynchronous load adds a scene by default.
    AsyncOperationPtr op = scenes.LoadSceneAsync("Module");
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(GameObject::Find("ModuleRoot"), nullptr);
    h.Step();
    EXPECT_TRUE(op->IsDone()) << "built at the end of the next frame";
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_EQ(scenes.activeScene(), main);
    EXPECT_NE(GameObject::Find("ModuleRoot"), nullptr);
    GameObject* runtime = GameObject::Create("runtime");
    EXPECT_EQ(runtime->scene(), main) << "run-time objects go to the active scene";
}

TEST_F(SceneTest, UnloadDestroysItsObjectsOverFrames) {
    scenes.LoadSceneNow("Main", LoadSceneMode::Single);
    scenes.LoadSceneNow("Module", LoadSceneMode::Additive);
    Handle<GameObject> moduleRoot = GameObject::Find("ModuleRoot");
    AsyncOperationPtr op = scenes.UnloadSceneAsync("Module");
    EXPECT_TRUE(moduleRoot);
    h.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_FALSE(moduleRoot);
    // Only the Marker of "Module" is counted; the one in "Main" lives on.
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_EQ(scenes.sceneCount(), 1);
}

TEST_F(SceneTest, SingleLoadReplacesEverySceneAtTheEndOfTheFrame) {
    scenes.LoadSceneNow("Main", LoadSceneMode::Single);
    scenes.LoadSceneNow("Module", LoadSceneMode::Additive);
    // Unlike the asynchronous load, this call without a mode replaces the loaded scenes. They stay
    // until the frame ends, so two are still counted below.
    AsyncOperationPtr op = scenes.LoadScene("Other");
    EXPECT_EQ(scenes.sceneCount(), 2);
    h.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(scenes.sceneCount(), 1);
    EXPECT_EQ(scenes.activeScene()->name(), "Other");
    // One Marker each from "Main" and "Module"; the new scene's own is untouched.
    EXPECT_EQ(Marker::destroyed, 2);
}

TEST_F(SceneTest, UnknownScenesFailCleanly) {
    // Even an unknown name returns an operation, so a caller can wait on it and read the failure
    // there. Each of the two requests logs one error.
    AsyncOperationPtr load = scenes.LoadSceneAsync("Nope");
    AsyncOperationPtr unload = scenes.UnloadSceneAsync("Nope");
    h.Step(2);
    EXPECT_TRUE(load->Failed());
    EXPECT_TRUE(unload->Failed());
    EXPECT_EQ(h.log().Count(LogLevel::Error, "Nope"), 2);
}

TEST_F(SceneTest, AssetSweepRunsOnALaterFrame) {
    int sweeps = 0;
    Connection c = h.engine().AddAssetSweeper([&] { ++sweeps; });
    AsyncOperationPtr op = h.engine().UnloadUnusedAssets();
    EXPECT_EQ(sweeps, 0);
    h.Step();
    EXPECT_EQ(sweeps, 1);
    EXPECT_TRUE(op->IsDone());
}

// A module change asks for these together; the sweep must see the old scene gone and the new
// one not built yet, so that only what both do not hold is released.
TEST_F(SceneTest, UnloadSweepAndLoadAskedTogetherFollowEachOtherAtOneFrameEnd) {
    scenes.LoadSceneNow("Main", LoadSceneMode::Single);
    scenes.LoadSceneNow("Module", LoadSceneMode::Additive);
    std::vector<std::string> seenBySweep;
    // Notes which scenes are loaded at the moment of the sweep, which cannot be seen from outside
    // because all three operations finish within one step.
    ScopedConnection sweeper = h.engine().AddAssetSweeper([&] {
        for (const auto& scene : scenes.loadedScenes())
            seenBySweep.push_back(scene->name());
    });
    AsyncOperationPtr unload = scenes.UnloadSceneAsync("Module");
    AsyncOperationPtr sweep = h.engine().UnloadUnusedAssets();
    AsyncOperationPtr load = scenes.LoadSceneAsync("Other");
    std::vector<std::string> completions;
    // Keeps the subscriptions alive through the step; a connection dropped inside the loop would
    // hear nothing.
    std::vector<ScopedConnection> listeners;
    const std::vector<std::pair<std::string, AsyncOperationPtr>> operations{
        {"unload", unload}, {"sweep", sweep}, {"load", load}};
    for (const auto& [name, op] : operations)
        listeners.emplace_back(
            op->completed.Subscribe([&, n = name] { completions.push_back(n); }));
    h.Step();
    // "Module" is already gone and "Other" is not yet built, so the sweep sees neither.
    EXPECT_EQ(seenBySweep, std::vector<std::string>{"Main"});
    EXPECT_EQ(completions, (std::vector<std::string>{"unload", "sweep", "load"}));
    EXPECT_NE(scenes.GetSceneByName("Other"), nullptr);
    EXPECT_EQ(scenes.GetSceneByName("Module"), nullptr);
}

// A sweep asked for while sweeps complete (from a sweeper or from a completion listener)
// waits for a later frame; the pending list it grows must not be walked meanwhile.
TEST_F(SceneTest, SweepsAskedForDuringASweepRunOnLaterFrames) {
    struct Case {
        const char* name;
        bool fromSweeper;
    };
    for (const Case& c :
         {Case{"from a completion listener", false}, Case{"from a sweeper", true}}) {
        SCOPED_TRACE(c.name);
        Engine& engine = h.engine();
        int sweeps = 0;
        std::vector<AsyncOperationPtr> operations;
        std::vector<Connection> listeners;
        auto askAgain = [&] {
            // Limits the chain to four operations, the first request and three repeats, so that it
            // comes to an end.
            if (operations.size() < 4)
                operations.push_back(engine.UnloadUnusedAssets());
        };
        // Scoped, because the engine is shared by both cases and outlives this loop body, whose
        // locals the lambda refers to.
        ScopedConnection sweeper = engine.AddAssetSweeper([&] {
            ++sweeps;
            if (c.fromSweeper)
                askAgain();
        });
        operations.push_back(engine.UnloadUnusedAssets());
        for (std::size_t done = 0; done < 4; ++done) {
            // Each new operation needs its own listener, added before the step that completes it.
            // Completing number one asks for number two, and so on; after the fourth, askAgain
            // does nothing.
            if (!c.fromSweeper)
                listeners.push_back(operations.back()->completed.Subscribe(askAgain));
            h.Step();
            EXPECT_EQ(sweeps, static_cast<int>(done) + 1) << "one sweep a frame";
            // Indexed rather than taken from the back, because the step may already have appended
            // the next request, which is still pending.
            EXPECT_TRUE(operations[done]->IsDone());
        }
        // One more frame shows that nothing was left over: the count stays at four.
        h.Step();
        EXPECT_EQ(sweeps, 4);
        EXPECT_TRUE(std::ranges::all_of(operations, [](const auto& op) { return op->IsDone(); }));
    }
}

}  // namespace

namespace {

// Requests a load from inside a frame, as module controllers do, and notes what the rest of
// that frame's updates see.
class Requester : public Component {
    ENGINE_COMPONENT(Requester)

  public:
    AsyncOperationPtr op;
    // Both flags start as true, the wrong answer, so the test also fails if LateUpdate never runs.
    bool doneInLateUpdate = true;
    bool builtInLateUpdate = true;

  protected:
    void Update() override {
        // Asks only once; later updates find the operation set and leave it alone.
        if (!op)
            op = engine()->scenes().LoadSceneAsync("Module");
    }
    void LateUpdate() override {
        // Relies on Update having run earlier in the same frame, as the operation is not checked
        // for null.
        doneInLateUpdate = op->IsDone();
        builtInLateUpdate = GameObject::Find("ModuleRoot") != nullptr;
    }
};

TEST_F(SceneTest, LoadRequestedDuringAFrameCompletesAtTheEndOfThatFrame) {
    scenes.LoadSceneNow("Main", LoadSceneMode::Single);
    auto* requester = GameObject::Create("requester")->AddComponent<Requester>();
    h.Step();
    ASSERT_TRUE(requester->op);
    EXPECT_FALSE(requester->doneInLateUpdate) << "the rest of the frame sees the old scenes";
    EXPECT_FALSE(requester->builtInLateUpdate);
    EXPECT_TRUE(requester->op->IsDone());
    EXPECT_NE(GameObject::Find("ModuleRoot"), nullptr);
}

}  // namespace
