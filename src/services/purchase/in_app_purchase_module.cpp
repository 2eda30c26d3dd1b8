/*
 * Carries a purchase from the connection with the store to a confirmed transaction. ConnectInit
 * lists the catalog, and the first successful answer delivers again what the store still holds
 * unconfirmed, before the initialized callback runs. New purchases and such leftovers meet in
 * Deliver, which grants the goods inside one save and confirms with the store only when that save
 * has succeeded. The purchase callback has to be set before the store answers, since leftovers
 * stay open without it. Prices and past purchases are not kept here but asked of the store at each
 * call.
 */
#include "services/purchase/in_app_purchase_module.h"

#include "core/storage/data_service.h"
#include "platform/main_thread.h"
#include "services/purchase/iap_config.h"

namespace Vexlo
{

using Platform::SdkError;
using OnAnswer = Listener<const SdkError&>;

InAppPurchaseModule::InAppPurchaseModule(const IapConfig& catalog, IDataService& dataSecure, SaveAsOne saveAsOne,
                                         Reports reports)
    : m_Catalog(catalog), m_DataSecure(dataSecure), m_SaveAsOne(std::move(saveAsOne)), m_Reports(std::move(reports))
{
    // Whatever is not Consumable counts as bought for good. If the catalog names an id twice, the
    // later entry wins.
    for (const ProductCatalogItem& product : catalog.products)
        m_Products[product.id] = {product.id, product.type == ProductType::Consumable};
}

void InAppPurchaseModule::ConnectInit(Callback initializedCallback)
{
    m_OnInitialized = std::move(initializedCallback);
    Connect();
}

// Also runs again from PurchaseProduct after a failed start, so the store may answer more than
// once.
void InAppPurchaseModule::Connect()
{
    std::vector<Platform::StoreListing> listings;
    for (const ProductCatalogItem& product : m_Catalog.products)
        listings.push_back({product.id, product.defaultDescription.title, product.googlePrice});
    m_Store.Connect(std::move(listings), OnAnswer(this, &InAppPurchaseModule::OnConnected));
}

// The store answers in a later frame than the one in which the controllers start, so the player's records are loaded.
void InAppPurchaseModule::OnConnected(const SdkError& error)
{
    if (error)
        return Log::Warning("The store cannot be reached: {}", *error);
    // Only the first success goes on. A second one, from a repeated Connect, must not deliver the
    // leftovers or call the initialized callback again.
    if (std::exchange(m_IsInitialized, true))
        return;
    FinishInterrupted();
    SafeInvoke(m_OnInitialized);
}

void InAppPurchaseModule::FinishInterrupted()
{
    for (const Transaction& transaction : m_Store.Unconfirmed())
    {
        // The id is listed only while its own transaction is being delivered, so that the purchase
        // callback can find it through PendingProducts.
        m_Pending.push_back(transaction.productId);
        Deliver(transaction, true);
        std::erase(m_Pending, transaction.productId);
    }
}

void InAppPurchaseModule::AddProducts(const std::vector<ProductDefinition>& products, Callback successCallback,
                                      FailCallback failCallback)
{
    std::vector<Platform::StoreListing> listings;
    // A known id keeps its definition and is not listed again. If all ids are known the list is
    // empty, but the store is still asked, and its answer calls back.
    for (const ProductDefinition& product : products)
        if (m_Products.emplace(product.id, product).second)
            listings.push_back({product.id, product.id});
    // The answer concerns the caller alone: it neither sets m_IsInitialized nor delivers
    // leftovers, which is left to OnConnected.
    m_Store.Connect(std::move(listings), [successCallback, failCallback](const SdkError& error) {
        error ? SafeInvoke(failCallback, *error) : SafeInvoke(successCallback);
    });
}

void InAppPurchaseModule::SetReceiveProductCallback(const std::string& productId, ResultCallback callback)
{
    m_Receivers[productId] = std::move(callback);
}

void InAppPurchaseModule::PurchaseProduct(const std::string& productID)
{
    if (!m_IsInitialized)
    {
        Connect(); // So that the next try may work.
        // Posted, not called here, so that the caller does not get its failure in the middle of
        // its own call.
        Platform::MainThread::Post(
            Listener<>(this, [this, productID] { Fail(productID, "The store is not connected"); }));
        return;
    }

    m_Reports.opened(productID);
    const auto onAnswer = [this, productID](const SdkError& error, const Transaction& transaction) {
        if (error)
            return Fail(productID, *error);
        // Reported before the delivery, so a payment counts as paid even if the save then fails
        // and the goods wait for the next start.
        Log::Guarded([&] { m_Reports.paid(productID); });
        Deliver(transaction, false);
    };
    m_Store.Purchase(productID, Listener<const SdkError&, const Transaction&>(this, onAnswer));
}

// Tells the game first and the reports second. The last argument is false because a failure is
// never a restore.
void InAppPurchaseModule::Fail(const std::string& productId, const std::string& reason)
{
    Log::Warning("No purchase of {}: {}", productId, reason);
    SafeInvoke(m_OnResult, productId, false, false);
    m_Reports.failed(productId);
}

// With nobody to take the goods, or no save of them, the transaction stays with the store for the next start.
void InAppPurchaseModule::Deliver(const Transaction& transaction, bool isRestore)
{
    // The order of the test matters: without a purchase callback the save is not even tried, and
    // GrantOnce may call m_OnResult unchecked.
    if (!m_OnResult || !m_SaveAsOne([&] { GrantOnce(transaction, isRestore); }))
        return Log::Warning("The purchase of {} is not saved, and stays open in the store", transaction.productId);

    // The id is copied, since the transaction is only a reference that may be gone when the store
    // answers. A failed confirmation needs no undoing: the goods and the ledger entry are saved,
    // so a later delivery only confirms again.
    const auto onConfirmed = [this, productId = transaction.productId, isRestore](const SdkError& error) {
        if (error)
            Log::Warning("A purchase could not be confirmed: {}", *error);
        else if (!isRestore)
            m_Reports.confirmed(productId);
    };
    m_Store.Confirm(transaction.id, OnAnswer(this, onConfirmed));
}

void InAppPurchaseModule::GrantOnce(const Transaction& transaction, bool isRestore)
{
    std::vector<std::string> ledger = m_DataSecure.GetObject(kLedgerKey, std::vector<std::string>());
    // Leaves the change empty, yet Deliver still goes on to confirm. If the app ended between save
    // and confirmation, the next start finds the id here once, hands out nothing and closes the
    // transaction.
    if (std::ranges::count(ledger, transaction.id) > 0)
        return;
    m_OnResult(transaction.productId, true, isRestore);
    // Runs after the general callback and only for this product. A product without a receiver gets
    // an empty entry in the map.
    Log::Guarded([&] { SafeInvoke(m_Receivers[transaction.productId], isRestore); });

    // Last, since the store may be flushed at any time, and the entry must not reach the disk before the goods.
    ledger.push_back(transaction.id);
    m_DataSecure.SetObject(kLedgerKey, ledger);
}

// A consumable is never owned, however often it was bought. A product that is unknown or has no
// price yet also gives false.
bool InAppPurchaseModule::IsProductPurchased(const std::string& productID) const
{
    const std::optional<StoreProduct> product = GetProductById(productID);
    return product && !product->definition.isConsumable && m_Store.WasEverBought(productID);
}

// Needs both a price from the store and a definition from the catalog or AddProducts; with either
// one lacking there is no product.
std::optional<StoreProduct> InAppPurchaseModule::GetProductById(const std::string& id) const
{
    const std::optional<LocalizePriceInfo> price = GetLocalizePrice(id, false);
    if (!price || !m_Products.contains(id))
        return std::nullopt;
    return StoreProduct{m_Products.at(id), *price};
}

std::optional<LocalizePriceInfo> InAppPurchaseModule::GetLocalizePrice(const std::string& productID,
                                                                       bool isNewFormat) const
{
    const std::optional<Platform::StorePrice> price = m_Store.PriceOf(productID);
    if (!price)
        return std::nullopt;
    return LocalizePriceInfo(price->amount, price->isoCode, price->text, isNewFormat);
}

// Without a price this is the amount of a default StorePrice, so a caller that must tell the cases
// apart should use GetLocalizePrice.
double InAppPurchaseModule::GetProductPrice(const std::string& id) const
{
    return m_Store.PriceOf(id).value_or(Platform::StorePrice()).amount;
}

} // namespace Vexlo
