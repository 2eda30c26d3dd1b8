#pragma once

#include "platform/sdk/store_sdk.h"
#include "platform/settings/durable_file.h"

namespace Platform
{

// The store stand-in's books: "store/transactions.txt" in the data folder, one transaction to a line.
// They are apart from the game's save, as a real store's are. A change is on disk before it counts.
class StoreJournal
{
public:
    struct Entry
    {
        StoreTransaction transaction;
        bool isConfirmed = false;
    };

    StoreJournal();

    const std::vector<Entry>& entries() const { return m_Entries; }

    // These give nothing, or false, when the change cannot be written.
    std::optional<StoreTransaction> AddPayment(const std::string& productId);
    bool Confirm(const std::string& transactionId);

private:
    bool Read(const std::string& text);
    bool Replace(std::vector<Entry> entries);

    std::optional<DurableFile> m_File;
    std::vector<Entry> m_Entries;
};

} // namespace Platform
