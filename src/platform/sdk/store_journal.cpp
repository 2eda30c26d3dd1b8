/*
 * Keeps the list of paid and confirmed transactions in memory and in a text file. Each change is
 * made on a copy of the list, which Replace writes out whole and then adopts, so a write error it
 * reports leaves the old list in force. Loading goes through Read, which accepts the text entirely
 * or not at all.
 */
#include "platform/sdk/store_journal.h"

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/log.h"

#include <sstream>
#include <system_error>

namespace Platform
{
namespace
{

constexpr std::string_view kPaid = "paid";
constexpr std::string_view kConfirmed = "confirmed";

} // namespace

StoreJournal::StoreJournal()
{
    // With no data folder m_File stays empty, and the journal lives in memory only.
    if (Application::dataFolder().empty())
        return;
    // The editor has a save of its own, which must not be given what was bought for the device's.
    const char* name = Application::isEditor() ? "editor_transactions.txt" : "transactions.txt";
    m_File.emplace(Application::dataFolder() / "store" / name, std::make_unique<FileOperations>());
    m_File->Load([this](const std::string& text) { return Read(text); });
}

// With two entries already held, the new id is the current ticks followed by "-3".
std::optional<StoreTransaction> StoreJournal::AddPayment(const std::string& productId)
{
    // The time keeps ids apart even when the books were lost.
    const StoreTransaction payment{fmt::format("{}-{}", Clock::UtcNow().ticks(), m_Entries.size() + 1), productId};
    std::vector<Entry> entries = m_Entries;
    entries.push_back({payment});
    return Replace(std::move(entries)) ? std::optional(payment) : std::nullopt;
}

bool StoreJournal::Confirm(const std::string& transactionId)
{
    std::vector<Entry> entries = m_Entries;
    // The |= keeps earlier confirmations. An unknown id changes no entry, and the result is then
    // just that of the write.
    for (Entry& entry : entries)
        entry.isConfirmed |= entry.transaction.id == transactionId;
    return Replace(std::move(entries));
}

// False makes the durable file try its backup. Fields are split at white space, so an id or a
// product id must not contain any.
bool StoreJournal::Read(const std::string& text)
{
    std::vector<Entry> entries;
    std::istringstream words(text);
    for (std::string state; words >> state;)
    {
        StoreTransaction transaction;
        if ((state != kPaid && state != kConfirmed) || !(words >> transaction.id >> transaction.productId))
            return false;
        entries.push_back({transaction, state == kConfirmed});
    }
    // Reached only when every record was complete, so a bad text leaves no partial list.
    m_Entries = std::move(entries);
    return true;
}

bool StoreJournal::Replace(std::vector<Entry> entries)
{
    std::string text;
    for (const auto& [transaction, isConfirmed] : entries)
        text += fmt::format("{} {} {}\n", isConfirmed ? kConfirmed : kPaid, transaction.id, transaction.productId);
    try
    {
        if (m_File)
            m_File->Replace(text);
    }
    catch (const std::system_error& error)
    {
        Log::Error("The store cannot write its journal: {}", error.what());
        return false;
    }
    m_Entries = std::move(entries);
    return true;
}

} // namespace Platform
