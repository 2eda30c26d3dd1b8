/*
 * Serves leader board calls from one map that lives as long as the object. A score submitted for a
 * single board can be read back with GetPlayerScore; calls that address a score by two IDs keep
 * nothing.
 */
#pragma once

#include "core/services/interfaces/leader_board_service.h"

namespace Vexlo
{

// Keeps the player's own scores in memory, and shows nothing.
class LeaderBoardMock : public ILeaderBoardService
{
public:
    void ConnectService(ResultCallback callback) override { SafeInvoke(callback, true); }
    int GetPlayerScore(Id leaderBoardID, int defaultValue) const override;
    // Scores under two IDs are not kept, so the default is the answer.
    int GetPlayerScore(Id, Id, int defaultValue) const { return defaultValue; }

    // Requests drop their callback, so code that waits for an answer here does not go on.
    void RequestPlayerScore(Id, ResultCallback) override {}
    void RequestPlayerScore(Id, Id, ResultCallback) override {}
    void RequestPlayerScoreEvent(Id, Id, ResultCallback) override {}

    void SubmitPlayerScore(Id leaderBoardID, int value, ResultCallback callback) override;
    // Drops the score and the callback, unlike the overloads that store.
    void SubmitPlayerScore(Id, Id, int, ResultCallback) override {}
    void SubmitPlayerScore(Id boardId1, int value1, Id boardId2, int value2, ResultCallback callback) override;

    void ShowLeaderBoard() override {}
    void ShowLeaderBoard(Id, ILeaderBoardView&) override {}
    void ShowLeaderBoard(Id, ILeaderBoardView&, Id) override {}
    void ShowLeaderBoard(Id, Id, ILeaderBoardView2&) override {}

    std::string GetLastResult() const override { return {}; }
    void ShowLeaderBoardCache(Id, Id, Cache, Cache, ILeaderBoardView2&) override {}
    void ShowLeaderBoardCache(Id, Cache, Cache, ILeaderBoardView&) override {}
    void SetIsCache(bool) override {}

    // A reference to the live map: later submissions show through it.
    const std::map<std::string, int>& GetData() const { return m_Data; }

private:
    std::map<std::string, int> m_Data;
};

} // namespace Vexlo
