/*
 * Checks which object, if any, a gesture that begins over a stack of raycast hits belongs to. The
 * fixture builds six siblings, Hits turns names into raycast results, and FirstTargetAmong walks
 * them from the highest sibling index down. In OwnObject mode the walk ends at the given object
 * or, with no result, at something above it that claims gestures; in AnyObjectByRaycast mode such
 * a claimant is itself the result. The last two tests read the log lines that the walk writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/photo/GestureClaimant.h"
#include "app/photo/GestureStartRule.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider2D.h"
#include "tests/support/EngineHarness.h"

using app::GestureStartRule;
using app::HitLogging;
using app::TargetMode;
using engine::GameObject;

namespace {

// Stands for the sticker gestures, which live above the photo: the rule knows them only as
// a gesture claimant, whatever the class is called.
class StickerGestures : public engine::Component, public app::GestureClaimant {
    ENGINE_COMPONENT(StickerGestures)
};
// Bears the sticker gestures' class name without being a claimant: names decide nothing.
class StickerPinchScale : public engine::Component {
    ENGINE_COMPONENT(StickerPinchScale)
};
// Neither a claimant nor a touch shape: it gives "plain" a component, to show that carrying one is
// not enough to count.
class Marker : public engine::Component {
    ENGINE_COMPONENT(Marker)
};

// Under one parent, in sibling order: "photo", "plain" (nothing on it), "sticker" (a sticker
// gesture component), "shape" (a 2D touch shape), "disabledSticker" (its sticker component
// switched off), "namesake" (a component named like the sticker gestures that claims nothing).
class GestureStartRuleTest : public ::testing::Test {
  protected:
    GestureStartRuleTest() {
        GameObject* root = harness_.CreateObject("content");
        // Creation order sets the sibling indices the tests rely on: photo 0, plain 1, sticker 2,
        // shape 3, disabledSticker 4, namesake 5.
        for (const char* name :
             {"photo", "plain", "sticker", "shape", "disabledSticker", "namesake"})
            GameObject::Create(name, &root->transform());
        Get("plain")->AddComponent<Marker>();
        Get("sticker")->AddComponent<StickerGestures>();
        Get("shape")->AddComponent<engine::BoxCollider2D>();
        // Only the component is switched off; the object stays active, so Get still finds it.
        Get("disabledSticker")->AddComponent<StickerGestures>()->SetEnabled(false);
        Get("namesake")->AddComponent<StickerPinchScale>();
    }

    GameObject* Get(const std::string& name) const {
        return harness_.engine().FindActiveObject(name);
    }
    // Raycast hits on the named objects, in that order.
    std::vector<engine::RaycastResult> Hits(const std::vector<std::string>& names) const {
        // The sibling index is copied when this runs, so an object has to be moved before its hits
        // are built. Only the object and this index are filled in.
        std::vector<engine::RaycastResult> out;
        for (const std::string& name : names) {
            engine::RaycastResult hit;
            hit.gameObject = Get(name);
            hit.siblingIndex = Get(name)->transform().GetSiblingIndex();
            out.push_back(hit);
        }
        return out;
    }

    std::vector<std::string> ResultLines() const {
        std::vector<std::string> lines;
        for (const auto& line : harness_.log().Lines()) {
            if (line.text.starts_with("result: "))
                lines.push_back(line.text);
        }
        return lines;
    }

    // Mutable so that the const helpers can still reach the engine and the log through it.
    mutable testing_support::EngineHarness harness_;
};

TEST_F(GestureStartRuleTest, WalkFindsTheObjectUnlessSomethingThatClaimsGesturesLiesAbove) {
    struct Case {
        std::vector<std::string> hits;  // in the order the raycast reports them
        TargetMode mode;
        std::string expected;  // empty: none
    };
    // The reported order does not matter: photo, sticker and sticker, photo both give nothing in
    // OwnObject mode, as index 2 is walked before 0. With photo and plain, plain is passed over
    // and the photo is found. A switched-off sticker component still claims, while a matching
    // class name does not.
    const Case cases[] = {
        {{}, TargetMode::OwnObject, ""},
        {{"photo"}, TargetMode::OwnObject, "photo"},
        {{"photo"}, TargetMode::AnyObjectByRaycast, "photo"},
        {{"plain"}, TargetMode::OwnObject, ""},
        {{"plain"}, TargetMode::AnyObjectByRaycast, ""},
        {{"photo", "plain"}, TargetMode::OwnObject, "photo"},
        {{"photo", "sticker"}, TargetMode::OwnObject, ""},
        {{"photo", "sticker"}, TargetMode::AnyObjectByRaycast, "sticker"},
        {{"sticker", "photo"}, TargetMode::OwnObject, ""},
        {{"photo", "shape"}, TargetMode::OwnObject, ""},
        {{"photo", "shape"}, TargetMode::AnyObjectByRaycast, "shape"},
        {{"shape", "sticker", "photo"}, TargetMode::AnyObjectByRaycast, "shape"},
        {{"photo", "disabledSticker"}, TargetMode::OwnObject, ""},
        {{"photo", "disabledSticker"}, TargetMode::AnyObjectByRaycast, "disabledSticker"},
        {{"plain", "sticker"}, TargetMode::AnyObjectByRaycast, "sticker"},
        {{"photo", "namesake"}, TargetMode::OwnObject, "photo"},
        {{"photo", "namesake"}, TargetMode::AnyObjectByRaycast, "photo"},
    };
    for (const Case& c : cases) {
        std::vector<engine::RaycastResult> hits = Hits(c.hits);
        GameObject* found =
            GestureStartRule::FirstTargetAmong(hits, Get("photo"), c.mode, HitLogging::Quiet);
        const std::string label =
            ::testing::PrintToString(c.hits) + " mode " + std::to_string(static_cast<int>(c.mode));
        if (c.expected.empty()) {
            EXPECT_EQ(found, nullptr) << label;
        } else {
            EXPECT_EQ(found, Get(c.expected)) << label;
        }
    }
}

TEST_F(GestureStartRuleTest, AnObjectMovedToTheFrontWinsTheWalk) {
    // The photo gets index 5 and the others move down one, sticker to 1 and shape to 2, so the
    // photo is met before anything that could block it.
    Get("photo")->transform().SetAsLastSibling();
    std::vector<engine::RaycastResult> hits = Hits({"sticker", "shape", "photo"});

    EXPECT_EQ(GestureStartRule::FirstTargetAmong(hits, Get("photo"), TargetMode::OwnObject),
              Get("photo"));
}

TEST_F(GestureStartRuleTest, EachHitWalkedIsLoggedInSortedOrderUpToTheResult) {
    std::vector<engine::RaycastResult> hits = Hits({"photo", "plain", "sticker"});

    GestureStartRule::FirstTargetAmong(hits, Get("photo"), TargetMode::OwnObject,
                                       HitLogging::EachHit);

    // The sticker, index 2, is met first and ends the walk, so plain and photo are not logged.
    EXPECT_EQ(ResultLines(), (std::vector<std::string>{"result: sticker"}));

    // Drops the first walk's line so that the next check sees the second walk alone.
    harness_.log().Clear();
    std::vector<engine::RaycastResult> below = Hits({"photo", "plain"});
    GestureStartRule::FirstTargetAmong(below, Get("photo"), TargetMode::OwnObject,
                                       HitLogging::EachHit);
    EXPECT_EQ(ResultLines(), (std::vector<std::string>{"result: plain", "result: photo"}));
}

TEST_F(GestureStartRuleTest, QuietWalkLogsNothing) {
    std::vector<engine::RaycastResult> hits = Hits({"photo", "plain"});
    // The logging argument is left out, which pins its default to quiet.
    GestureStartRule::FirstTargetAmong(hits, Get("photo"), TargetMode::OwnObject);
    EXPECT_TRUE(ResultLines().empty());
}

}  // namespace
