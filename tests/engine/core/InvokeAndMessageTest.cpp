/*
 * Tests calling component methods by name, either after a delay through Invoke or up the object
 * tree through SendMessageUpwards. Names are resolved through the method table a component
 * returns, and Receiver records each call that arrives. Time moves only through the harness, so
 * the delays are checked in simulated time. Failures show up as errors in the harness's log, not
 * as return values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {

class Receiver : public Component {
    ENGINE_COMPONENT(Receiver)

  public:
    std::vector<std::string> calls;

    void Tick() { calls.push_back("Tick@" + std::to_string(engine()->time().frameCount)); }
    void HandleStickerDelete() { calls.push_back("HandleStickerDelete"); }
    void HiddenItemTapped(int id) { calls.push_back("HiddenItemTapped " + std::to_string(id)); }

    // The table is built once, on first use, and starts from the base class's entries so that
    // inherited names still work. A method that isn't added here can't be reached by name.
    const MethodTable& Methods() const override {
        static const MethodTable table =
            MethodTable(&Component::Methods())
                .Add("Tick", &Receiver::Tick)
                .Add("HandleStickerDelete", &Receiver::HandleStickerDelete)
                .Add("HiddenItemTapped", &Receiver::HiddenItemTapped);
        return table;
    }
};

// Adds no methods of its own, so it can send messages without answering them and serves for the
// unknown-name test.
class Plain : public Component {
    ENGINE_COMPONENT(Plain)
};

TEST(InvokeTest, DelayedCallRunsOnceAfterItsDelay) {
    testing_support::EngineHarness h;
    auto* r = h.CreateObject("o")->AddComponent<Receiver>();
    r->Invoke("Tick", 0.5f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    // The call is due at 0.5 s: 0.45 s is too early, and 0.1 s more passes it. The further second
    // shows that it doesn't repeat.
    h.RunFor(0.45);
    EXPECT_TRUE(r->calls.empty());
    h.RunFor(0.1);
    EXPECT_EQ(r->calls.size(), 1u);
    h.RunFor(1.0);
    EXPECT_EQ(r->calls.size(), 1u);
    EXPECT_FALSE(r->IsInvoking("Tick"));
}

TEST(InvokeTest, RepeatingCallFirstRunsAtOnceThenEveryInterval) {
    testing_support::EngineHarness h;
    auto* r = h.CreateObject("o")->AddComponent<Receiver>();
    h.Step();
    r->InvokeRepeating("Tick", 0.0f, 0.5f);
    h.Step();
    ASSERT_EQ(r->calls.size(), 1u) << "due at once: runs in this frame's call step";
    h.RunFor(1.0);
    // The run at once is followed by those at about 0.5 s and 1.0 s, three in all.
    EXPECT_EQ(r->calls.size(), 3u);
    r->CancelInvoke("Tick");
    h.RunFor(1.0);
    EXPECT_EQ(r->calls.size(), 3u);
}

TEST(InvokeTest, CallsDieWithTheirComponentAndUnknownNamesAreErrors) {
    testing_support::EngineHarness h;
    GameObject* o = h.CreateObject("o");
    auto* r = o->AddComponent<Receiver>();
    r->InvokeRepeating("Tick", 0.1f, 0.1f);
    // Destroyed before the first call is due at 0.1 s.
    h.engine().Destroy(o);
    h.RunFor(0.5);
    EXPECT_EQ(h.engine().invokes().IsScheduled(*r, "Tick"), false);
    auto* p = h.CreateObject("p")->AddComponent<Plain>();
    p->Invoke("Missing", 0.0f);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Missing"));
}

TEST(MessageTest, ReachesTheObjectAndEveryAncestor) {
    testing_support::EngineHarness h;
    GameObject* root = h.CreateObject("root");
    auto* top = root->AddComponent<Receiver>();
    GameObject* mid = GameObject::Create("mid", &root->transform());
    auto* middle = mid->AddComponent<Receiver>();
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    auto* sender = leaf->AddComponent<Plain>();

    // The sender's own object has no receiver, and the message doesn't stop at the first ancestor
    // that handles it: both get the 7.
    sender->SendMessageUpwards("HiddenItemTapped", 7);
    EXPECT_EQ(top->calls, (std::vector<std::string>{"HiddenItemTapped 7"}));
    EXPECT_EQ(middle->calls, (std::vector<std::string>{"HiddenItemTapped 7"}));
    sender->SendMessageUpwards("HandleStickerDelete");
    EXPECT_EQ(top->calls.back(), "HandleStickerDelete");
    EXPECT_FALSE(h.log().Contains(LogLevel::Error, "no receiver"));
}

TEST(MessageTest, UnhandledMessageAndWrongArgumentAreLoggedAsErrors) {
    testing_support::EngineHarness h;
    GameObject* root = h.CreateObject("root");
    auto* r = root->AddComponent<Receiver>();
    auto* sender = GameObject::Create("leaf", &root->transform())->AddComponent<Plain>();
    sender->SendMessageUpwards("NobodyListens");
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "SendMessage NobodyListens has no receiver!"));
    // The method takes an int, so a string argument must be reported and the method left uncalled.
    sender->SendMessageUpwards("HiddenItemTapped", std::string("seven"));
    EXPECT_TRUE(r->calls.empty());
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "wrong type"));
}

}  // namespace
