/*
 * Looks up the shop screen's elements once at wake-up and then works in both directions between
 * the document and the shop's logic. Outwards, taps and scrolling are turned into
 * `IShopViewEvents` calls, sent through the game object, so the receivers never touch the elements
 * to listen. Inwards, the update and bind methods write purchases and daily deals into cards that
 * are looked up by index. Both directions rely on the number that ends a card's name, which is the
 * index handed to the listeners and the one used to find the card again. Listeners exist only
 * between `OnEnable` and `OnDisable`, and none are added unless `Awake` got to its end.
 */
#include "store/ShopViewElements.h"

#include <charconv>

#include "backend/products/ShopPartsPurchase.h"
#include "hud/GlobalColors.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "store/IShopViewEvents.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ShopViewElements);

namespace {

// Indexed by rank. Ranks 0 and 1 share one class, which is why `UpdateRarityClass` can start its
// loop at 1.
constexpr const char* rarityClasses[] = {
    "shop-item--common", "shop-item--common",    "shop-item--great",        "shop-item--rare",
    "shop-item--epic",   "shop-item--legendary", "shop-item--experimental", "shop-item--mythic"};

/// The card index after `prefix` in a card's name; -1 when the rest is not a number.
int IndexAfter(const std::string& name, std::string_view prefix) {
  // The rest of the name must hold at least one character, so "btn-parts-" alone gives -1.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  int index = -1;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  auto [end, error] = std::from_chars(first, last, index);
  // The whole rest must be a number: "btn-parts-12" gives 12, while "btn-parts-2x" stops before
  // the end and gives -1. A negative or overflowing number gives -1 too.
  return error == std::errc() && end == last && index >= 0 ? index : -1;
}

}  // namespace

const char* ShopViewElements::RarityClass(int rank) {
  return rank >= 0 && rank <= 7 ? rarityClasses[rank] : nullptr;
}

// Parents are looked up before the children searched under them: `View` comes first because nearly
// every later lookup, including those in the helpers, dereferences it.
void ShopViewElements::Awake() {
  auto root = FindRoot();
  _globalColors = GlobalColors::Find(*this);
  View = Find(*root, "shop-view");
  ScrollView = Find<pb::ScrollView>(*View, "shop-scroll-view");
  SafeAreaTop = Find(*View, "safe-area-top");
  SafeAreaBottom = Find(*View, "safe-area-bottom");

  RewardsHeader = Find(*View, "rewards-header");
  RewardsGroup = Find(*View, "rewards-group");
  ChestButton = Find<pb::Button>(*View, "btn-chest");
  ChestOutline = Find(*ChestButton, "chest-outline");
  ChestImage = Find(*ChestButton, "chest-image");
  ChestFree = Find(*ChestButton, "chest-free");
  ChestCountLabel = Find<pb::Label>(*ChestButton, "chest-count-label");
  LootboxHeader = Find(*View, "lootbox-header");
  LootboxGroup = Find(*View, "lootbox-group");
  LootboxButton = Find(*View, "btn-lootbox");
  // The chest button holds children with these same names, so the search has to start at the
  // lootbox button and not at the view.
  LootboxOutline = Find(*LootboxButton, "chest-outline");
  LootboxImage = Find(*LootboxButton, "chest-image");

  DailyDealsHeader = Find(*View, "daily-deals-header");
  DailyDealsGroup = Find(*View, "daily-deals-group");
  DailyShopAnimationContainer = Find(*View, "daily-shop-animation-container");
  AdShopGroup = Find(*View, "ad-shop-group");
  AdCoins = FindAdItem("btn-ad-coins", false);
  AdParts = FindAdItem("btn-ad-parts", false);
  AdMaterials = FindAdItem("btn-ad-materials", true);
  DailyShopRefresh = Find(*View, "daily-shop-refresh");
  DailyShopRefreshButton = Find<pb::Button>(*DailyShopRefresh, "btn-daily-shop-refresh");
  Progress = Find(*DailyShopRefreshButton, "progress");
  Rotate = Find(*DailyShopRefreshButton, "rotate");
  RefreshDate = Find<pb::Label>(*DailyShopRefreshButton, "refresh-date");
  CostSection = Find(*DailyShopRefreshButton, "cost-section");
  RefreshCost = Find<pb::Label>(*CostSection, "refresh-cost");

  CoinsHeader = Find(*View, "coins-header");
  SkipAdsHeader = Find(*View, "skip-ads-header");
  SkipAdsGroup = Find(*View, "skip-ads-group");
  SkipAllAdsGroup = Find(*View, "skip-all-ads-group");
  SkipAllAdsButton = Find<pb::Button>(*SkipAllAdsGroup, "btn-skip-all-ads");
  StarterPackGroup = Find(*View, "starter-pack-group");
  // `FindPack` searches inside `StarterPackGroup`, so the group has to be found before the three
  // packs.
  StarterPack = FindPack("btn-starter-pack");
  FrioPack = FindPack("btn-frio-pack");
  TarenPack = FindPack("btn-taren-pack");
  Expires = Find(*StarterPackGroup, "expires");
  ExpiresLabel = Find<pb::Label>(*Expires, "expires-label-2");

  PartsCards = View->QueryByClass(partsPurchaseClass);
  MaterialsCards = View->QueryByClass(materialsPurchaseClass);
  Patterns = View->QueryByClass(patternClass);
  Loaders = View->QueryByClass(loaderClass);
  for (const char* name : {"badge-ad-coins", "badge-ad-parts", "badge-ad-materials"})
    AllBadges.push_back(Find(*View, name));
  for (int i = 0; i < 3; ++i) {
    // Badge names count from 1 while deals count from 0: deal 0 has "badge-material-1", though its
    // card is "btn-materials-0".
    _rankUpBadges[i] = Find(*View, "badge-material-" + std::to_string(i + 1));
    AllBadges.push_back(_rankUpBadges[i]);
  }
  for (int i = 0; i < 3; ++i) {
    _freeBadges[i] = Find(*View, "badge-free-material-" + std::to_string(i + 1));
    AllBadges.push_back(_freeBadges[i]);
  }
  RootElement = root;  // last: a document missing an element leaves the component inert
}

ShopViewElements::AdItem ShopViewElements::FindAdItem(const char* name, bool withIcon) const {
  AdItem item;
  item.Button = Find<pb::Button>(*View, name);
  item.Price = Find(*item.Button, "price");
  item.Amount = Find<pb::Label>(*item.Price, "amount");
  item.Item = Find(*item.Button, "item");
  item.Text = Find<pb::Label>(*item.Button, "text");
  // `Icon` stays null for the coins and parts items, so check it before use.
  if (withIcon) item.Icon = Find(*item.Item, "icon");
  return item;
}

ShopViewElements::Pack ShopViewElements::FindPack(const char* name) const {
  Pack pack;
  pack.Button = Find<pb::Button>(*StarterPackGroup, name);
  pack.Stripes = Find(*pack.Button, "stripes");
  pack.Content1 = Find(*pack.Button, "content-1");
  pack.Content2 = Find(*pack.Button, "content-2");
  return pack;
}

void ShopViewElements::Send(const std::function<void(IShopViewEvents&)>& call) {
  GetGameObject().SendMessage<IShopViewEvents>(call);
}

// The extra height goes to the top only: an inset of 40 with the default extra of 108 gives 148.
// Without a panel the heights stay as they were.
void ShopViewElements::ApplySafeArea() {
  pb::UIPanel* panel = Panel();
  if (!panel) return;
  SafeAreaTop->SetHeight(pb::StyleLength::Px(panel->SafeAreaTopInset() + _safeAreaTopExtraHeight));
  SafeAreaBottom->SetHeight(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
}

void ShopViewElements::OnEnable() {
  // `RootElement` is assigned last in `Awake`, so this one check covers the unchecked dereferences
  // below.
  if (!RootElement) return;
  _listeners.push_back(
      RootElement->OnGeometryChanged.Subscribe([this](const pb::GeometryChangedEvent&) { ApplySafeArea(); }));
  auto click = [this](pb::VisualElement& element, std::function<void(IShopViewEvents&)> call) {
    // `call` is captured by value because the listener outlives both this helper and the loop
    // variables it was built from.
    _listeners.push_back(element.OnClick.Subscribe([this, call](const pb::ClickEvent&) { Send(call); }));
  };
  for (auto& card : PartsCards) {
    const int index = IndexAfter(card->GetName(), partsCardPrefix);
    // A card that has the class but no valid index in its name gets no listener, so it can be
    // shown without reacting to taps.
    if (index >= 0) click(*card, [index](IShopViewEvents& e) { e.OnBuyParts(index); });
  }
  for (auto& card : MaterialsCards) {
    const int index = IndexAfter(card->GetName(), materialsCardPrefix);
    if (index >= 0) click(*card, [index](IShopViewEvents& e) { e.OnBuyMaterials(index); });
  }
  click(*ChestButton, [](IShopViewEvents& e) { e.OnChestClick(); });
  click(*StarterPack.Button, [](IShopViewEvents& e) { e.OnStarterPackClick(); });
  click(*FrioPack.Button, [](IShopViewEvents& e) { e.OnFrioPackClick(); });
  click(*TarenPack.Button, [](IShopViewEvents& e) { e.OnTarenPackClick(); });
  click(*SkipAllAdsButton, [](IShopViewEvents& e) { e.OnBuySkipAllAds(); });
  click(*DailyShopRefreshButton, [](IShopViewEvents& e) { e.OnRefreshDailyShop(); });
  click(*AdCoins.Button, [](IShopViewEvents& e) { e.OnAdCoinsClick(); });
  click(*AdParts.Button, [](IShopViewEvents& e) { e.OnAdPartsClick(); });
  click(*AdMaterials.Button, [](IShopViewEvents& e) { e.OnAdMaterialsClick(); });
  _listeners.push_back(
      ScrollView->VerticalScroller().OnValueChanged.Subscribe([this](const pb::ValueChangedEvent&) {
        const pb::Scroller& scroller = ScrollView->VerticalScroller();
        float range = scroller.GetHighValue() - scroller.GetLowValue();
        // Content that does not scroll has a range of about zero; using 1 avoids the division by
        // zero. Otherwise a value of 200 between 0 and 800 is sent as 0.25.
        if (std::abs(range) < 1e-5f) range = 1;
        const float position = (scroller.GetValue() - scroller.GetLowValue()) / range;
        Send([position](IShopViewEvents& e) { e.OnScroll(position); });
      }));
}

void ShopViewElements::OnDisable() {
  _listeners.clear();
}

std::shared_ptr<pb::VisualElement> ShopViewElements::PartsCard(int index) const {
  return View ? View->Q(partsCardPrefix + std::to_string(index)) : nullptr;
}

std::shared_ptr<pb::VisualElement> ShopViewElements::MaterialsCard(int index) const {
  return View ? View->Q(materialsCardPrefix + std::to_string(index)) : nullptr;
}

pb::VisualElement* ShopViewElements::GetDailyRankUpBadge(int index) const {
  return index >= 0 && index < 3 ? _rankUpBadges[index].get() : nullptr;
}

pb::VisualElement* ShopViewElements::GetDailyFreeBadge(int index) const {
  return index >= 0 && index < 3 ? _freeBadges[index].get() : nullptr;
}

// Does nothing when the card, its item or its price is missing; a missing text, icon or amount is
// skipped on its own.
void ShopViewElements::UpdatePartsPurchase(int index, const ShopPartsPurchase& purchase) {
  auto card = PartsCard(index);
  if (!card) return;
  auto item = card->Q("item");
  auto price = card->Q("price");
  if (!item || !price) return;
  if (auto text = item->Q<pb::Label>("text"))
    text->SetText(pb::Format::N0(static_cast<int64_t>(purchase.Parts)));
  if (auto icon = item->Q("icon")) icon->SetBackgroundImage(purchase.Thumbnail);
  // The claimed and ad looks are taken off so that the price shows as a plain cost.
  price->RemoveClass(priceClaimedClass);
  price->RemoveClass(priceAdsClass);
  if (auto amount = price->Q<pb::Label>("amount"))
    amount->SetText(pb::Format::N0(static_cast<int64_t>(purchase.Cost)));
}

void ShopViewElements::UpdateRarityClass(pb::VisualElement& element, int rank) {
  // Each class is set to its final state once: a class taken off and put back restyles the
  // card twice for nothing.
  const char* rarity = RarityClass(rank);
  element.RemoveClass(itemClaimedClass);
  // Compared by text, so rank 0 matches entry 1 and still gets the common class. Rank 3 turns on
  // "shop-item--rare" and turns the others off; a rank outside 0 to 7 has no class and turns all
  // of them off.
  for (int r = 1; r <= 7; ++r)
    element.EnableClass(rarityClasses[r], rarity && std::string_view(rarityClasses[r]) == rarity);
}

// Cards are reused when the deals change, so each state set here for a claimed deal is also undone
// for an unclaimed one. The title and picture come from `localItem`, the rank from `remoteItem`,
// and the quantity and cost from the deal.
void ShopViewElements::BindDailyItem(int index, const DailyMaterialItemDTO& dailyShopItem,
                                     const InventoryItem& localItem, const InventoryItemDTO& remoteItem,
                                     bool claimed) {
  auto card = MaterialsCard(index);
  if (!card) return;
  auto item = card->Q("item");
  auto price = card->Q("price");
  if (!item || !price) return;
  UpdateRarityClass(*item, remoteItem.Rank);
  // A quantity of 3 and the title "Iron" read "3X Iron MATERIAL".
  if (auto text = item->Q<pb::Label>("text"))
    text->SetText(pb::Format::Pattern("{0}X {1} MATERIAL", dailyShopItem.Quantity, localItem.Title));
  if (auto icon = item->Q("icon")) icon->SetBackgroundImage(localItem.Thumbnail);

  price->EnableClass(priceClaimedClass, claimed);
  price->RemoveClass(priceAdsClass);
  auto amount = price->Q<pb::Label>("amount");
  if (claimed) {
    if (amount) amount->SetText("CLAIMED");
    // White replaces the rarity tint that an earlier binding may have left on the price.
    price->SetBackgroundImageTint(pb::Color{1, 1, 1, 1});
  } else {
    if (amount)
      amount->SetText(dailyShopItem.Cost <= 0 ? std::string("FREE")
                                              : pb::Format::N0(static_cast<int64_t>(dailyShopItem.Cost)));
    // Without the colours, or with a rank outside 0 to 7, the price keeps the tint it already has.
    if (_globalColors && RarityClass(remoteItem.Rank))
      price->SetBackgroundImageTint(_globalColors->GetGradientRarityColor(remoteItem.Rank));
  }
  // Depends on the cost alone, claimed or not. For a priced deal the inline display value is
  // cleared instead of set, which leaves the choice to the style sheet.
  if (auto coin = price->Q("icon")) {
    if (dailyShopItem.Cost <= 0)
      coin->SetDisplay(pb::DisplayStyle::None);
    else
      coin->ClearStyle(pb::StyleProperty::Display);
  }
  // Also enables the card again when an unclaimed deal takes the place of a claimed one.
  card->SetEnabled(!claimed);
}

}  // namespace planetbot
