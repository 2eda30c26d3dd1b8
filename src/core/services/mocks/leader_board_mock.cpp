/*
 * Stores and looks up scores in one map, and reports each stored submission as a success.
 */
#include "core/services/mocks/leader_board_mock.h"

namespace Vexlo
{

int LeaderBoardMock::GetPlayerScore(Id leaderBoardID, int defaultValue) const
{
    const auto score = m_Data.find(leaderBoardID);
    return score == m_Data.end() ? defaultValue : score->second;
}

void LeaderBoardMock::SubmitPlayerScore(Id leaderBoardID, int value, ResultCallback callback)
{
    // The latest score wins, not the best: 50 after 80 leaves 50.
    m_Data[leaderBoardID] = value;
    SafeInvoke(callback, true);
}

void LeaderBoardMock::SubmitPlayerScore(Id boardId1, int value1, Id boardId2, int value2, ResultCallback callback)
{
    m_Data[boardId1] = value1;
    // The callback travels with the second board, so it runs once, after both scores are in.
    SubmitPlayerScore(boardId2, value2, std::move(callback));
}

} // namespace Vexlo
