// The render tests' recording backend, built into this executable too: the draw pads read
// their captures back through it.
#include "tests/engine/render/RecordingBackend.cpp"
