#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/audio/AudioController.h"
#include "app/audio/AudioResource.h"
#include "engine/assets/Resources.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Transform.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/EngineHarness.h"

namespace app_test {

// A headless engine whose audio resources live in a temporary folder of silent WAV clips
// with chosen lengths, and a record of the audio controller's events in order.
class AudioWorld {
  public:
    static constexpr int kRate = 1000;

    AudioWorld() {
        harness.engine().GetService<engine::Resources>().SetResourcesRoot(folder.Path());
        starts = app::AudioController::audioStart.Subscribe([this] { events.push_back("start"); });
        ends = app::AudioController::audioEnd.Subscribe([this] { events.push_back("end"); });
    }

    // Writes "<path>.wav" of that many seconds.
    void AddClip(const std::string& path, double seconds) {
        const auto file = folder / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        auto writer = engine::WavWriter::Open(file, kRate, 1);
        ASSERT_TRUE(writer.Ok()) << writer.ErrorMessage();
        std::vector<std::int16_t> silence(static_cast<std::size_t>(seconds * kRate), 0);
        writer->Write(silence);
        ASSERT_TRUE(writer->Finish().Ok());
    }

    engine::AudioClipPtr LoadClip(const std::string& path) {
        return harness.engine().GetService<engine::Resources>().LoadAudioClip(path);
    }

    // A callback that records "<name>" in the event list.
    std::function<void()> Mark(std::string name) {
        return [this, name] { events.push_back(name); };
    }

    // Playing clips under the controller's object.
    int PlayingCount() {
        return static_cast<int>(app::AudioController::Instance()
                                    .gameObject()
                                    .GetComponentsInChildren<app::AudioResource>(true)
                                    .size());
    }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    testing_support::EngineHarness harness;
    engine::test::TempFolder folder;
    std::vector<std::string> events;

  private:
    engine::ScopedConnection starts;
    engine::ScopedConnection ends;
};

}  // namespace app_test
