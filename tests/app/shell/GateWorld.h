#pragma once

#include "app/shell/GrownUpGate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tests/support/EngineHarness.h"

namespace app_test {

// A grown-up gate on root as the main scene builds it: a panel with the question, the
// details, a ring of dots and a back button.
inline app::GrownUpGate& AddGate(engine::GameObject* root, int dots = 12) {
    root->SetActive(false);  // woken once its references are set, as a built scene is
    engine::GameObject* panel = engine::GameObject::Create("m_gatePanel", &root->transform());
    auto* question = engine::GameObject::Create("GateQuestion", &panel->transform())
                         ->AddComponent<engine::Text>();
    auto* details = engine::GameObject::Create("GateDetails", &panel->transform())
                        ->AddComponent<engine::Text>();
    engine::GameObject* ring = engine::GameObject::Create("m_ring", &panel->transform());
    for (int i = 0; i < dots; ++i) {
        engine::GameObject::Create("dot", &ring->transform())->AddComponent<engine::UiImage>();
    }
    auto* back =
        engine::GameObject::Create("GateBack", &panel->transform())->AddComponent<engine::Button>();
    auto* gate = root->AddComponent<app::GrownUpGate>();
    gate->m_panel = panel;
    gate->m_question = question;
    gate->m_details = details;
    gate->m_ring = ring->AddComponent<engine::RectTransform>();
    gate->m_backButton = back;
    root->SetActive(true);
    return *gate;
}

inline app::GrownUpGate& AddGate(testing_support::EngineHarness& h) {
    app::GrownUpGate& gate = AddGate(h.CreateObject("GrownUpGate"));
    h.Step();
    return gate;
}

}  // namespace app_test
