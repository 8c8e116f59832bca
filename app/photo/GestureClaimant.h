#pragma once

namespace app {

// Implemented by gesture components that own the gestures beginning over their object, such
// as the sticker gestures. The photo's gesture start rule leaves an object carrying one alone
// (or acts on it, in any-object mode) whether or not the component is enabled; the photo
// knows the interface only, not the stickers above it.
class GestureClaimant {
  public:
    virtual ~GestureClaimant() = default;

  protected:
    GestureClaimant() = default;
    GestureClaimant(const GestureClaimant&) = default;
    GestureClaimant& operator=(const GestureClaimant&) = default;
};

}  // namespace app
