/*
 * Offers two families of methods, one for boards where the higher score wins and one where the
 * lower does. A board's id does not tell which kind it is, so callers must keep to one family for
 * each board. No score is held in the object itself.
 */
#pragma once

#include "core/services/interfaces/leader_board_service.h"
#include "core/services/interfaces/score_service.h"

namespace Vexlo
{

class IDataService;

// Keeps each board's best score in the enciphered store, under the board's id, and in step with the leaderboard.
class ScoreModule : public IScoreService
{
public:
    ScoreModule(IDataService& dataService, ILeaderBoardService& leaderBoardService)
        : m_DataService(dataService), m_LeaderBoardService(leaderBoardService)
    {}

    // Not const, because asking for the best may write the server's score to the store.
    int GetBestHighScore(const std::string& leaderBoardID, bool* isServerScore = nullptr) override;
    int GetBestLowScore(const std::string& leaderBoardID, bool* isServerScore = nullptr) override;
    // True if the score was a new best and has been stored; an equal score is not.
    bool SetNewBestHighScore(int score, const std::string& leaderBoardID) override;
    bool SetNewBestLowScore(int score, const std::string& leaderBoardID) override;
    // Tells whether a submission was sent, not whether it succeeded.
    bool SubmitBestHighScore(const std::string& leaderBoardID, ResultCallback callback) override;
    bool SubmitBestLowScore(const std::string& leaderBoardID, ResultCallback callback) override;
    bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2,
                              ResultCallback callback) override;
    // The stored score alone, without a look at the server; 0 if there is none.
    int GetLocalScore(const std::string& leaderBoardID) const override;
    int GetServerScore(const std::string& leaderBoardID, int defaultValue) const override;

private:
    bool IsLocalHigher(const std::string& board) const;
    int TakeServerScoreIf(bool isBetter, const std::string& board, bool* isServerScore);
    bool StoreIf(bool isBetter, const std::string& board, int score);
    bool SubmitIf(bool isBetter, const std::string& board, const ResultCallback& callback);

    // Both are references, so the two services have to outlive this object.
    IDataService& m_DataService;
    ILeaderBoardService& m_LeaderBoardService;
};

} // namespace Vexlo
