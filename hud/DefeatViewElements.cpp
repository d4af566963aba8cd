/*
 * Looks up the defeat view's elements by name and turns its two button clicks into
 * IDefeatViewEvents messages on its own game object.
 */
#include "hud/DefeatViewElements.h"

#include "hud/IDefeatViewEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DefeatViewElements);

void DefeatViewElements::Awake() {
  auto root = FindRoot();
  FindShared(root, "defeat-view", true, false);
  // The searches from here on start inside CurrencyCoins, CurrencyParts and View, so FindShared
  // has to run first.
  CurrencyCoinsDescriptionLabel = Find<pb::Label>(*CurrencyCoins, "description");
  CurrencyPartsDescriptionLabel = Find<pb::Label>(*CurrencyParts, "description");
  ClaimButton = Find<pb::Button>(*View, "claim-coins-button");
  ResumeButton = Find<pb::Button>(*View, "resume-button");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

MaterialTile DefeatViewElements::AddMaterial() {
  // Removes the inline None left by ClearMaterials; otherwise the new tile would sit in a hidden
  // container.
  Materials->ClearStyle(pb::StyleProperty::Display);
  return MaterialTile::AddTo(*Materials);
}

void DefeatViewElements::ClearMaterials() {
  Materials->Clear();
  Materials->SetDisplay(pb::DisplayStyle::None);
}

void DefeatViewElements::ListenToButtons() {
  _buttonListeners.push_back(ClaimButton->OnClick.Subscribe([this](const pb::ClickEvent&) {
    // Sent by interface, so this class needs no reference to the component that handles the click.
    GetGameObject().SendMessage<IDefeatViewEvents>([](IDefeatViewEvents& e) { e.OnClaimClick(); });
  }));
  _buttonListeners.push_back(ResumeButton->OnClick.Subscribe([this](const pb::ClickEvent&) {
    GetGameObject().SendMessage<IDefeatViewEvents>([](IDefeatViewEvents& e) { e.OnResumeClick(); });
  }));
}

}  // namespace planetbot
