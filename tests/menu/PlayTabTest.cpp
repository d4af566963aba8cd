/*
 * Drives the menu scene's play tab and level map through taps, drags, frames and a hand-moved
 * clock, over a profile that tests install before building the menu and may replace afterwards.
 * Results are read from the UI elements and canvas objects, and from the preferences, PlayerLoot
 * and PlayerLoadout that a play tap leaves behind. A few rules (reward claims, offer counts, the
 * button's look) are called directly with plain numbers instead. Tests that loop over whole-menu
 * cases call TearDown and SetUp themselves, because the menu takes in stored flags, the last run's
 * result and the profile as it is built. PagingTest adds timed drags, since the length of a frame
 * decides whether a release counts as a flick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "menu/PlayViewAnimator.h"
#include "menu/PlayViewController.h"
#include "menu/StarterPackHelper.h"
#include "menu/map/PlayCanvasController.h"
#include "menu/map/PlayViewPage.h"
#include "menu/map/RecyclePages.h"
#include "menu/map/ScrollViewBackground.h"
#include "menu/map/ScrollViewPaging.h"
#include "platform/canvas/CanvasScrollRect.h"
#include "platform/core/WallClock.h"
#include "platform/input/InputSystem.h"

namespace menutest {
namespace {

using planetbot::PlayViewController;

/// The menu scene's root with its play tab and level map, over a profile changed by each test.
class PlayTabTest : public MenuFixture {
 protected:
  // The manual clock goes in before any menu is built, so countdowns move only when a test calls
  // Advance, however many frames run. PlayerLoot and PlayerLoadout are singletons that outlive a
  // test, so both are reset here; otherwise a run started by one case would still be Playing in
  // the next.
  void SetUp() override {
    MenuFixture::SetUp();
    pb::WallClock::Set(clock);
    planetbot::PlayerLoot::Instance().Clear();
    planetbot::PlayerLoadout::Instance() = planetbot::PlayerLoadout{};
  }
  // The base fixture goes first, so the manual clock is still installed while the scene is torn
  // down. The clock object belongs to the fixture and is not recreated when a test restarts
  // itself, so time advanced in one case carries over into the next.
  void TearDown() override {
    MenuFixture::TearDown();
    pb::WallClock::Set(nullptr);
  }
  /// A profile at `level` changed by `change` before it is installed.
  static void ProfileWith(int level, const std::function<void(planetbot::PlayerDataDTO&)>& change) {
    // The JSON is decoded afresh on each call, so edits made by one case never reach another.
    // Calling this while a menu is already up is allowed too: the reward track test swaps the
    // profile that way and sees the tab follow after one frame.
    auto data = planetbot::ProfileJson::DecodeProfile(planetbot::test::LoadFixture("profile_full.json"));
    data->Level = level;
    change(*data);
    planetbot::PlayerStateManager::Instance().UpdateData(data);
  }
  // Needs a profile installed beforehand, since the menu binds to it while being built. The
  // lookups go by object path, so renaming a scene object breaks them. Three page objects are
  // enough for the nine-level map because they are recycled as it scrolls.
  void Build() {
    BuildMenu();
    root = scene->FindObject("MainMenu");
    play = root->Find("PlayView")->GetComponent<PlayViewController>();
    animator = root->Find("PlayView")->GetComponent<planetbot::PlayViewAnimator>();
    helper = root->GetComponent<planetbot::StarterPackHelper>();
    scroll = root->Find("PlayCanvas/ScrollView")->GetComponent<pb::CanvasScrollRect>();
    paging = root->Find("PlayCanvas/ScrollView")->GetComponent<planetbot::ScrollViewPaging>();
    for (int i = 0; i < 3; ++i)
      pages.push_back(root->Find("PlayCanvas/ScrollView/Content/Page" + std::to_string(i))
                          ->GetComponent<planetbot::PlayViewPage>());
    ASSERT_TRUE(play && animator && helper && scroll && paging);
  }
  /// Runs a frame (scene loads happen at its end) and tells whether the loader was loaded.
  bool LoaderLoadedAfterAFrame() {
    // The frame has to run first because a requested load is carried out only at its end. Callers
    // therefore check PlayerLoot and PlayerLoadout before calling this, while the menu scene is
    // still active.
    Frame();
    pb::Scene* active = engine->Scenes().GetActiveScene();
    // With no active scene the answer is false rather than a null dereference.
    return active && active->GetName().find("Loader") != std::string::npos;
  }
  std::string Title() { return static_cast<pb::Label&>(In("play-button", "title")).GetText(); }

  // Shared ownership lets the fixture keep advancing the same clock that WallClock was given.
  std::shared_ptr<pb::ManualWallClock> clock = std::make_shared<pb::ManualWallClock>();
  pb::GameObject* root = nullptr;
  PlayViewController* play = nullptr;
  planetbot::PlayViewAnimator* animator = nullptr;
  planetbot::StarterPackHelper* helper = nullptr;
  pb::CanvasScrollRect* scroll = nullptr;
  planetbot::ScrollViewPaging* paging = nullptr;
  std::vector<planetbot::PlayViewPage*> pages;
};

// ---- starter pack ----

TEST_F(PlayTabTest, TheStarterPackIsFollowedEveryFrameAndKeepsItsLastTimeOnceGone) {
  ProfileWith(8, [](planetbot::PlayerDataDTO& p) {
    p.StarterPack->Available = true;
    // This makes 108309 seconds, which splits into 30 hours, 5 minutes and 9 seconds.
    p.StarterPack->SecondsToExpire = 30 * 3600 + 5 * 60 + 9;
  });
  Build();
  int availability = 0, time = 0;
  // Listening starts after Build, so only changes from here on are counted, not those made while
  // the helper first read the profile.
  helper->OnAvailabilityChanged.AddListener([&] { ++availability; });
  helper->OnRemainingTimeChanged.AddListener([&] { ++time; });
  EXPECT_TRUE(helper->StarterPackAvailable());
  EXPECT_EQ(helper->RemainingHours(), 30);
  EXPECT_EQ(helper->RemainingMinutes(), 5);
  EXPECT_EQ(helper->RemainingSeconds(), 9);
  Frame();
  EXPECT_EQ(time, 0) << "nothing changed within the second";
  // One second takes the figures from 30:05:09 to 30:05:08. The event follows a change in the
  // whole-second figures, not the frame, which is why the frame before this one raised nothing.
  clock->Advance(pb::Seconds(1));
  Frame();
  EXPECT_EQ(time, 1);
  EXPECT_EQ(helper->RemainingSeconds(), 8);
  EXPECT_EQ(Display("starter-pack-button"), pb::DisplayStyle::Flex);
  // With one second already spent, these 108308 seconds use up the remaining time exactly, so this
  // also pins the boundary: zero seconds left counts as expired.
  clock->Advance(pb::Seconds(30 * 3600 + 5 * 60 + 8));
  Frame();
  EXPECT_FALSE(helper->StarterPackAvailable());
  EXPECT_EQ(availability, 1);
  EXPECT_EQ(helper->RemainingSeconds(), 8) << "the last figures stay";
  EXPECT_EQ(Display("starter-pack-button"), pb::DisplayStyle::None) << "the tab rebinds on the change";
}

TEST_F(PlayTabTest, WithoutAStarterPackTheFirstPollTurnsItOffOnce) {
  ProfileWith(8, [](planetbot::PlayerDataDTO& p) { p.StarterPack->Available = false; });
  Build();
  EXPECT_FALSE(helper->StarterPackAvailable());
  // The sum is zero only if the figures were never filled from a pack on offer; the helper polled
  // during Build, so no extra frame is needed.
  EXPECT_EQ(helper->RemainingHours() + helper->RemainingMinutes() + helper->RemainingSeconds(), 0);
}

TEST_F(PlayTabTest, BadgesStartFromTheirStoredFlagsAndWriteOnlyAChange) {
  struct Case {
    const char* Name;
    int Stored;  // INT_MIN: no key
    bool Badge;
  };
  // The stored flag is the reverse of the badge: only 1 turns the badge off, while 0, a missing
  // key and -1 leave it on. A new player with no key therefore sees the badge.
  for (const Case& c : {Case{"opened", 1, false}, Case{"zero", 0, true}, Case{"missing", INT32_MIN, true},
                        Case{"negative", -1, true}}) {
    // The helper takes the flag while the menu is built, so the preference must be written between
    // the restart and Build. Changing it on a live menu would not test the starting value.
    TearDown();
    SetUp();
    if (c.Stored != INT32_MIN)
      pb::Preferences::SetInt(planetbot::StarterPackHelper::FrioBadgeKeyName, c.Stored);
    Profile(8);
    Build();
    EXPECT_EQ(helper->DisplayFrioBadge(), c.Badge) << c.Name;
  }
  int changed = 0;
  helper->OnNoAdsBadgeChanged.AddListener([&] { ++changed; });
  // Setting the value the badge already has must neither raise the event nor create the key. A
  // write here would turn "never seen" into a stored 0.
  helper->SetDisplayNoAdsBadge(true);  // already on
  EXPECT_EQ(changed, 0);
  EXPECT_FALSE(pb::Preferences::HasKey(planetbot::StarterPackHelper::NoAdsKeyName));
  helper->SetDisplayNoAdsBadge(false);
  // Turning the badge off stores 1 and turning it on again stores 0, matching how the flags are
  // read at the start. The two real changes give two events.
  EXPECT_EQ(pb::Preferences::GetInt(planetbot::StarterPackHelper::NoAdsKeyName), 1);
  helper->SetDisplayNoAdsBadge(true);
  EXPECT_EQ(pb::Preferences::GetInt(planetbot::StarterPackHelper::NoAdsKeyName), 0);
  EXPECT_EQ(changed, 2);
  // No frame runs between the last change and this check, so the button's badge has to be right
  // without waiting for one.
  EXPECT_EQ(In("no-ads-button", "badge").Resolved().Display, pb::DisplayStyle::Flex);
}

// ---- binding ----

TEST_F(PlayTabTest, TheStarterPackHidesTheChapterPacksWhichFollowTheirPlanet) {
  // Both chapter packs are available in the profile of each case, so what differs is only the
  // starter pack and the player level. Level 5 already stands on the second story level, as level
  // 8 does, so in the last case it is the unlock level and not the planet that hides the Frio
  // pack.
  struct Case {
    const char* Name;
    int Level;
    bool Starter;
    bool Frio, Taren;
  };
  // Player level 8 is on Frio's second level; the Taren pack needs a Taren level.
  for (const Case& c :
       {Case{"starter offered", 8, true, false, false}, Case{"no starter, Frio", 8, false, true, false},
        Case{"below the unlock level", 5, false, false, false}}) {
    TearDown();
    SetUp();
    ProfileWith(c.Level, [&](planetbot::PlayerDataDTO& p) {
      p.StarterPack->Available = c.Starter;
      p.StarterPack->SecondsToExpire = 3600;
      p.FrioPackAvailable = true;
      p.TarenPackAvailable = true;
    });
    Build();
    EXPECT_EQ(play->ShowStarterPack(), c.Starter) << c.Name;
    EXPECT_EQ(play->ShowFrioPack(), c.Frio) << c.Name;
    EXPECT_EQ(play->ShowTarenPack(), c.Taren) << c.Name;
    EXPECT_EQ(Display("frio-pack-button"), c.Frio ? pb::DisplayStyle::Flex : pb::DisplayStyle::None)
        << c.Name;
  }
}

TEST_F(PlayTabTest, TheRewardTrackShowsItsBarItsClaimClassOrItsEnd) {
  // 45 cores: tier 1 with 15 left over.
  ProfileWith(8, [](planetbot::PlayerDataDTO& p) {
    p.Balance->PowerCores = 45;
    // Tier 1 is reached and the free rewards of tiers 0 and 1 are both taken. Without premium
    // nothing is left to claim, so the claim class must be absent.
    p.BattlePass->FreeClaimed = {0, 1};
    p.BattlePass->Premium = false;
  });
  Build();
  EXPECT_EQ(Display("battle-pass-button"), pb::DisplayStyle::Flex);
  EXPECT_FALSE(HasClass("battle-pass-button", PlayViewController::_battlePassButtonClaimClassName));
  EXPECT_EQ(In("battle-pass-button", "bar").Resolved().Display, pb::DisplayStyle::Flex);
  // The 15 cores left over fill half the bar, so the step from tier 1 to tier 2 is 30 cores: 15 /
  // 30 = 0.5. The bar is drawn by scaling along x.
  EXPECT_NEAR(In("battle-pass-button", "progress").Resolved().Scale.x, 0.5f, 1e-4f);

  // The same 45 cores with tier 1's free reward still open. The menu is not rebuilt, so the claim
  // class must arrive through the profile update and the following frame.
  ProfileWith(8, [](planetbot::PlayerDataDTO& p) {
    p.Balance->PowerCores = 45;
    p.BattlePass->FreeClaimed = {0};
  });
  Frame();
  EXPECT_TRUE(HasClass("battle-pass-button", PlayViewController::_battlePassButtonClaimClassName));
  EXPECT_EQ(In("battle-pass-button", "bar").Resolved().Display, pb::DisplayStyle::Flex)
      << "the bar keeps its state";

  // At player level 6 the button is gone, and its placeholder with it, so the layout keeps no
  // empty slot.
  ProfileWith(6, [](planetbot::PlayerDataDTO&) {});
  Frame();
  EXPECT_EQ(Display("battle-pass-button"), pb::DisplayStyle::None);
  EXPECT_EQ(Display("placeholder-battle-pass-1"), pb::DisplayStyle::None);
}

TEST_F(PlayTabTest, AnyRewardToClaimWalksTheTiersUpToTheReachedOneThenTheBonus) {
  // Tier is the highest tier reached, counted from 0, and the test passes 3 as the number of
  // tiers. The bonus counts only once the last tier is reached: with tiers 0 and 1 claimed at tier
  // 1 the bonus is unclaimed too, yet nothing is due, while at tier 2 the same open bonus makes
  // the answer true.
  struct Case {
    const char* Name;
    std::vector<int32_t> Free, Premium;
    bool HasPremium, Bonus;
    int Tier;
    bool Expected;
  };
  const Case cases[] = {
      {"free reward of tier 0 open", {}, {}, false, false, 0, true},
      {"all reached free claimed", {0, 1}, {}, false, false, 1, false},
      {"premium open", {0, 1}, {0}, true, false, 1, true},
      {"every tier claimed, bonus open", {0, 1, 2}, {}, false, false, 2, true},
      {"every tier and the bonus claimed", {0, 1, 2}, {}, false, true, 2, false},
  };
  for (const Case& c : cases) {
    planetbot::BattlePassDTO state;
    state.FreeClaimed = c.Free;
    state.PremiumClaimed = c.Premium;
    state.Premium = c.HasPremium;
    state.BonusClaimed = c.Bonus;
    EXPECT_EQ(PlayViewController::AnyRewardToClaim(state, c.Tier, 3), c.Expected) << c.Name;
  }
}

TEST_F(PlayTabTest, TheTasksButtonShowsWhenUnlockedWithItsBadgeForADoneTask) {
  ProfileWith(8, [](planetbot::PlayerDataDTO& p) {
    p.Tasks->Unlocked = true;
    p.Tasks->Items = {std::make_shared<planetbot::TaskDTO>(), std::make_shared<planetbot::TaskDTO>()};
    p.Tasks->Items[0]->Id = "a";
    // Task "a" stands at 3 of 3 and so is done, while "b" has a goal but no count set. One done
    // task is enough for the badge.
    p.Tasks->Items[0]->Goal = 3;
    p.Tasks->Items[0]->Count = 3;
    p.Tasks->Items[1]->Id = "b";
    p.Tasks->Items[1]->Goal = 3;
  });
  Build();
  EXPECT_EQ(Display("tasks-button"), pb::DisplayStyle::Flex);
  EXPECT_EQ(In("tasks-button", "badge").Resolved().Display, pb::DisplayStyle::Flex);
}

// ---- the play tap ----

TEST_F(PlayTabTest, ATapWhileAnotherPageIsCentredOnlyScrollsBack) {
  Profile(8);
  Build();
  // Level 8 belongs to page 1, so page 4 is an upcoming one and the title names the level to clear
  // instead of offering a run.
  paging->ScrollToPage(4);
  Seconds(2);
  EXPECT_EQ(paging->GetCurrentPage(), 4);
  EXPECT_EQ(Title(), "CLEAR LEVEL 02");
  EXPECT_TRUE(driver->Click("play-button"));
  // The tap is heard like any other, but must leave PlayerLoot Empty and load nothing. The run is
  // refused by the page in view, not by a disabled button.
  EXPECT_EQ(Sounds().size(), 1u);
  EXPECT_FALSE(LoaderLoadedAfterAFrame());
  EXPECT_EQ(planetbot::PlayerLoot::Instance().State(), planetbot::PlayerLootState::Empty);
  Seconds(2);
  EXPECT_EQ(paging->GetCurrentPage(), 1);
  EXPECT_EQ(Title(), "PLAY");
}

TEST_F(PlayTabTest, PastTheLastStageATapShowsComingSoonAndStartsNothing) {
  // Level 100 lies beyond the last stage of the story. The button still takes taps, but they lead
  // to the locked alert and no loader is requested.
  Profile(100);
  Build();
  EXPECT_EQ(Title(), "COMING SOON");
  EXPECT_TRUE(driver->Click("play-button"));
  EXPECT_FALSE(LoaderLoadedAfterAFrame());
  EXPECT_EQ(static_cast<pb::Label&>(In("alert-locked", "title")).GetText(), "COMING SOON");
}

TEST_F(PlayTabTest, ATapOnTheCurrentPageFillsTheRunRecordsThenLoadsTheLoader) {
  struct Case {
    const char* Name;
    int Level;
    int64_t Chests;
    bool MaterialChest, ChestAtUnlockLevel, HardStageAttempted;
  };
  // Player level 5 (the chest unlock level) opens the second level on a plain stage, 6 is the
  // hard-stage level of the locking rules, 7 the second level's hard stage, 4 the first's boss.
  const Case cases[] = {
      {"chest unlock level, plain stage", 5, 0, false, true, false},
      {"hard-stage level", 6, 0, false, false, true},
      {"hard stage above the unlock level", 7, 3, true, false, false},
      {"boss stage below the unlock level", 4, 0, false, false, false},
  };
  for (const Case& c : cases) {
    // PlayerLoot must be Empty and HardStageAttempt unset before each tap, or the previous case's
    // run and mark would be read as this one's.
    TearDown();
    SetUp();
    ProfileWith(c.Level, [&](planetbot::PlayerDataDTO& p) {
      p.Chests = c.Chests;
      // The profile holds coins in 64 bits and the loadout in 32. The low 32 bits of 2^40 are all
      // zero, so a plain narrowing would start the run with 0 coins; the clamp gives 2147483647
      // instead.
      p.Balance->Coins = int64_t{1} << 40;  // clamped for the run, never wrapped
      p.Balance->Parts = 77;
      p.Balance->SkipAds = 2;
    });
    Build();
    EXPECT_TRUE(driver->Click("play-button")) << c.Name;
    auto& loot = planetbot::PlayerLoot::Instance();
    auto& loadout = planetbot::PlayerLoadout::Instance();
    // Read straight after the click, before any frame: the records are filled within the tap
    // itself, so they are complete by the time the loader scene starts.
    EXPECT_EQ(loot.State(), planetbot::PlayerLootState::Playing) << c.Name;
    EXPECT_EQ(loot.Level(), c.Level) << c.Name;
    EXPECT_EQ(loot.DropMaterialChest(), c.MaterialChest) << c.Name;
    EXPECT_EQ(loot.ClaimingRewardedChestsPreventsDroppingMaterialChest(), c.ChestAtUnlockLevel) << c.Name;
    EXPECT_EQ(loadout.Level, c.Level) << c.Name;
    EXPECT_EQ(loadout.Coins, INT32_MAX) << c.Name;
    EXPECT_EQ(loadout.Parts, 77) << c.Name;
    EXPECT_EQ(loadout.SkipAds, 2) << c.Name;
    EXPECT_EQ(loadout.Chests, static_cast<int>(c.Chests)) << c.Name;
    // The hard stage is marked after the loadout, so the shop opens only with the next run.
    EXPECT_EQ(loadout.ShopLocked, c.Level <= 6) << c.Name;
    // At level 6 the mark reads 1 here while the loadout above still says the shop is locked,
    // which shows the order of the two steps. Level 7 opens the shop although its mark is unset.
    EXPECT_EQ(pb::Preferences::GetInt("HardStageAttempt", 0), c.HardStageAttempted ? 1 : 0) << c.Name;
    EXPECT_TRUE(LoaderLoadedAfterAFrame()) << c.Name;
  }
}

TEST_F(PlayTabTest, PowerEqualToTheOptimalIsNotBelowItAndTheFlagWaitsForItsUnlockLevel) {
  // The fixture's gear gives a known power; the base optimal power is set around it.
  Profile(8);
  Build();
  // CalculatePlayerStats fills these three by reference. The loadout must carry the same health
  // and attack as the inventory view works out, so the test takes them from that view rather than
  // from fixed numbers.
  int hp = 0, atk = 0, power = 0;
  root->Find("InventoryView")
      ->GetComponent<planetbot::InventoryViewController>()
      ->CalculatePlayerStats(hp, atk, power);
  const planetbot::InventoryConfig catalogue =
      *pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig");
  // The comparison is strict: a power equal to the optimal one gives false, and the player is not
  // flagged.
  const bool below = power < catalogue.CalculateOptimalPower(8);
  EXPECT_TRUE(driver->Click("play-button"));
  EXPECT_EQ(planetbot::PlayerLoadout::Instance().PlayerBelowOptiomalPower, below);
  EXPECT_EQ(planetbot::PlayerLoadout::Instance().PlayerHp, hp);
  EXPECT_EQ(planetbot::PlayerLoadout::Instance().PlayerAtk, atk);

  TearDown();
  SetUp();
  Profile(2);  // below the optimal-power unlock level: never flagged
  Build();
  EXPECT_TRUE(driver->Click("play-button"));
  EXPECT_FALSE(planetbot::PlayerLoadout::Instance().PlayerBelowOptiomalPower);
}

// ---- the special offer ----

TEST_F(PlayTabTest, TheDefeatCountOpensTheOfferAtOddCountsFromTheCliff) {
  struct Case {
    int Attempts, Cliff, Interval;
    bool Due;
  };
  // Nothing is due below the cliff. From there a positive interval spaces the offers: with cliff 3
  // and interval 2, five attempts are 2 past the cliff, a whole interval, so due; six are 3 past
  // and not due. An interval of 0 or below means no spacing, so 4 is due for both 0 and -2, and no
  // remainder by zero may be taken.
  const Case cases[] = {{1, 3, 2, false}, {2, 3, 2, false}, {3, 3, 2, true}, {4, 3, 2, false},
                        {5, 3, 2, true},  {6, 3, 2, false}, {7, 3, 2, true}, {2, 3, 0, false},
                        {3, 3, 0, true},  {4, 3, 0, true},  {4, 3, -2, true}};
  for (const Case& c : cases)
    EXPECT_EQ(PlayViewController::SpecialOfferDue(c.Attempts, c.Cliff, c.Interval), c.Due)
        << c.Attempts << " with cliff " << c.Cliff << " and interval " << c.Interval;
}

TEST_F(PlayTabTest, OnlyADefeatAtALevelFromFiveCountsTowardsTheOffer) {
  struct Case {
    const char* Name;
    int Level;
    bool Lost;
    int StoredLevel, StoredAttempts;
    int Attempts;  // stored afterwards, -1: untouched
    bool Opened;
  };
  // The count belongs to one level. Stored level 7 with 4 attempts restarts at 1 for a defeat at
  // level 8, whereas stored level 8 goes from 2 to 3, which is the cliff, and then from 3 to 4,
  // which is between offers. A won run and a defeat at level 4 leave the stored count at 2.
  const Case cases[] = {
      {"first defeat at a new level", 8, true, 7, 4, 1, false},
      {"third defeat in a row", 8, true, 8, 2, 3, true},
      {"fourth defeat in a row", 8, true, 8, 3, 4, false},
      {"a won last run", 8, false, 8, 2, -1, false},
      {"a low level", 4, true, 4, 2, -1, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // The stored count and the finished run must both be in place before the menu is built,
    // because the check reads them in the menu's first frame.
    pb::Preferences::SetInt(PlayViewController::DefeatLevelKey, c.StoredLevel);
    pb::Preferences::SetInt(PlayViewController::DefeatAttemptsKey, c.StoredAttempts);
    auto& loot = planetbot::PlayerLoot::Instance();
    loot.StartLevel(c.Level, false, false);
    if (c.Lost)
      loot.Defeat(false);
    else
      loot.Victory();
    ProfileWith(c.Level, [](planetbot::PlayerDataDTO& p) {
      p.StarterPack->Available = true;
      p.StarterPack->SecondsToExpire = 3600;
    });
    int opened = 0;
    // The listener is attached through BuildMenu's callback, while the menu is still being set up;
    // added after the call returns, it could miss the opening. Build is bypassed here, so the
    // fixture's own pointers such as play and helper are not set in this test.
    BuildMenu([&](pb::GameObject& menuRoot) {
      menuRoot.Find("PlayView")
          ->GetComponent<PlayViewController>()
          ->OnStarterPackButtonClicked.AddListener([&] { ++opened; });
    });
    Frame();  // the check ran at the end of the first frame, once
    EXPECT_EQ(pb::Preferences::GetInt(PlayViewController::DefeatAttemptsKey),
              c.Attempts < 0 ? c.StoredAttempts : c.Attempts)
        << c.Name;
    EXPECT_EQ(opened > 0, c.Opened) << c.Name;
  }
}

// ---- the play button's look ----

TEST_F(PlayTabTest, ThePlayButtonFollowsTheMapAtPageBoundsAndMidpoints) {
  planetbot::PlayViewAnimator look;
  look.CurrentLevel = 1;
  struct Case {
    const char* Name;
    float Page;  // fractional page of nine
    float TitleAlpha, Pattern, Outline;
    int Rounded;
  };
  // With level 1 current, the pattern is full on page 1 and fades evenly towards both neighbours:
  // 0.3 at page 0.3 and 0.5 at 1.5. The outline stays full up to the current page and fades only
  // towards upcoming ones. The title vanishes at a midpoint where its text changes, but not at
  // 2.5, where both sides show the same text. Midpoints round to the even page: 0.5 to 0, 1.5 to 2
  // and 2.5 to 2.
  const Case cases[] = {
      {"on the current page", 1, 1, 1, 1, 1},
      {"on a completed page", 0, 1, 0, 1, 0},
      {"halfway completed to current", 0.5f, 0, 0.5f, 1, 0},
      {"three tenths of the way", 0.3f, 1, 0.3f, 1, 0},
      {"halfway current to upcoming", 1.5f, 0, 0.5f, 0.5f, 2},
      {"between two upcoming pages", 2.5f, 1, 0, 0, 2},
  };
  for (const Case& c : cases) {
    // The look takes a scroll position from 0 to 1, and nine pages have eight steps between them,
    // so page 1.5 is passed as 1.5 / 8 = 0.1875.
    const auto l = look.ComputeLook(c.Page / 8, 9);
    EXPECT_NEAR(l.TitleAlpha, c.TitleAlpha, 1e-4f) << c.Name;
    EXPECT_NEAR(l.PatternOpacity, c.Pattern, 1e-4f) << c.Name;
    EXPECT_NEAR(l.OutlineOpacity, c.Outline, 1e-4f) << c.Name;
    EXPECT_EQ(l.RoundedPage, c.Rounded) << c.Name;
  }
  // Titles are chosen by where the page lies relative to CurrentLevel. Page 5 still reads "02"
  // because the text names the current level, index 1 shown from one, and not the page in view.
  EXPECT_EQ(look.TitleText(0), "COMPLETED");
  EXPECT_EQ(look.TitleText(1), "PLAY");
  EXPECT_EQ(look.TitleText(5), "CLEAR LEVEL 02");
  // A campaign of one level is one page at position 0 whatever the scroll says.
  look.CurrentLevel = 0;
  const auto single = look.ComputeLook(0.7f, 1);
  EXPECT_EQ(single.RoundedPage, 0);
  EXPECT_FLOAT_EQ(single.TitleAlpha, 1);
}

// ---- paging ----

class PagingTest : public PlayTabTest {
 protected:
  // Plays a horizontal drag through the given x positions, with one frame between moves and one
  // more before the release at the last position. The frame length sets the speed: 20 units per
  // 0.2 s is 100 a second, while 80 units per 1/60 s is 4800. The list must not be empty, since
  // its first and last entries are read.
  void Drag(std::vector<float> xs, float frame = 1.0f / 60) {
    auto& input = engine->GetSystem<pb::InputSystem>();
    input.PointerDown(0, {xs.front(), 450});
    for (size_t i = 1; i < xs.size(); ++i) {
      Frame(frame);
      input.PointerMove(0, {xs[i], 450});
    }
    Frame(frame);
    input.PointerUp(0, {xs.back(), 450});
  }
};

TEST_F(PagingTest, ASlowReleaseSnapsToTheNearestPageAndAFlickFlipsAtMostOne) {
  Profile(8);  // page 1
  Build();
  struct Case {
    const char* Name;
    std::vector<float> Xs;
    float Frame;
    int Page;
  };
  // The cases run on one menu, each starting from the page the last one reached: 1, 1, 2, 3, then
  // back to 2. Dragging to a smaller x moves to a later page. The slow drags cover 200 and 600
  // units, on either side of half a page, and the flick covers only 260 yet still turns the page,
  // so speed overrules distance.
  const Case cases[] = {
      {"slow, short of half a page", {900, 880, 860, 840, 820, 800, 780, 760, 740, 720, 700}, 0.2f, 1},
      {"slow, past half a page", {1000, 950, 900, 850, 800, 750, 700, 650, 600, 550, 500, 450, 400}, 0.2f, 2},
      {"a short quick flick", {900, 880, 800, 720, 640}, 1.0f / 60, 3},
      {"a long quick flick back", {100, 400, 800, 1000}, 1.0f / 60, 2},
  };
  for (const Case& c : cases) {
    Drag(c.Xs, c.Frame);
    Seconds(2);
    EXPECT_EQ(paging->GetCurrentPage(), c.Page) << c.Name;
  }
  // Even a flick across two pages moves only one from where the drag began.
  Drag({100, 600, 1000, 1060}, 1.0f / 60);
  Seconds(2);
  EXPECT_EQ(paging->GetCurrentPage(), 1);
}

TEST_F(PagingTest, PastAnEndTheSpringActsBeforeAnySnapAndScrollingWaitsForTheRelease) {
  Profile(0);  // page 0
  Build();
  auto& input = engine->GetSystem<pb::InputSystem>();
  input.PointerDown(0, {200, 450});
  Frame();
  input.PointerMove(0, {600, 450});
  Frame();
  input.PointerMove(0, {900, 450});
  Frame();
  // Pulling right on the first page takes the position below 0, so the rect lets the content go
  // past its end during a drag instead of clamping it.
  EXPECT_LT(scroll->HorizontalNormalizedPosition(), 0);
  paging->ScrollToPage(3);  // ignored during the drag
  input.PointerUp(0, {900, 450});
  Seconds(2);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-3f);
  // Had the request for page 3 been kept until the release, the target would be 3 here. It is
  // dropped, not postponed.
  EXPECT_EQ(paging->TargetPage(), 0);
  // The nine pages are numbered 0 to 8. An index past the end is ignored rather than clamped, so
  // the map does not run to page 8.
  paging->ScrollToPage(9);  // beyond the story: ignored
  Seconds(1);
  EXPECT_EQ(paging->GetCurrentPage(), 0);
}

TEST_F(PagingTest, AFrameOfNoRealTimeAddsNoDragSpeed) {
  Profile(8);
  Build();
  auto& input = engine->GetSystem<pb::InputSystem>();
  input.PointerDown(0, {900, 450});
  Frame(0.2f);
  // The moves cover 30 and then 70 units in 0.2 s each, at most 350 a second, and 100 units in
  // all. That is neither a flick nor half a page, so the map must settle back on page 1.
  input.PointerMove(0, {870, 450});
  Frame(0.2f);
  input.PointerMove(0, {800, 450});
  Frame(0);  // a frame of no real time: skipped, not a division by zero
  Frame(0.2f);
  input.PointerUp(0, {800, 450});
  Seconds(2);
  EXPECT_EQ(paging->GetCurrentPage(), 1) << "a slow drag with a frame of no time flips nothing";
}

// ---- pages ----

TEST_F(PlayTabTest, PagesColourTheirSegmentsAndLabelsByProgress) {
  Profile(8);  // level 1 (the second), stage 3: the boss stage
  Build();
  auto segment = [&](int page, int i) {
    return root->Find("PlayCanvas/ScrollView/Content/Page" + std::to_string(page))
        ->Find("Bars/Segment" + std::to_string(i));
  };
  auto sprite = [&](int page, int i) { return segment(page, i)->GetComponent<pb::CanvasImage>()->Sprite; };
  auto text = [&](int page, const char* path) {
    return root->Find("PlayCanvas/ScrollView/Content/Page" + std::to_string(page))
        ->Find(path)
        ->GetComponent<pb::CanvasText>()
        ->Text;
  };
  // Page 0: passed, five stages (the tutorial is its extra stage).
  EXPECT_EQ(sprite(0, 0), "UI/Map/SegmentGreenLeft");
  // The sprite's ending follows the place in the bar: the last segment in use gets the right-hand
  // cap. That is segment 4 on this five-stage page and segment 3 on the four-stage page after it.
  EXPECT_EQ(sprite(0, 4), "UI/Map/SegmentGreenRight");
  EXPECT_EQ(text(0, "StageRow/Stage"), "Stage: 5/5");
  // Page 1: current, the boss stage in red, the fifth segment hidden.
  EXPECT_EQ(sprite(1, 2), "UI/Map/SegmentGreenMid");
  EXPECT_EQ(sprite(1, 3), "UI/Map/SegmentRedRight");
  // A page carries five segment objects whatever its level needs, so one with four stages must
  // switch the spare off. Recycled pages depend on this, as a page object may go from a five-stage
  // level to a four-stage one.
  EXPECT_FALSE(segment(1, 4)->ActiveSelf());
  // Stages count from 0 inside and from 1 on screen, so stage 3 reads 4/4.
  EXPECT_EQ(text(1, "StageRow/Stage"), "Stage: 4/4");
  EXPECT_EQ(text(1, "LevelRow/Level"), "Level 02");
  // Page 2: upcoming, grey and locked.
  EXPECT_EQ(sprite(2, 0), "UI/Map/SegmentGreyLeft");
  EXPECT_EQ(text(2, "StageRow/Stage"), "Stage: 0/4");
  EXPECT_TRUE(pages[2]->Locked());
  EXPECT_FALSE(pages[1]->Locked());
  // The optimal power shows on the current page only, as a warning only when power is low.
  EXPECT_TRUE(root->Find("PlayCanvas/ScrollView/Content/Page1")->Find("PowerRow/PowerLabel")->ActiveSelf());
  EXPECT_FALSE(root->Find("PlayCanvas/ScrollView/Content/Page0")->Find("PowerRow/PowerLabel")->ActiveSelf());
  // The boss label sits on its segment, coloured for the current stage.
  auto* boss = segment(1, 3)->Find("BossText");
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->ActiveSelf());
}

TEST_F(PlayTabTest, TheContentHoldsEveryPageAndEachPageSitsInItsLevelsSlot) {
  Profile(8);
  Build();
  auto* content = root->Find("PlayCanvas/ScrollView/Content")->GetComponent<pb::RectTransform>();
  const float w = 1080, n = 9;
  // For nine levels this is 1080 * 8.2 = 8856 units.
  EXPECT_NEAR(content->Size().x, w * (0.1f + 0.9f * n), 1e-2f);
  // The padding is 0.1 * 8856 / 9 = 98.4, split between the two ends, which leaves (8856 - 98.4) /
  // 9, about 973.07, for a page. Page 0 then starts at 49.2 and page 1 at about 1022.27.
  const float padding = 0.1f * content->Size().x / n;
  const float page = (content->Size().x - padding) / n;
  for (auto* p : pages) {
    auto* rect = p->GetComponent<pb::RectTransform>();
    // Adding the rect's own X to its local position gives its left edge, and subtracting the
    // content's X measures that from the content's left edge, so the check holds whatever the
    // pivots are.
    EXPECT_NEAR(rect->LocalPositionInParent().x + rect->GetRect().X - content->GetRect().X,
                padding / 2 + page * static_cast<float>(p->PageIndex()), 1e-2f)
        << p->PageIndex();
    EXPECT_NEAR(rect->Size().x, page, 1e-2f);
  }
  // The rows of a page are spaced evenly down its height.
  auto* first = root->Find("PlayCanvas/ScrollView/Content/Page1/LevelRow")->GetComponent<pb::RectTransform>();
  auto* second =
      root->Find("PlayCanvas/ScrollView/Content/Page1/Dioramas")->GetComponent<pb::RectTransform>();
  auto* third = root->Find("PlayCanvas/ScrollView/Content/Page1/StageRow")->GetComponent<pb::RectTransform>();
  // Y grows upwards, so a row's top is its rect's maximum and its bottom the rect's Y. The gap
  // between two rows is the upper one's bottom minus the lower one's top.
  auto top = [](pb::RectTransform* r) { return r->LocalPositionInParent().y + r->GetRect().Max().y; };
  auto bottom = [](pb::RectTransform* r) { return r->LocalPositionInParent().y + r->GetRect().Y; };
  EXPECT_NEAR(bottom(first) - top(second), bottom(second) - top(third), 1e-2f);
}

TEST_F(PlayTabTest, OnlyTheWarningPowerIconOpensTheLowPowerAlert) {
  // Player level 8 is the second level's boss stage; bound with the player's power low, the
  // current page shows the warning form.
  Profile(8);
  Build();
  // The page objects are reused for different levels, so this makes sure object 1 really holds
  // level 1 before it is bound by hand.
  ASSERT_EQ(pages[1]->PageIndex(), 1);
  pages[0]->OnPowerClick();  // a completed page: no warning, no alert
  Frame();
  EXPECT_NE(static_cast<pb::Label&>(In("alert-locked", "title")).GetText(), "LOW POWER");
  // Binding the page directly forces the low-power state without needing a profile whose gear is
  // weak enough. The large figure is also easy to recognise in the label checked below.
  pages[1]->BindPage(1, *pb::Assets::Load<planetbot::StoryConfig>("Config/StoryConfig")->Levels[1], 1, 3,
                     false, 1000000, 3, false, 2, true, false);
  ASSERT_TRUE(pages[1]->OptimalPowerIcon());
  EXPECT_EQ(root->Find("PlayCanvas/ScrollView/Content/Page1/PowerRow/PowerValue")
                ->GetComponent<pb::CanvasText>()
                ->Text,
            "1000000");
  pages[1]->OnPowerClick();
  Frame();
  EXPECT_EQ(static_cast<pb::Label&>(In("alert-locked", "title")).GetText(), "LOW POWER");
}

TEST_F(PlayTabTest, ScrollingAcrossPagesRebindsOnlyThePagesThatLeftTheWindow) {
  Profile(8);
  Build();
  std::vector<int> before;
  // Building the menu has already bound the pages, so the test compares against these counts
  // instead of assuming they start from a fixed number.
  for (auto* p : pages) before.push_back(p->BindCount());
  paging->ScrollToPage(2);  // window 1..3: page object 0 takes level 3
  Seconds(2);
  EXPECT_EQ(pages[0]->PageIndex(), 3);
  EXPECT_EQ(pages[0]->BindCount(), before[0] + 1);
  EXPECT_EQ(pages[1]->BindCount(), before[1]);
  EXPECT_EQ(pages[2]->BindCount(), before[2]);
  EXPECT_TRUE(pages[2]->IsCurrentPage);
  // Level 2 is still locked at player level 8, so being the centred page is not enough to animate
  // it; both sides come out false here.
  EXPECT_TRUE(pages[2]->Animating() == !pages[2]->Locked());
  // The windows 1..3 and 4..6 share no level, so no page object can keep its binding.
  paging->ScrollToPage(5);  // window 4..6: all three move
  Seconds(3);
  std::vector<int> indices;
  for (auto* p : pages) indices.push_back(p->PageIndex());
  // Which object takes which level depends on the order in which pages left the window, so only
  // the set of indices is compared.
  std::sort(indices.begin(), indices.end());
  EXPECT_EQ(indices, (std::vector<int>{4, 5, 6}));
}

TEST_F(PlayTabTest, TheBackgroundBlendsTheTwoNearestLevelsAndFadesTheNameHalfway) {
  Profile(8);
  Build();
  auto* planet = root->Find("PlayCanvas/Background/Planet")->GetComponent<pb::CanvasText>();
  const std::string onPageOne = planet->Text;
  EXPECT_FALSE(onPageOne.empty());
  EXPECT_NEAR(planet->Color.w, 1, 1e-4f);
  // Held by a drag, so the paging leaves the position where the test puts it.
  paging->OnBeginDrag(pb::PointerEventData{});
  // Position 1.5 / 8 is exactly between pages 1 and 2, where both levels weigh one half.
  scroll->SetHorizontalNormalizedPosition(1.5f / 8);
  Frame();
  EXPECT_NEAR(planet->Color.w, 0, 1e-3f) << "transparent halfway between two pages";
  auto* image = root->Find("PlayCanvas/Background")->GetComponent<pb::CanvasImage>();
  // The blend is written to a material owned by this image; writing to a shared one would recolour
  // whatever else is drawn with it. The check also guards the material read below.
  ASSERT_TRUE(image->HasOwnMaterial());
  const auto& levels = pb::Assets::Load<planetbot::StoryConfig>("Config/StoryConfig")->Levels;
  const pb::Color mid = (levels[1]->Location->EndColor + levels[2]->Location->EndColor) * 0.5f;
  // The property behind ColorStartName is compared with the mix of the two levels' EndColor
  // values, so the names on the two sides do not match up.
  const pb::Color start = image->DrawnMaterial()->GetColor(planetbot::ScrollViewBackground::ColorStartName);
  EXPECT_NEAR(start.x, mid.x, 1e-3f);
  EXPECT_NEAR(start.y, mid.y, 1e-3f);
  scroll->SetHorizontalNormalizedPosition(2.0f / 8);
  Frame();
  EXPECT_NEAR(planet->Color.w, 1, 1e-3f);
  // Full opacity returns only together with the new name, so the text is swapped while it is
  // transparent and the change is not seen.
  EXPECT_EQ(planet->Text, levels[2]->Location->Name);
}

}  // namespace
}  // namespace menutest
