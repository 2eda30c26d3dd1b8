/*
 * Separates the online boards from their display: the service takes a view by reference and hands
 * it scores and ranks, for one board or for a pair. Requests and submissions report through a
 * `ResultCallback`. Replies can also be kept as text and shown again later through the cache
 * calls.
 */
#pragma once

#include "core/services/interfaces/callbacks.h"

#include <map>
#include <string>

namespace Vexlo
{

// A player's two scores on a double board.
struct Score2
{
    int x = 0;
    int y = 0;
};

// Iteration follows the string key, not the score, so a view that lists players by rank has to
// sort them itself.
template <class T>
using ByPlayer = std::map<std::string, T>;

class ILeaderBoardView
{
public:
    using Id = const std::string&;

    virtual ~ILeaderBoardView() = default;

    // The maps share their keys. They are const, so `operator[]` is not available; `find` also
    // copes with a player absent from one of them.
    virtual void Show(Id boardId, const ByPlayer<int>& scores, const ByPlayer<std::string>& names,
                      const ByPlayer<std::string>& countries, const ByPlayer<bool>& vips) = 0;
    virtual void ShowRank(Id boardId, Id userId, int rank, int score, Id country) = 0;
};

// The view of a double board.
class ILeaderBoardView2
{
public:
    using Id = const std::string&;

    virtual ~ILeaderBoardView2() = default;

    virtual void Show(Id boardId, Id boardId2, const ByPlayer<Score2>& scores, const ByPlayer<std::string>& names,
                      const ByPlayer<std::string>& countries, const ByPlayer<bool>& vips) = 0;
    virtual void ShowRank2(Id boardId, Id boardId2, Id userId, int rank, int score1, int score2, Id country) = 0;
};

// Online leaderboards.
class ILeaderBoardService
{
public:
    using Id = const std::string&;
    using Cache = const std::string&; // A reply kept from `GetLastResult`.

    virtual ~ILeaderBoardService() = default;

    virtual void ConnectService(ResultCallback callback) = 0;
    // Has no callback, so it can only answer from what is at hand, or with `defaultValue`.
    virtual int GetPlayerScore(Id leaderBoardID, int defaultValue) const = 0;

    virtual void RequestPlayerScore(Id boardId, ResultCallback callback) = 0;
    virtual void RequestPlayerScore(Id boardId1, Id boardId2, ResultCallback callback) = 0;
    virtual void RequestPlayerScoreEvent(Id tableScoreName, Id boardId, ResultCallback callback) = 0;

    virtual void SubmitPlayerScore(Id leaderBoardID, int value, ResultCallback callback) = 0;
    // The table name comes first here but last in `ShowLeaderBoard`. Both are plain strings, so
    // swapped arguments still compile.
    virtual void SubmitPlayerScore(Id tableScoreName, Id leaderBoardID, int value, ResultCallback callback) = 0;
    virtual void SubmitPlayerScore(Id boardId1, int value1, Id boardId2, int value2, ResultCallback callback) = 0;

    virtual void ShowLeaderBoard() = 0;
    virtual void ShowLeaderBoard(Id boardId, ILeaderBoardView& view) = 0;
    virtual void ShowLeaderBoard(Id boardId, ILeaderBoardView& view, Id tableScoreName) = 0;
    virtual void ShowLeaderBoard(Id boardId1, Id boardId2, ILeaderBoardView2& view) = 0;

    // Returned by value, so the caller can keep one reply as `top` and another as `rank` for the
    // cache calls below.
    virtual std::string GetLastResult() const = 0;
    virtual void ShowLeaderBoardCache(Id boardId1, Id boardId2, Cache top, Cache rank, ILeaderBoardView2& view) = 0;
    virtual void ShowLeaderBoardCache(Id boardId, Cache top, Cache rank, ILeaderBoardView& view) = 0;
    virtual void SetIsCache(bool isCache) = 0;
};

} // namespace Vexlo
