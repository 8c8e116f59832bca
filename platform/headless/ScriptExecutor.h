#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptHost.h"

namespace platform {

enum class ScriptState { Running, Finished, Failed };

// Plays a script against a host, one frame at a time. Commands that take time (waits,
// gestures) are spread over frames of the fixed frame time; the others run at once, so a
// check after a tap sees the frame in which the finger lifted.
class ScriptExecutor {
  public:
    // Finger ids the gesture commands use; `touch` commands bring their own.
    static constexpr int kFirstFinger = 0;
    static constexpr int kSecondFinger = 1;
    // Distance of each finger from the centre at the start of a pinch or twist.
    static constexpr float kGestureRadius = 150.0f;

    ScriptExecutor(Script script, ScriptHost& host, float frameSeconds);

    // Call once before each frame: runs due commands and sends this frame's touches.
    // Finished once the script ends or quits; Failed when a command failed (see failure()).
    ScriptState AdvanceFrame();
    ScriptState state() const { return state_; }
    // "script:<line>: <command> (<reason>)" for the failed command.
    const std::string& failure() const { return failure_; }

  private:
    struct TouchEvent {
        int fingerId;
        engine::TouchPhase phase;
        engine::Vector2 position;
    };
    using Frame = std::vector<TouchEvent>;

    // Runs one command: queues its frames, or acts at once. False when it failed.
    bool Start(const ScriptCommand& command);
    bool Fail(const ScriptCommand& command, const std::string& reason);
    int FramesFor(float seconds) const;
    void QueueTap(engine::Vector2 at, int holdFrames);
    void QueueDrag(engine::Vector2 from, engine::Vector2 to, int frames);
    void QueueTwoFingers(const ScriptCommand& command);
    void QueueTouch(const ScriptCommand& command);

    Script script_;
    ScriptHost& host_;
    float frameSeconds_;
    size_t next_ = 0;
    std::deque<Frame> frames_;
    ScriptState state_ = ScriptState::Running;
    std::string failure_;
};

}  // namespace platform
