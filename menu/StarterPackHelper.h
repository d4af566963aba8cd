#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// On the menu's root object: follows the profile every frame for the starter pack (whether
/// it is offered and how long it has left) and keeps the three offer badges (first- and
/// second-chapter packs, ad-free offer), which stay off once their popup has been opened.
/// The play tab, the shop and the offer popups find it among their parents and read it; it
/// reaches them only through its event lists.
class StarterPackHelper : public pb::Component {
 public:
  static constexpr const char* FrioBadgeKeyName = "FrioPackOpened";
  static constexpr const char* TarenBadgeKeyName = "TarenPackOpened";
  static constexpr const char* NoAdsKeyName = "NoAdsOpened";

  pb::EventList<> OnAvailabilityChanged;
  pb::EventList<> OnRemainingTimeChanged;
  pb::EventList<> OnFrioBadgeChanged;
  pb::EventList<> OnTarenBadgeChanged;
  pb::EventList<> OnNoAdsBadgeChanged;

  bool StarterPackAvailable() const { return _starterPackAvailable; }
  int RemainingHours() const { return _remainingHours; }      ///< may exceed 23
  int RemainingMinutes() const { return _remainingMinutes; }  ///< 0..59
  int RemainingSeconds() const { return _remainingSeconds; }  ///< 0..59

  bool DisplayFrioBadge() const { return _frioBadge; }
  bool DisplayTarenBadge() const { return _tarenBadge; }
  bool DisplayNoAdsBadge() const { return _noAdsBadge; }
  /// Stores the badge (1 under its key once off, 0 when on again) and raises its event, only
  /// when it changes.
  void SetDisplayFrioBadge(bool display);
  void SetDisplayTarenBadge(bool display);
  void SetDisplayNoAdsBadge(bool display);

  static void Describe(pb::Fields<StarterPackHelper>& f) {
    f.Field("OnAvailabilityChanged", &StarterPackHelper::OnAvailabilityChanged)
        .Field("OnRemainingTimeChanged", &StarterPackHelper::OnRemainingTimeChanged)
        .Field("OnFrioBadgeChanged", &StarterPackHelper::OnFrioBadgeChanged)
        .Field("OnTarenBadgeChanged", &StarterPackHelper::OnTarenBadgeChanged)
        .Field("OnNoAdsBadgeChanged", &StarterPackHelper::OnNoAdsBadgeChanged);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetBadge(bool& badge, bool display, const char* key, const pb::EventList<>& changed);

  bool _starterPackAvailable = true;
  int _remainingHours = 0;
  int _remainingMinutes = 0;
  int _remainingSeconds = 0;
  bool _frioBadge = true;
  bool _tarenBadge = true;
  bool _noAdsBadge = true;
};

}  // namespace planetbot
