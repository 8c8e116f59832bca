/*
 * Builds the two overlays above the main screen: the about card with its scrolling credits and
 * privacy link, and the grown-up gate with its star to hold. Elements are placed for upright
 * screens first, and Wide then registers a second placement that puts text on the left half and
 * the credits or the star on the right. The builders only create objects, store pointers in
 * AboutScreen and GrownUpGate and bind events to them by method name; the behaviour lives in those
 * components.
 */
#include "app/scenes/MainScenePanels.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/Version.h"
#include "app/scenes/SceneParts.h"
#include "app/shell/AboutScreen.h"
#include "app/shell/AppSettings.h"
#include "app/shell/CreditsSummary.h"
#include "app/shell/GrownUpGate.h"
#include "app/shell/OrientationLayout.h"
#include "app/shell/ScrollView.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace app {

namespace {

using namespace scene_parts;
using engine::GameObject;

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
// Dark enough on cream for small text (contrast above 7:1).
constexpr engine::Color kWarning = engine::Color::FromBytes(150, 30, 40);

// Size and place stay zero here, so laying the rows out is left to the column they are added to.
GameObject& AddRow(GameObject& column, const std::string& text, int fontSize, bool bold) {
    GameObject& row = AddElement(column, "CreditRow", {0, 0}, {0, 0});
    engine::Text& label = AddText(row, text, fontSize);
    label.alignment = engine::TextAlignment::UpperLeft;
    label.bold = bold;
    return row;
}

std::string WhoAndLicence(const CreditEntry& entry) {
    // The dot only joins two filled parts. With one part empty the sum is just the other, and with
    // both empty the result is empty, which makes AddCredits skip the row.
    if (entry.who.empty() || entry.licence.empty())
        return entry.who + entry.licence;
    return entry.who + " \xC2\xB7 " + entry.licence;  // a middle dot
}

// The credits as short rows under group titles, in a viewport that a finger scrolls.
GameObject& AddCredits(GameObject& panel) {
    GameObject& viewport = AddStretched(panel, "Credits");
    viewport.AddComponent<engine::UiImage>()->color = engine::Color::Clear();  // takes drags
    // The mask cuts off rows outside the viewport, while its own image stays undrawn.
    viewport.AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = viewport.AddComponent<ScrollView>();

    GameObject& column = AddElement(viewport, "CreditsColumn", {0, 0}, {0, 0}, kTop);
    auto* rect = column.GetComponent<engine::RectTransform>();
    // Anchors and pivot both lie on the viewport's top edge, so the first row starts there and a
    // longer column grows downwards only.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    column.AddComponent<TextColumn>();
    scroll->content = rect;
    // Titles, works and their makers step down in size from 44 to 38 to 32. A group without
    // entries still shows its title.
    for (const CreditGroup& group : BundledCredits(CurrentDataPaths().InstallationDataPath())) {
        AddRow(column, group.title, 44, true);
        for (const CreditEntry& entry : group.entries) {
            if (!entry.what.empty())
                AddRow(column, entry.what, 38, false);
            if (const std::string rest = WhoAndLicence(entry); !rest.empty())
                AddRow(column, rest, 32, false);
        }
    }
    return viewport;
}

void AddPrivacyLink(OrientationLayout& layout, GameObject& panel, AboutScreen& about) {
    GameObject& links = AddElement(panel, "AndroidLinks", {900, 300}, {0, 210}, kBottom);
    Wide(layout, links, Placement::At({-470, 260}, {820, 300}, kBottom));
    links.SetActive(false);  // the panel shows them when it is created
    about.AndroidLinks = &links;
    engine::Button& privacy =
        AddButton(links, "OnHyperlinkButtonEventHandler", "panel", {640, 140}, {0, 60});
    // Sliced drawing keeps the panel sprite's corners in shape when it is stretched to 640 by 140.
    privacy.GetComponent<engine::UiImage>()->type = engine::ImageType::Sliced;
    AddText(AddStretched(privacy.gameObject(), "Label"), "Privacy policy", 52);
    privacy.onClick.AddPersistentListener(&about, "OnHyperlinkButtonEventHandler");
    // The message is a child of the links group, so it can show only while the group is active.
    engine::Text& message = AddText(AddElement(links, "m_linkMessage", {820, 90}, {0, -80}),
                                    AboutScreen::kNoBrowserMessage, 40, kWarning);
    about.m_linkMessage = &message;
}

}  // namespace

AboutScreen& AddAboutPanel(engine::Scene& scene) {
    OrientationLayout& layout = AddOrientedCanvas(scene, "AboutCanvas", 20);
    GameObject& canvas = layout.gameObject();
    // A cream screen behind the card hides the bar and the screen underneath.
    GameObject& screen = AddStretched(canvas, "m_aboutScreen");
    screen.AddComponent<engine::UiImage>()->color = kCream;
    auto* about = screen.AddComponent<AboutScreen>();
    GameObject& panel = AddImage(AddStretched(screen, "AboutCard"), "panel", true);
    // Leaves a cream rim of 20 units on each side of the card.
    panel.GetComponent<engine::RectTransform>()->SetSizeDelta({-40, -40});

    about->backButton =
        &AddButton(panel, "HideAboutScreen", "back", {170, 170}, {120, -120}, kTopLeft);
    Wide(layout,
         AddText(AddElement(panel, "AppName", {700, 170}, {0, -290}, kTop), kAppName, 96)
             .gameObject(),
         Placement::At({-470, -270}, {700, 170}, kTop));
    Wide(layout,
         AddText(AddElement(panel, "AppVersion", {700, 80}, {0, -400}, kTop),
                 std::string("Version ") + kAppVersion, 48)
             .gameObject(),
         Placement::At({-470, -380}, {700, 80}, kTop));

    GameObject& credits = AddCredits(panel);
    auto* area = credits.GetComponent<engine::RectTransform>();
    // Trades the full stretch for a column 900 wide that still follows the card's height. It ends
    // 480 below the top, clear of the name and version, and 460 above the bottom, clear of the
    // links. The offset of -10 comes from those two unequal margins; on a card 1880 high, 940
    // units remain for the credits.
    area->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    area->SetSizeDelta({900, -(480 + 460)});
    area->SetAnchoredPosition({0, (460 - 480) / 2.0f});
    // Beside the texts the credits need no room above or below them: they run the card's height
    // less 60 at each end, from 20 to 880 right of its middle.
    Wide(layout, credits, Placement::Span({0.5f, 0.0f}, {0.5f, 1.0f}, {860, -120}, {450, 0}));

    AddPrivacyLink(layout, panel, *about);
    return *about;
}

void AddGrownUpGate(engine::Scene& scene) {
    OrientationLayout& layout = AddOrientedCanvas(scene, "GateCanvas", 30);
    GameObject& canvas = layout.gameObject();
    // The component sits on the canvas and not on the panel it controls, so switching m_panel off
    // leaves the gate itself active.
    auto* gate = canvas.AddComponent<GrownUpGate>();

    // The dimmed screen takes every touch, so nothing underneath reacts while it shows.
    GameObject& screen = AddStretched(canvas, "m_gatePanel");
    screen.AddComponent<engine::UiImage>()->color = kInk.WithAlpha(0.6f);
    gate->m_panel = &screen;
    GameObject& card =
        Wide(layout, AddImage(AddElement(screen, "GateCard", {960, 1500}, {0, 0}), "panel", true),
             Placement::At({0, 0}, {1720, 940}));

    gate->m_backButton = &AddButton(card, "GateBack", "back", {170, 170}, {120, -120}, kTopLeft);
    engine::Text& question =
        AddText(AddElement(card, "GateQuestion", {640, 200}, {60, -140}, kTop), "", 60);
    Wide(layout, question.gameObject(), Placement::At({-300, -150}, {640, 200}, kTop));
    gate->m_question = &question;
    engine::Text& details =
        AddText(AddElement(card, "GateDetails", {840, 260}, {0, -400}, kTop), "", 44);
    Wide(layout, details.gameObject(), Placement::At({-400, -420}, {840, 300}, kTop));
    gate->m_details = &details;

    // The wide card reaches 860 units either side of its middle. The texts end at 20 right of it
    // and the hold area starts at 220, so they never overlap.
    GameObject& holdArea = Wide(layout, AddElement(card, "GateHold", {520, 520}, {0, -140}),
                                Placement::At({480, 0}, {520, 520}));
    GameObject& ring = AddStretched(holdArea, "m_ring");
    gate->m_ring = ring.GetComponent<engine::RectTransform>();
    // The dots' middles lie 225 from the centre. With 22 units to each side they stay outside the
    // star's half width of 180 and inside the area's 260.
    constexpr int kDots = 12;
    constexpr float kRadius = 225.0f;
    for (int i = 0; i < kDots; ++i) {
        // Clockwise from the top, as a clock's hand fills it.
        const float angle = std::numbers::pi_v<float> * (0.5f - 2.0f * i / kDots);
        AddImage(AddElement(ring, "GateDot" + std::to_string(i), {44, 44},
                            {kRadius * std::cos(angle), kRadius * std::sin(angle)}),
                 "dot")
            .GetComponent<engine::UiImage>()
            ->color = GrownUpGate::kDotEmpty;
    }
    GameObject& star = AddImage(AddElement(holdArea, "GateStar", {360, 360}, {0, 0}), "gate_star");
    // Press and release are both bound on the star, so a touch on the ring around it does not
    // start a hold.
    auto* hold = star.AddComponent<engine::EventTrigger>();
    hold->On(engine::EventTriggerType::PointerDown).AddPersistentListener(gate, "OnHoldStarted");
    hold->On(engine::EventTriggerType::PointerUp).AddPersistentListener(gate, "OnHoldEnded");

    // The 3 seconds are fixed text, not read from the gate, so they have to be kept in step with
    // its hold time by hand.
    Wide(layout,
         AddText(AddElement(card, "GateHowTo", {840, 150}, {0, 130}, kBottom),
                 "Grown-ups: press and hold the star for 3 seconds", 44)
             .gameObject(),
         Placement::At({-400, 170}, {840, 150}, kBottom));
}

}  // namespace app
