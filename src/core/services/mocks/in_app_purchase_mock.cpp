/*
 * Completes a purchase on the spot, with the data service as the record of what is owned.
 */
#include "core/services/mocks/in_app_purchase_mock.h"

#include "core/storage/data_service.h"
#include "core/text/parse.h"

namespace Vexlo
{

bool InAppPurchaseMock::IsProductPurchased(const std::string& productID) const
{
    return m_DataService.GetBool(productID, false);
}

void InAppPurchaseMock::SetReceiveProductCallback(const std::string& productId, ResultCallback callback)
{
    if (!IsBlank(productId))
        m_ReceiveProductActions[productId] = std::move(callback);
}

void InAppPurchaseMock::PurchaseProduct(const std::string& productID)
{
    // Without a registered receiver nothing is stored and neither callback runs.
    const auto receiver = m_ReceiveProductActions.find(productID);
    if (receiver == m_ReceiveProductActions.end())
        return;

    constexpr bool kIsRestore = false;
    // Stored before the callbacks, so that one that asks IsProductPurchased finds the purchase.
    m_DataService.SetBool(productID, true);
    SafeInvoke(m_PurchaseResultAction, productID, true, kIsRestore);
    SafeInvoke(receiver->second, kIsRestore);
}

} // namespace Vexlo
