/*
 * Keeps a canvas arranged for the screen's present shape. Add and EnableWhenWide record their
 * argument and bring it into line with the arrangement on show, and Update calls Arrange once the
 * shape no longer matches. Arrange sets the scaler, the elements and the wide-only components, and
 * places the canvas last.
 */
#include "app/shell/OrientationLayout.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace app {

Placement OrientationLayout::PlacementOf(engine::RectTransform& element) {
    // Only the x scale is read, and Apply writes it back to both x and y with z at 1, so a listed
    // element needs a uniform scale.
    return {element.anchorMin(), element.anchorMax(), element.anchoredPosition(),
            element.sizeDelta(), element.transform().localScale().x};
}

void OrientationLayout::Apply(engine::RectTransform& element, const Placement& placement) {
    element.SetAnchors(placement.anchorMin, placement.anchorMax);
    element.SetSizeDelta(placement.size);
    element.SetAnchoredPosition(placement.position);
    element.transform().SetLocalScale({placement.scale, placement.scale, 1.0f});
}

void OrientationLayout::Add(engine::RectTransform& element, const Placement& wide) {
    // The tall placement is read before the wide one is applied; read afterwards, it would be a
    // copy of the wide one.
    entries_.push_back({&element, PlacementOf(element), wide});
    if (this->wide())
        Apply(element, wide);
}

void OrientationLayout::EnableWhenWide(engine::Component& component) {
    wideOnly_.emplace_back(&component);
    component.SetEnabled(wide());
}

void OrientationLayout::Awake() {
    Arrange(ScreenIsWide());
}

void OrientationLayout::Update() {
    if (ScreenIsWide() != wide())
        Arrange(!wide());
}

bool OrientationLayout::ScreenIsWide() const {
    const auto& screen = engine()->GetService<engine::Screen>();
    // A square screen counts as tall: 1000 by 1000 gives false.
    return screen.width > screen.height;
}

void OrientationLayout::Arrange(bool wide) {
    wide_ = wide;
    if (auto* scaler = GetComponent<engine::CanvasScaler>())
        scaler->referenceResolution = wide ? kWideReference : kTallReference;
    for (Entry& entry : entries_) {
        if (engine::RectTransform* element = entry.element.Get())
            Apply(*element, wide ? entry.wide : entry.tall);
    }
    for (auto& component : wideOnly_) {
        if (engine::Component* c = component.Get())
            c->SetEnabled(wide);
    }
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->PlaceRoot();
}

}  // namespace app
