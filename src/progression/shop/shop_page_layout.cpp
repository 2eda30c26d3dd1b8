#include "progression/reward_coin/reward_coin_ui.h"
#include "progression/shop/iap_consumable_id.h"
#include "progression/shop/pack_layout.h"
#include "progression/shop/pop_up_iap.h"
#include "progression/shop/tab_iap_shop.h"
#include "ui/counters/coin_counter_layout.h"
#include "ui/home/home_bot_tab_bar.h"

namespace Vexlo
{
namespace
{

using namespace IAPConsumableID;

constexpr float kAwningHeight = 230.f;
constexpr float kAwningHem = 150.f; // The list slides under the scallops below this.
constexpr float kStripePairWidth = 240.f;
constexpr int kStripePairs = 6; // Enough for the widest canvas.
constexpr float kHeaderY = 78.f;
constexpr float kGap = 22.f;

// A whole shop in one rectangle. Its shelves are added in the order that suits the page. The list stops `bottom`
// above the rectangle's foot, for what stands over the page there.
class ShopPage
{
public:
    ShopPage(SceneObject& page, ShopShelves& shelves, IAPPosition position, float bottom = 0.f)
        : m_Shelves(shelves), m_List(BuildList(page, bottom)), m_Place{position, BuildHeader(page)}
    {}

    void AddFreeCoins() { m_Shelves.rewardCoinUI = BuildRewardCoinUI(m_List, m_Place.coinCounter); }

    void AddOffers()
    {
        AddHeading("Special Offers", Kit::Tone::Red);
        BuildBundleCard(m_List, STARTER_PACK, m_Place);
        m_Shelves.noAdsBonusPack = BuildBundleCard(m_List, IAPNonConsumableID::NO_ADS_BUNDLE, m_Place);
        m_Shelves.noAdsPack = BuildNoAdsCard(m_List, m_Place);
        BuildBundleCard(m_List, LIFE_PACK, m_Place);
    }

    void AddBundles()
    {
        AddHeading("Bundles", Kit::Tone::Purple);
        for (std::string_view id : {SMALL_PACK, MEDIUM_PACK, LARGE_PACK, EXTRA_LARGE_PACK, SUPREME_PACK})
            BuildBundleCard(m_List, id, m_Place);
    }

    void AddCoins()
    {
        AddHeading("Coins", Kit::Tone::Gold);
        auto grid = Kit::Grid(m_List, "coinGrid", 3, {20, kGap});
        for (std::string_view id : {GOLD_1, GOLD_2, GOLD_3, GOLD_4, GOLD_5, GOLD_6})
            BuildCoinCard(grid, id, m_Place);
    }

private:
    static SceneObject& BuildList(SceneObject& page, float bottom)
    {
        Kit::Plate(page, "wall", "shop/wall", {}).Fill()->raycastTarget = true;
        auto list = Kit::ScrollList(page, "shopScroll", kGap).Fill(0, kAwningHem, 0, bottom);
        Kit::Content(list).Require<LayoutGroup>().padding.y = kAwningHeight - kAwningHem + 10.f;
        return Kit::Content(list);
    }

    // Returns the coin counter.
    static SceneObject& BuildHeader(SceneObject& page)
    {
        auto awning = Kit::Row(page, "awning", 0).Top(0, kAwningHeight / 2);
        for (int pair = 0; pair < kStripePairs; ++pair)
            Kit::Plate(awning, "stripes", "shop/awning", {kStripePairWidth, kAwningHeight});

        auto sign = Kit::Plate(page, "sign", "card_purple", {330, 150}).Top(0, kHeaderY + 14);
        Kit::Label(sign, "txtTitle", "Shop", Kit::kTitle).Fill(20, 0, 20, 22);
        return BuildCoinCounter(page).TopLeft(205, kHeaderY);
    }

    void AddHeading(std::string_view title, Kit::Tone tone)
    {
        auto heading = Kit::Box(m_List, "heading", {kBundleCardSize.x, 140});
        Kit::Ribbon(heading, title, 820, tone).At(0, -8).Scale(0.8f);
    }

    ShopShelves& m_Shelves;
    SceneObject& m_List;
    PackPlace m_Place;
};

} // namespace

TabIAPShop& BuildTabIAPShop(SceneObject& parent)
{
    auto tab = Kit::Layer(parent, "tabIAPShop").Off().With<TabIAPShop>();
    // The tab bar's dot leads here for the free coins, so they come first. No card passes under the raised tab.
    ShopPage page(tab, *tab, IAPPosition::ShopHome, HomeBotTabBar::kRaisedHeight);
    page.AddFreeCoins();
    page.AddOffers();
    page.AddBundles();
    page.AddCoins();
    tab->btnCloseShop = Kit::CloseButton(tab, "btnCloseShop").TopRight(90, kHeaderY + 4);
    return *tab;
}

PopUpIAP& BuildPopUpIAP(SceneObject& parent)
{
    auto popup = Kit::Screen<PopUpIAP>(parent);
    Kit::FadeIn(*popup);
    // The player comes here short of coins.
    ShopPage page(popup, *popup, popup->iapPosition);
    page.AddCoins();
    page.AddFreeCoins();
    page.AddOffers();
    page.AddBundles();
    popup->btnClose = Kit::CloseButton(popup).TopRight(90, kHeaderY + 4);
    for (IAPPackage* pack : popup.object().GetAllInChildren<IAPPackage>(Search::IncludeInactive))
        popup->iapPackages.emplace_back(pack);
    return *popup;
}

} // namespace Vexlo
