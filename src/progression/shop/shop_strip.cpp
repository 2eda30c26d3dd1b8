/*
 * Builds a sideways strip of three bundle cards and drops the starter page once that pack is
 * owned. Each enabling and each starter purchase runs `Refresh`, which returns to the first page
 * and recounts the dots. Swipes then move the dots through `onPageChanged`.
 */
#include "progression/shop/shop_strip.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "progression/shop/iap_consumable_id.h"
#include "progression/shop/pack_layout.h"
#include "ui/widgets/ui_scroll_indices.h"

namespace Vexlo
{
namespace
{

const Vec2 kPageSize{900.f, 380.f};
constexpr int kPages = 3;

SceneObject& BuildPage(SceneObject& pages, std::string_view productId, const PackPlace& place)
{
    auto page = Kit::Box(pages, "page", kPageSize);
    // At 0.82 the 1000 by 420 card takes 820 by about 344, which fits the 900 by 380 page.
    BuildBundleCard(page, productId, place).Scale(kSmallCardScale);
    return page;
}

} // namespace

void ShopStrip::OnCreate()
{
    scroll->onPageChanged.Add(this, [this](int page) { indices->SetIndex(nullptr, page); });
    EventDispatcher::RegisterListener(this, EventList::IAP::ON_BUY_STARTER_PACK, &ShopStrip::Refresh);
}

void ShopStrip::Refresh()
{
    // Only the value 1 counts as owned.
    const bool hasStarter = playerData().ownedStarterPack != 1;
    starterPage->SetActive(hasStarter);
    // The page count may have changed, so the old position could point at another pack; both
    // scroll and dots restart at the first page.
    scroll->SetNormalizedPosition(0.f);
    indices->OnTotalsItemUpdate(hasStarter ? kPages : kPages - 1);
    indices->SetIndex(nullptr, 0);
}

RectTransform& BuildShopStrip(SceneObject& parent, SceneObject& coinCounter)
{
    auto strip = Kit::Box(parent, "iapShopScroll", kPageSize).With<ShopStrip>();
    auto scroll = Kit::ScrollList(strip, "scroll", 0, ScrollView::Direction::Horizontal);
    scroll->pageSize = kPageSize.x;
    strip->scroll = scroll;
    strip->indices = BuildScrollIndices(Kit::Box(strip, "indices").Bottom(0, 4));

    const PackPlace place{IAPPosition::EndGame, coinCounter};
    strip->starterPage = BuildPage(Kit::Content(scroll), IAPConsumableID::STARTER_PACK, place);
    BuildPage(Kit::Content(scroll), IAPConsumableID::SMALL_PACK, place);
    BuildPage(Kit::Content(scroll), IAPConsumableID::MEDIUM_PACK, place);
    return strip.rect();
}

} // namespace Vexlo
