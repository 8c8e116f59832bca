#pragma once

#include "engine/gestures/GestureRecognizer.h"

namespace engine {

// One or more quick taps of one finger close to one point. Recognised (Possible -> Ended)
// when the last required tap lifts; fails when a tap is held or moved too far, or when the
// next tap comes too late. Distances are screen pixels, times game seconds.
class TapGestureRecognizer : public GestureRecognizer {
  public:
    int numberOfTapsRequired = 1;
    float maximumTapDuration = 0.5f;       // from a finger's touch-down to its lift
    float maximumTimeBetweenTaps = 0.35f;  // from a lift to the next touch-down
    float maximumMovement = 40.0f;         // from the first touch-down, for every tap

    TapGestureRecognizer() = default;

  protected:
    void Recognize(float time) override;
    void ClearRecognition() override;

  private:
    bool StartsTooLateOrFar(const TrackedTouch& tap, float time) const;

    int tapsDone_ = 0;
    float lastLiftAt_ = 0.0f;
    Vector2 firstTapAt_;
};

}  // namespace engine
