/*
 * Holds back an action until a press has lasted holdSeconds. Ask stores the callback and opens the
 * panel, OnHoldStarted starts the count, and Update adds frame time until Pass runs the callback.
 * Letting go resets only the time, while Close drops the callback as well.
 */
#include "app/shell/GrownUpGate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {

void GrownUpGate::Awake() {
    Instance = this;
    if (engine::Button* back = m_backButton.Get()) {
        back->onClick.AddListener([self = engine::Handle<GrownUpGate>(this)] {
            if (self)
                self->Close();
        });
    }
    // Starts the gate hidden with an empty ring, whatever state the scene left the panel in.
    Close();
}

void GrownUpGate::Ask(GateRequest request, std::function<void()> onPassed) {
    if (m_question)
        m_question->text = std::move(request.question);
    if (m_details)
        m_details->text = std::move(request.details);
    onPassed_ = std::move(onPassed);
    // A press under way doesn't carry over to the new question: the star must be pressed again.
    holding_ = false;
    heldFor_ = 0.0f;
    ShowProgress();
    if (m_panel)
        m_panel->SetActive(true);
}

void GrownUpGate::Close() {
    onPassed_ = nullptr;
    holding_ = false;
    heldFor_ = 0.0f;
    ShowProgress();
    if (m_panel)
        m_panel->SetActive(false);
}

bool GrownUpGate::IsOpen() const {
    return m_panel && m_panel->activeSelf();
}

void GrownUpGate::OnHoldStarted() {
    if (IsOpen())
        holding_ = true;
}

void GrownUpGate::OnHoldEnded() {
    holding_ = false;
    heldFor_ = 0.0f;
    ShowProgress();
}

float GrownUpGate::Progress() const {
    // A hold time of zero or less reads as done and avoids the division; Update then passes on the
    // first held frame.
    return holdSeconds > 0.0f ? std::clamp(heldFor_ / holdSeconds, 0.0f, 1.0f) : 1.0f;
}

void GrownUpGate::Update() {
    if (!holding_ || !IsOpen())
        return;
    // Unscaled: a slowed game must not make the grown-up hold longer.
    heldFor_ += engine()->time().unscaledDeltaTime;
    ShowProgress();
    if (heldFor_ >= holdSeconds)
        Pass();
}

void GrownUpGate::Pass() {
    // Taken out first because Close clears onPassed_. Running it after Close means a callback that
    // calls Ask again opens a gate that stays open.
    std::function<void()> passed = std::exchange(onPassed_, nullptr);
    Close();
    if (passed)
        passed();
}

void GrownUpGate::ShowProgress() {
    if (!m_ring)
        return;
    engine::Transform& ring = m_ring->transform();
    const int dots = ring.childCount();
    // Rounded down, so the last dot lights only when the hold is complete: with 8 dots and 3
    // seconds, 1.5 s lights 4 and 2.9 s lights 7.
    const auto lit = static_cast<int>(std::floor(Progress() * static_cast<float>(dots)));
    for (int i = 0; i < dots; ++i) {
        if (auto* dot = ring.GetChild(i)->GetComponent<engine::UiImage>())
            dot->color = i < lit ? kDotFull : kDotEmpty;
    }
}

const engine::MethodTable& GrownUpGate::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(&Component::Methods())
                                                 .Add("OnHoldStarted", &GrownUpGate::OnHoldStarted)
                                                 .Add("OnHoldEnded", &GrownUpGate::OnHoldEnded)
                                                 .Add("Close", &GrownUpGate::Close);
    return table;
}

void GrownUpGate::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(m_panel);
    visitor(m_question);
    visitor(m_details);
    visitor(m_ring);
    visitor(m_backButton);
}

}  // namespace app
