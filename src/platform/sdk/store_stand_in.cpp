/*
 * Plays a store with a product list, a payment dialog and a journal of transactions. Connect fills
 * the list, Purchase shows the dialog, and its buy button leads to Pay, which records the payment
 * before it answers. The transaction then stays in Unconfirmed until Confirm marks it in the
 * journal.
 */
#include "platform/sdk/store_stand_in.h"

#include "platform/main_thread.h"
#include "platform/native_dialog.h"
#include "platform/run_state.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Platform
{
namespace
{

constexpr const char* kNoBooks = "The store cannot keep its books";

// Posts the refusal, so that the callback does not run inside the caller's own call. The
// transaction it gets is empty.
void Refuse(const StoreSdk::PurchaseCallback& onDone, const std::string& reason)
{
    MainThread::Post([onDone, reason] { onDone(reason, {}); });
}

} // namespace

StoreSdk& StoreSdk::Get()
{
    return RunState<StoreStandIn>();
}

void StoreStandIn::Connect(std::vector<StoreListing> listings, SdkCallback onDone)
{
    connect.Answer([this, listings = std::move(listings), onDone](const SdkError& error) {
        // Products appear only after a successful answer. emplace keeps an existing entry, so
        // connecting again adds products but does not change the price or title of a known one.
        if (!error)
            for (const StoreListing& listing : listings)
                m_Listings.emplace(listing.id, listing);
        onDone(error);
    });
}

std::optional<StorePrice> StoreStandIn::PriceOf(const std::string& productId) const
{
    const auto listing = m_Listings.find(productId);
    if (listing == m_Listings.end())
        return std::nullopt;
    // Rounds to hundredths, so that the amount and its text agree: 4.99 dollars at 0.92 is 4.5908,
    // which becomes 4.59.
    const double amount = std::round(listing->second.dollars * currency.perDollar * 100) / 100;
    return StorePrice{amount, currency.isoCode, fmt::format("{}{:.2f}", currency.symbol, amount)};
}

bool StoreStandIn::WasEverBought(const std::string& productId) const
{
    // Confirmed and unconfirmed entries both count, as confirming does not remove one.
    return std::ranges::any_of(m_Journal.entries(),
                               [&](const auto& entry) { return entry.transaction.productId == productId; });
}

void StoreStandIn::Purchase(const std::string& productId, PurchaseCallback onDone)
{
    // A product is unknown until Connect has succeeded, so buying before that is refused too.
    const std::optional<StorePrice> price = PriceOf(productId);
    if (!price)
        return Refuse(onDone, "The store does not sell this product");

    const DialogButton cancel{"btnStoreCancel", "Cancel", [onDone] { Refuse(onDone, "The player cancelled"); }};
    const DialogButton buy{"btnStoreBuy", "Buy", [this, productId, onDone] { Pay(productId, onDone); }};
    NativeDialogs::Show({.title = "Store (stand-in)",
                         .text = fmt::format("{} for {}\nThis is not a real store: no money is charged.",
                                             m_Listings.at(productId).title, price->text),
                         .buttons = {buy, cancel}});
}

void StoreStandIn::Pay(const std::string& productId, const PurchaseCallback& onDone)
{
    // Tested before the journal is touched, so a failing payment leaves no transaction behind.
    if (pay.outcome == StandInBehaviour::Outcome::Fail)
        return pay.Answer([onDone](const SdkError& error) { onDone(error, {}); });

    // Written before the answer is scheduled. If the answer is silent or the process dies first,
    // the payment is still found by Unconfirmed in the next run.
    const std::optional<StoreTransaction> payment = m_Journal.AddPayment(productId);
    if (!payment)
        return Refuse(onDone, kNoBooks);
    // The error can be ignored, because the failing outcome has already returned above.
    pay.Answer([onDone, payment](const SdkError&) { onDone(std::nullopt, *payment); });
}

std::vector<StoreTransaction> StoreStandIn::Unconfirmed() const
{
    std::vector<StoreTransaction> unconfirmed;
    for (const StoreJournal::Entry& entry : m_Journal.entries())
        if (!entry.isConfirmed)
            unconfirmed.push_back(entry.transaction);
    return unconfirmed;
}

void StoreStandIn::Confirm(const std::string& transactionId, SdkCallback onDone)
{
    // The journal changes when the answer arrives, not when Confirm is called. A failing or silent
    // answer leaves the transaction unconfirmed, so the game meets it again.
    confirm.Answer([this, transactionId, onDone](const SdkError& error) {
        if (error)
            return onDone(error);
        onDone(m_Journal.Confirm(transactionId) ? SdkError() : SdkError(kNoBooks));
    });
}

} // namespace Platform
