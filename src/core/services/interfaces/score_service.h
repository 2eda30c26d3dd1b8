#pragma once

#include "core/services/interfaces/callbacks.h"

#include <string>

namespace Vexlo
{

// The player's best scores. On a high board more is better; on a low board less is, and 0 means no score yet.
class IScoreService
{
public:
    virtual ~IScoreService() = default;

    // A better score on the leaderboard replaces the local one, which `isServerScore` then tells.
    virtual int GetBestHighScore(const std::string& leaderBoardID, bool* isServerScore = nullptr) = 0;
    virtual int GetBestLowScore(const std::string& leaderBoardID, bool* isServerScore = nullptr) = 0;

    // These tell whether the score is a new best.
    virtual bool SetNewBestHighScore(int score, const std::string& leaderBoardID) = 0;
    virtual bool SetNewBestLowScore(int score, const std::string& leaderBoardID) = 0;

    // These tell whether there was anything better to submit.
    virtual bool SubmitBestHighScore(const std::string& leaderBoardID, ResultCallback callback) = 0;
    virtual bool SubmitBestLowScore(const std::string& leaderBoardID, ResultCallback callback) = 0;
    virtual bool SubmitBestHighScore2(const std::string& boardId, const std::string& boardId2,
                                      ResultCallback callback) = 0;

    virtual int GetLocalScore(const std::string& leaderBoardID) const = 0;
    virtual int GetServerScore(const std::string& leaderBoardID, int defaultValue) const = 0;
};

} // namespace Vexlo
