#include "menu/AlertLockedController.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(AlertLockedController);

void AlertLockedController::FindElements() {
  InfoTextLabel = FindInView<pb::Label>("info-text-label");
  Icon = FindInView("icon");
  InfoIcon = FindInView("info-icon");
  auto header = FindInView("header");
  HeaderTitle = header->Q<pb::Label>("title");
  if (!HeaderTitle) FindInView<pb::Label>("header/title");  // raises, naming what is missing
}

void AlertLockedController::Show(const char* title, const std::string& text, bool infoPicture) {
  // A second request while shown keeps the first texts: a double tap on a locked tab must not
  // rewrite the alert under the finger.
  if (!Hidden()) return;
  HeaderTitle->SetText(title);
  InfoTextLabel->SetText(text);
  Icon->SetDisplay(infoPicture ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
  InfoIcon->SetDisplay(infoPicture ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
  BeginShow();
}

void AlertLockedController::ShowLocked(const std::string& text) {
  Show("LOCKED", text, false);
}

void AlertLockedController::ShowLowPower() {
  Show("LOW POWER",
       "Your power is below recommended. Enemies will be tough. Upgrade your inventory to boost power.",
       false);
}

void AlertLockedController::ShowComingSoon() {
  Show("COMING SOON", "New levels are on their way. Thank you for your patience!", false);
}

void AlertLockedController::ShowPowerCoreExplainer() {
  Show("VANTOREL'S PATH",
       "Destroy enemies to collect power cores and unlock rewards. Upgrade to the Power Pass to supercharge "
       "your "
       "earnings!",
       true);
}

}  // namespace planetbot
