#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/gestures/GestureHost.h"
#include "engine/input/Touch.h"

namespace gesture_test {

inline constexpr float kFrameTime = 1.0f / 60.0f;

// Builds touch frames the way the input system reports them: each call appends frames, and
// fingers that are down and not moved by a call are reported stationary.
class TouchTrace {
  public:
    using Where = std::function<engine::Vector2(int finger, float t)>;

    TouchTrace& Down(int finger, engine::Vector2 at) {
        Frame frame = Resting();
        frame.push_back(MakeTouch(finger, at, engine::TouchPhase::Began));
        down_[finger] = at;
        frames_.push_back(frame);
        return *this;
    }
    TouchTrace& Up(int finger, engine::TouchPhase phase = engine::TouchPhase::Ended) {
        Frame frame;
        for (const auto& [id, at] : down_) {
            frame.push_back(
                MakeTouch(id, at, id == finger ? phase : engine::TouchPhase::Stationary));
        }
        down_.erase(finger);
        frames_.push_back(frame);
        return *this;
    }
    // One frame in which every finger that is down lifts.
    TouchTrace& UpAll() {
        Frame frame;
        for (const auto& [id, at] : down_) {
            frame.push_back(MakeTouch(id, at, engine::TouchPhase::Ended));
        }
        down_.clear();
        frames_.push_back(frame);
        return *this;
    }
    // Frames in which nothing moves (and empty frames when no finger is down).
    TouchTrace& Hold(int frames) {
        for (int i = 0; i < frames; ++i)
            frames_.push_back(Resting());
        return *this;
    }
    // Moves one finger in a straight line to `to` over `frames` frames.
    TouchTrace& Move(int finger, engine::Vector2 to, int frames) {
        const engine::Vector2 from = down_.at(finger);
        return MoveAll(frames, [&](int id, float t) {
            return id == finger ? engine::Vector2::Lerp(from, to, t) : down_.at(id);
        });
    }
    // Moves every finger that is down to where(finger, t) for t = 1/frames .. 1.
    TouchTrace& MoveAll(int frames, const Where& where) {
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Frame frame;
            std::map<int, engine::Vector2> next;
            for (const auto& [id, at] : down_) {
                const engine::Vector2 to = where(id, t);
                engine::Touch touch = MakeTouch(id, to, engine::TouchPhase::Moved);
                touch.deltaPosition = to - at;
                frame.push_back(touch);
                next[id] = to;
            }
            down_ = next;
            frames_.push_back(frame);
        }
        return *this;
    }
    engine::Vector2 PositionOf(int finger) const { return down_.at(finger); }

    // Feeds the frames not played yet to host at 1/60 s steps after startTime; returns the
    // time of the last one. A trace can be extended and played again.
    float Play(engine::GestureHost& host, float startTime = 0.0f) {
        float time = startTime;
        for (; played_ < frames_.size(); ++played_) {
            time += kFrameTime;
            host.Update(frames_[played_], time);
        }
        return time;
    }

  private:
    using Frame = std::vector<engine::Touch>;

    static engine::Touch MakeTouch(int finger, engine::Vector2 at, engine::TouchPhase phase) {
        engine::Touch touch;
        touch.fingerId = finger;
        touch.position = at;
        touch.phase = phase;
        touch.deltaTime = kFrameTime;
        return touch;
    }
    Frame Resting() const {
        Frame frame;
        for (const auto& [id, at] : down_) {
            frame.push_back(MakeTouch(id, at, engine::TouchPhase::Stationary));
        }
        return frame;
    }

    std::map<int, engine::Vector2> down_;
    std::vector<Frame> frames_;
    std::size_t played_ = 0;
};

// Records the state at every state-updated callback of a recognizer.
struct StateRecord {
    std::vector<engine::GestureState> states;

    void Attach(engine::GestureRecognizer& gesture) {
        gesture.stateUpdated = [this](engine::GestureRecognizer& g) {
            states.push_back(g.State());
        };
    }
    int Count(engine::GestureState state) const {
        int n = 0;
        for (engine::GestureState s : states)
            n += s == state ? 1 : 0;
        return n;
    }
};

// Runs of the same state collapse to one entry, where the order of states is what matters.
inline std::vector<engine::GestureState> Collapsed(
    const std::vector<engine::GestureState>& states) {
    std::vector<engine::GestureState> out;
    for (engine::GestureState s : states) {
        if (out.empty() || out.back() != s)
            out.push_back(s);
    }
    return out;
}

}  // namespace gesture_test
