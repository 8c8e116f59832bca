/*
 * Plays effects through the SFX player and counts the voices sounding in the engine's null mixer.
 * The player must use one audio source on its own object and leave the audio controller's events
 * alone, whether it was placed in the scene or created on first use.
 */
#include <gtest/gtest.h>

#include "app/audio/SFXPlayer.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "tests/app/audio/AudioWorld.h"

using app::SFXPlayer;
using app_test::AudioWorld;

namespace {

int Voices(AudioWorld& w) {
    // With any other mixer the cast gives null and the result is -1, which fails the checks for 0
    // or 1 instead of crashing.
    auto* mixer = dynamic_cast<engine::NullMixer*>(
        w.harness.engine().GetService<engine::AudioSystem>().mixer().get());
    return mixer ? mixer->PlayingCount() : -1;
}

int Sources(const SFXPlayer& player) {
    return static_cast<int>(
        player.gameObject().GetComponents<engine::AudioSourceComponent>().size());
}

TEST(SFXPlayerTest, EffectPlaysOnceOnThePlayersOwnSourceWithoutEvents) {
    struct Case {
        const char* name;
        bool placed;
    };
    for (const Case& c : {Case{"placed with its source", true}, Case{"made on first use", false}}) {
        SCOPED_TRACE(c.name);
        AudioWorld w;
        w.AddClip("SFX/pop", 0.5);
        if (c.placed) {
            engine::GameObject* object = w.harness.CreateObject("SFXPlayer");
            // The source is there before the player is added, so the count of one below shows that
            // the player took it over and did not add a second.
            object->AddComponent<engine::AudioSourceComponent>();
            object->AddComponent<SFXPlayer>();
        } else {
            w.harness.CreateObject("scene");
        }
        SFXPlayer& player = SFXPlayer::Instance();
        EXPECT_EQ(Sources(player), 1);
        ASSERT_EQ(Voices(w), 0);

        player.PlaySFX("SFX/pop", 1.0f);
        EXPECT_EQ(Voices(w), 1);
        EXPECT_TRUE(player.GetComponent<engine::AudioSourceComponent>()->isPlaying());
        w.harness.RunFor(0.6);
        EXPECT_EQ(Voices(w), 0) << "it plays once";
        EXPECT_TRUE(w.events.empty()) << "the audio controller's events stay quiet";
    }
}

TEST(SFXPlayerTest, MissingOrNoClipPlaysNothing) {
    AudioWorld w;
    w.harness.CreateObject("scene");
    SFXPlayer& player = SFXPlayer::Instance();
    player.PlaySFX("SFX/none", 1.0f);
    // The typed null picks the overload that takes a clip, while the line above goes through the
    // path lookup.
    player.PlaySFX(engine::AudioClipPtr{}, 1.0f);
    EXPECT_EQ(Voices(w), 0);
    EXPECT_FALSE(player.GetComponent<engine::AudioSourceComponent>()->isPlaying());
}

}  // namespace
