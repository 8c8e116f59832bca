#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace app {

// Base of the app's single-instance services. Instance finds a T placed in a loaded scene or
// creates "<T> (Singleton)" in the active scene; it never yields none. The engine's Awake,
// Start and OnDestroy are the hooks a derived service overrides.
template <typename T>
class Singleton : public engine::Component {
  public:
    static T& Instance() {
        if (!m_instance) {
            if (engine::Engine* e = engine::Engine::Current())
                m_instance = e->FindObjectOfType<T>();
        }
        if (!m_instance) {
            engine::GameObject* object = engine::GameObject::Create(std::string());
            object->SetDontSave(true);
            T* created = object->AddComponent<T>();
            object->SetName(std::string(created->TypeName()) + " (Singleton)");
            m_instance = created;
        }
        return *m_instance.Get();
    }

    // A live instance is known; neither searches nor creates.
    static bool HasInstance() { return static_cast<bool>(m_instance); }

  private:
    static inline engine::Handle<T> m_instance;
};

}  // namespace app
