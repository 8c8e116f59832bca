#pragma once

#include <any>
#include <string>

#include "app/screens/StartController.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "tests/app/screens/EntryWorld.h"

namespace entry_test {

// A plain start screen wired as the app's is: the start panel (start button, cloud, hidden
// test button), the about button, the test panel, and the instructions with a swipe area,
// the page text and picture, forward and back arrows, three grey dots and the skip control.
// The back arrow marks the pointer where it is released, so neither a swipe made earlier
// nor a finger sliding on the arrow can turn it into a forward one.
inline void BuildStartTestScene(engine::Scene& scene) {
    engine::GameObject* root = AddCanvas(scene, "StartScreen");
    auto* start = root->AddComponent<app::StartController>();

    engine::GameObject* startUI = AddElement("startUI", *root, {1080, 1920});
    AddButton("HandleStart", *startUI, {520, 220}, {0, -300})
        ->onClick.AddPersistentListener(start, "HandleStart");
    start->cloud = AddImage("cloud", *startUI, {560, 280}, {0, 500});
    start->m_cheatButton = AddButton("m_cheatButton", *startUI, {120, 120}, {-470, -860});
    start->startUI = startUI;
    start->aboutButton = AddButton("aboutButton", *root, {200, 200}, {400, 300});
    start->m_testInfo = AddImage("m_testInfo", *startUI, {600, 300}, {0, 600});

    engine::GameObject* instructions = AddElement("instructions", *root, {1080, 1920});
    start->instructions = instructions;
    engine::GameObject* swipeArea = AddImage("swipeArea", *instructions, {1080, 1100}, {0, 150});
    auto* trigger = swipeArea->AddComponent<engine::EventTrigger>();
    trigger->On(engine::EventTriggerType::PointerDown)
        .AddPersistentListener(start, "getScrollDirection");
    trigger->On(engine::EventTriggerType::PointerUp)
        .AddPersistentListener(start, "advanceInstructions", std::any(false));
    engine::GameObject* picture = AddImage("imageContainer", *swipeArea, {900, 700}, {0, 100});
    picture->GetComponent<engine::UiImage>()->raycastTarget = false;
    start->imageContainer = picture->GetComponent<engine::UiImage>();
    auto* text = AddElement("onboardingText", *instructions, {900, 300}, {0, -560})
                     ->AddComponent<engine::Text>();
    start->onboardingText = text;

    engine::Button* forward =
        AddButton("advanceInstructions", *instructions, {200, 200}, {400, -800});
    forward->onClick.AddPersistentListener(start, "advanceInstructions", std::any(true));
    engine::Button* back = AddButton("backClicked", *instructions, {200, 200}, {-400, -800});
    back->onClick.AddPersistentListener(start, "getScrollDirection");
    back->onClick.AddPersistentListener(start, "backClicked");
    back->onClick.AddPersistentListener(start, "advanceInstructions", std::any(false));

    engine::GameObject* dots = AddElement("progressDotsContainer", *root, {300, 60}, {0, -700});
    for (int i = 0; i < app::StartController::kPageCount; ++i) {
        AddImage("dot" + std::to_string(i), *dots, {48, 48}, {-100.0f + 100.0f * i, 0})
            ->GetComponent<engine::UiImage>()
            ->color = app::StartController::kUnfilledDot;
    }
    dots->SetActive(false);
    start->progressDotsContainer = dots->GetComponent<engine::RectTransform>();
    engine::GameObject* skipCanvas = AddElement("skipCanvas", *root, {1080, 200}, {0, 700});
    engine::Button* skip = AddButton("skipButton", *skipCanvas, {300, 136}, {380, 0});
    skip->onClick.AddPersistentListener(start, "HandleContinue");
    skipCanvas->SetActive(false);
    start->skipCanvas = skipCanvas->GetComponent<engine::RectTransform>();
    start->skipButton = skip;

    for (int i = 0; i < app::StartController::kPageCount; ++i) {
        start->images.push_back(engine::Sprite::Create(engine::Texture::Create(2, 2).Value(),
                                                       "page" + std::to_string(i)));
    }
}

}  // namespace entry_test
