/*
 * Plays a parsed script one frame at a time against a ScriptHost. AdvanceFrame starts commands
 * until one has queued frames, then sends the touches of the first queued frame; an empty frame
 * just lets time pass. Start either acts on the host at once or fills the queue through the Queue
 * methods. The next command waits until the queue is empty, and the first failure stops the script
 * and leaves its message in failure_.
 */
#include "platform/headless/ScriptExecutor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

using engine::TouchPhase;
using engine::Vector2;

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The two fingers of a pinch or twist at progress t (0 start, 1 end).
std::pair<Vector2, Vector2> TwoFingers(const ScriptCommand& command, float t) {
    float radius = ScriptExecutor::kGestureRadius;
    float angle = 0.0f;
    // A pinch changes the radius and keeps the angle: factor 2 gives 1.5 times the radius at t =
    // 0.5 and twice at t = 1. A twist keeps the radius and turns: 90 degrees are 45 at t = 0.5.
    if (command.kind == ScriptCommandKind::Pinch)
        radius *= 1.0f + (command.amount - 1.0f) * t;
    else
        angle = command.amount * t * std::numbers::pi_v<float> / 180.0f;
    const Vector2 offset{radius * std::cos(angle), radius * std::sin(angle)};
    return {command.from + offset, command.from - offset};
}

TouchPhase PhaseOf(ScriptTouchAction action) {
    switch (action) {
        case ScriptTouchAction::Down:
            return TouchPhase::Began;
        case ScriptTouchAction::Move:
            return TouchPhase::Moved;
        case ScriptTouchAction::Up:
            break;
    }
    return TouchPhase::Ended;
}

}  // namespace

ScriptExecutor::ScriptExecutor(Script script, ScriptHost& host, float frameSeconds)
    : script_(std::move(script)), host_(host), frameSeconds_(frameSeconds) {}

ScriptState ScriptExecutor::AdvanceFrame() {
    // Commands that queue nothing, such as pick, the expectations or a wait of 0, run one after
    // another within the same call.
    while (state_ == ScriptState::Running && frames_.empty()) {
        if (next_ >= script_.commands.size()) {
            state_ = ScriptState::Finished;
            break;
        }
        if (!Start(script_.commands[next_++]))
            state_ = ScriptState::Failed;
    }
    // A finished or failed script gives the same state on every later call. Past this point the
    // queue has at least one frame, so front() is valid.
    if (state_ != ScriptState::Running)
        return state_;
    for (const TouchEvent& event : frames_.front())
        host_.PushTouch(event.fingerId, event.phase, event.position);
    frames_.pop_front();
    return state_;
}

bool ScriptExecutor::Start(const ScriptCommand& command) {
    switch (command.kind) {
        case ScriptCommandKind::Wait:
            // Adds empty frames: 0.5 seconds at 1/60 a frame make 30.
            frames_.resize(frames_.size() + FramesFor(command.seconds));
            return true;
        case ScriptCommandKind::Tap:
        case ScriptCommandKind::LongPress: {
            // Looked up when the command starts, so earlier commands may have created or moved the
            // object. The touch stays at this centre even if the object moves during the hold.
            const auto rect = host_.FindActiveRect(command.text);
            if (!rect)
                return Fail(command, "no active object named '" + command.text + "'");
            const int hold =
                command.kind == ScriptCommandKind::Tap ? 1 : FramesFor(command.seconds);
            QueueTap(rect->Center(), std::max(hold, 1));
            return true;
        }
        case ScriptCommandKind::Drag:
            QueueDrag(command.from, command.to, std::max(FramesFor(command.seconds), 1));
            return true;
        case ScriptCommandKind::Pinch:
        case ScriptCommandKind::Twist:
            QueueTwoFingers(command);
            return true;
        case ScriptCommandKind::Touch:
            QueueTouch(command);
            return true;
        case ScriptCommandKind::Pick:
            if (engine::Status picked = host_.Pick(command.text); !picked)
                return Fail(command, picked.ErrorMessage());
            return true;
        case ScriptCommandKind::Screenshot:
            host_.RequestScreenshot(command.text);
            // The empty frame ends this AdvanceFrame call, so the next command cannot start before
            // a later one.
            frames_.emplace_back();
            return true;
        case ScriptCommandKind::ExpectActive:
            // Fail returns false, so the expression both records the reason and gives the result.
            return host_.IsActive(command.text) || Fail(command, "not active");
        case ScriptCommandKind::ExpectInactive:
            return !host_.IsActive(command.text) || Fail(command, "active");
        case ScriptCommandKind::ExpectLog:
            return host_.LogContains(command.text) || Fail(command, "no log line contains it");
        case ScriptCommandKind::CheckLayout: {
            const std::vector<std::string> problems = host_.CheckLayout(command.amount);
            if (problems.empty())
                return true;
            return Fail(command, std::to_string(problems.size()) + " layout problem" +
                                     (problems.size() == 1 ? "" : "s") +
                                     ", the first: " + problems.front());
        }
        case ScriptCommandKind::Quit:
            // Skips the remaining commands; as nothing is queued, the loop in AdvanceFrame
            // finishes in the same call.
            next_ = script_.commands.size();
            return true;
    }
    return Fail(command, "unknown command");
}

bool ScriptExecutor::Fail(const ScriptCommand& command, const std::string& reason) {
    failure_ =
        "script:" + std::to_string(command.line) + ": " + command.source + " (" + reason + ")";
    return false;
}

int ScriptExecutor::FramesFor(float seconds) const {
    // Rounds to the nearest frame, so a time under half a frame gives 0; callers that need a frame
    // raise it to 1.
    return static_cast<int>(std::lround(seconds / frameSeconds_));
}

void ScriptExecutor::QueueTap(Vector2 at, int holdFrames) {
    frames_.push_back({{kFirstFinger, TouchPhase::Began, at}});
    // The release comes holdFrames frames after the press: 3 adds two empty frames between them.
    // holdFrames must be at least 1, as 0 would shrink the queue and drop the press.
    frames_.resize(frames_.size() + holdFrames - 1);
    frames_.push_back({{kFirstFinger, TouchPhase::Ended, at}});
}

void ScriptExecutor::QueueDrag(Vector2 from, Vector2 to, int frames) {
    frames_.push_back({{kFirstFinger, TouchPhase::Began, from}});
    // Starts at 1 because the press already covers the start. Going from x = 100 to 300 in 4
    // frames moves to 150, 200, 250 and 300, and the release follows in a frame of its own.
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        frames_.push_back({{kFirstFinger, TouchPhase::Moved, Lerp(from, to, t)}});
    }
    frames_.push_back({{kFirstFinger, TouchPhase::Ended, to}});
}

void ScriptExecutor::QueueTwoFingers(const ScriptCommand& command) {
    const int frames = std::max(FramesFor(command.seconds), 1);
    auto both = [&](TouchPhase phase, float t) {
        const auto [a, b] = TwoFingers(command, t);
        // Both fingers go into one frame, so they press, move and lift together.
        frames_.push_back({{kFirstFinger, phase, a}, {kSecondFinger, phase, b}});
    };
    both(TouchPhase::Began, 0.0f);
    for (int i = 1; i <= frames; ++i)
        both(TouchPhase::Moved, static_cast<float>(i) / static_cast<float>(frames));
    both(TouchPhase::Ended, 1.0f);
}

void ScriptExecutor::QueueTouch(const ScriptCommand& command) {
    // Takes one frame per command, so two fingers pressed by two touch lines land in successive
    // frames. The finger stays down until the script lifts the same id.
    frames_.push_back({{command.touchId, PhaseOf(command.action), command.from}});
}

}  // namespace platform
