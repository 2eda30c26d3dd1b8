/*
 * Answers whether an advertising id is on the allow-list, trying the list in memory, then the one
 * in the settings, then the online sheet. The state sits in one OnlineList, reached through
 * list(). A reply is scanned for ids, and a list found there replaces the cached one and is saved
 * before the caller gets its answer.
 */
#include "core/modules/idfa_online_for_cheat_code.h"

#include "core/config/servers.h"
#include "core/modules/editor_asset_helper.h"
#include "core/services/services_controller.h"
#include "engine/records/serialize.h"
#include "platform/http/http.h"
#include "platform/run_state.h"
#include "platform/settings/settings_store.h"

namespace Vexlo::IdfaOnlineForCheatCode
{
namespace
{

constexpr int kWordsInAnId = 5;

struct OnlineList
{
    // No value means that no list is known yet, which makes the next check load it from the
    // settings.
    std::optional<std::vector<std::string>> cachedListIdfa;
    bool isFetchOnlineSheet = false;

    bool Holds(const std::string& idfa) const
    {
        return cachedListIdfa && std::ranges::count(*cachedListIdfa, idfa) > 0;
    }
};

OnlineList& list()
{
    return Platform::RunState<OnlineList>();
}

size_t WordLength(std::string_view text)
{
    // The character is taken as unsigned because std::isalnum is undefined for negative values.
    return std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; }) - text.begin();
}

// Of the id that the text starts with; 0 when it starts with none.
size_t IdLength(std::string_view text)
{
    size_t length = 0;
    // For "a-b-c-d-e,x" five words and four hyphens give 9; "a-b-c" ends too early and gives 0.
    // The length never passes the end of the text, so substr cannot throw.
    for (int word = 0; word < kWordsInAnId; ++word)
    {
        if (word > 0 && !text.substr(length++).starts_with('-'))
            return 0;
        const size_t letters = WordLength(text.substr(length));
        if (letters == 0)
            return 0;
        length += letters;
    }
    return length;
}

// Tells whether the reply held a list.
bool TakeReply(const std::string& reply)
{
    // Set for an empty reply as well, so after a failed download later checks do not ask again.
    list().isFetchOnlineSheet = true;
    std::vector<std::string> ids = GetAllIdfaFromCsv(reply);
    // A reply without ids leaves the earlier list as it was, in memory and in the settings.
    if (ids.empty())
        return false;
    list().cachedListIdfa = std::move(ids);
    SaveCachedListIdfa();
    return true;
}

} // namespace

void CheckContainInOnlineIDFA(const std::string& idfa, std::function<void(bool)> onComplete)
{
    if (!list().cachedListIdfa)
        LoadCachedListIdfa();
    // A hit is answered inside this call. A miss is not final until the sheet has been asked, as
    // the cached list may be older.
    if (list().Holds(idfa))
        return onComplete(true);

    if (!list().isFetchOnlineSheet)
        services().StartRoutine(IEDownloadOnlineIDFA([=](const std::string& reply) {
            if (TakeReply(reply))
                onComplete(list().Holds(idfa));
        }));
    else if (list().cachedListIdfa)
        onComplete(false);
}

void LoadCachedListIdfa()
{
    list().cachedListIdfa = FromJsonText<std::vector<std::string>>(Platform::Settings().GetString(LOCAL_IDFA_KEY));
}

void SaveCachedListIdfa()
{
    if (list().cachedListIdfa)
        Platform::Settings().SetString(LOCAL_IDFA_KEY, ToJsonText(*list().cachedListIdfa));
}

Routine IEDownloadOnlineIDFA(std::function<void(const std::string&)> onComplete)
{
    const Platform::HttpCall call =
        Platform::Http::Send(EditorAssetHelper::GetWebRequestCsvFromAuthUrl(servers().testersSheetUrl));
    // The response is read only after the call is done.
    co_await Until([call] { return call.isDone(); });
    if (!call.response().isOk())
        Log::Error("Fail to get Google Sheet IDFA: {}", call.response().error);
    onComplete(call.response().isOk() ? call.response().body : "");
}

// By hand: the standard library's regular expressions overflow the stack on a long word, and this text is a server's.
std::vector<std::string> GetAllIdfaFromCsv(std::string_view textSource)
{
    std::vector<std::string> ids;
    while (!textSource.empty())
    {
        const size_t length = IdLength(textSource);
        if (length > 0)
            ids.emplace_back(textSource.substr(0, length));
        // Steps over the id, else over the whole word, so that no id is taken from the middle of a
        // word. At a separator both lengths are 0, and the 1 keeps the loop moving.
        textSource.remove_prefix(std::max({length, WordLength(textSource), size_t{1}}));
    }
    return ids;
}

} // namespace Vexlo::IdfaOnlineForCheatCode
