/*
 * Weighs the best score in the store against the one on the leaderboard. Reading a best may first
 * copy the server's score into the store, setting one compares the new score with that result, and
 * submitting sends the stored score when it beats the server's. The public methods choose the
 * comparison, while TakeServerScoreIf and StoreIf do the writing and SubmitIf the sending to a
 * single board.
 */
#include "services/score/score_module.h"

#include "core/storage/data_service.h"

namespace Vexlo
{
namespace
{

// Lower wins, and a best of 0 or less means that there is none yet: 30 beats both 40 and 0, while
// a score of 0 beats nothing.
bool BeatsLowScore(int score, int best)
{
    return score > 0 && (best <= 0 || score < best);
}

} // namespace

int ScoreModule::GetBestHighScore(const std::string& leaderBoardID, bool* isServerScore)
{
    const bool isServerBetter = GetServerScore(leaderBoardID, 0) > GetLocalScore(leaderBoardID);
    return TakeServerScoreIf(isServerBetter, leaderBoardID, isServerScore);
}

int ScoreModule::GetBestLowScore(const std::string& leaderBoardID, bool* isServerScore)
{
    const int server = GetServerScore(leaderBoardID, 0);
    return TakeServerScoreIf(server > 0 && server < GetLocalScore(leaderBoardID), leaderBoardID, isServerScore);
}

bool ScoreModule::SetNewBestHighScore(int score, const std::string& leaderBoardID)
{
    // The new score has to beat both sides, since reading the best takes over a higher server
    // score. With 50 stored, 80 on the server and a new 70, the store ends at 80 and the result is
    // false.
    return StoreIf(score > GetBestHighScore(leaderBoardID), leaderBoardID, score);
}

bool ScoreModule::SetNewBestLowScore(int score, const std::string& leaderBoardID)
{
    return StoreIf(BeatsLowScore(score, GetBestLowScore(leaderBoardID)), leaderBoardID, score);
}

bool ScoreModule::SubmitBestHighScore(const std::string& leaderBoardID, ResultCallback callback)
{
    return SubmitIf(IsLocalHigher(leaderBoardID), leaderBoardID, callback);
}

bool ScoreModule::SubmitBestLowScore(const std::string& leaderBoardID, ResultCallback callback)
{
    const bool isLocalBetter = BeatsLowScore(GetLocalScore(leaderBoardID), GetServerScore(leaderBoardID, 0));
    return SubmitIf(isLocalBetter, leaderBoardID, callback);
}

bool ScoreModule::SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2, ResultCallback callback)
{
    // One better board is enough to send both scores in a single call, including the one that is
    // no improvement.
    const bool isEitherBetter = IsLocalHigher(boardId) || IsLocalHigher(boardId2);
    if (isEitherBetter)
        m_LeaderBoardService.SubmitPlayerScore(boardId, GetLocalScore(boardId), boardId2, GetLocalScore(boardId2),
                                               callback);
    else
        SafeInvoke(callback, false);
    return isEitherBetter;
}

int ScoreModule::GetLocalScore(const std::string& leaderBoardID) const
{
    return m_DataService.GetInt(leaderBoardID, 0);
}

int ScoreModule::GetServerScore(const std::string& leaderBoardID, int defaultValue) const
{
    return m_LeaderBoardService.GetPlayerScore(leaderBoardID, defaultValue);
}

bool ScoreModule::IsLocalHigher(const std::string& board) const
{
    return GetLocalScore(board) > GetServerScore(board, 0);
}

// Writes before it reads, so the returned local score is already the server's if that was better.
// The flag is optional and may be null.
int ScoreModule::TakeServerScoreIf(bool isBetter, const std::string& board, bool* isServerScore)
{
    StoreIf(isBetter, board, GetServerScore(board, 0));
    if (isServerScore)
        *isServerScore = isBetter;
    return GetLocalScore(board);
}

bool ScoreModule::StoreIf(bool isBetter, const std::string& board, int score)
{
    if (isBetter)
        m_DataService.SetInt(board, score);
    return isBetter;
}

// The callback hears false when there is nothing to send; otherwise it is handed to the
// leaderboard service.
bool ScoreModule::SubmitIf(bool isBetter, const std::string& board, const ResultCallback& callback)
{
    if (isBetter)
        m_LeaderBoardService.SubmitPlayerScore(board, GetLocalScore(board), callback);
    else
        SafeInvoke(callback, false);
    return isBetter;
}

} // namespace Vexlo
