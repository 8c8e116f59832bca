#pragma once

#include <memory>

namespace engine {

// Base of everything a handle can point at (scene objects and components). Each object owns
// a liveness token; handles keep a weak reference to it, so they read as null as soon as the
// object is destroyed. Copies get a fresh token: a copy is a different object.
class Object {
  public:
    Object() : token_(std::make_shared<Object*>(this)) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<Object*> Token() const { return token_; }

  private:
    std::shared_ptr<Object*> token_;
};

}  // namespace engine
