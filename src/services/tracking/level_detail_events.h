/*
 * Defines the events that describe what happens within a level. Most pass their details to the
 * constructor of LevelDetail, whose GetParams puts them after the shared parameters.
 * PlayLevelDetail overrides GetParams instead, since its time is to be read at the push.
 */
#pragma once

#include "services/tracking/level_events.h"

namespace Vexlo::TrackingEvent
{

// Adds "level_type" and "spare_gold", then what is particular to the event.
class LevelDetail : public Level
{
public:
    std::string Name() const override { return "LEVEL_DETAIL"; }
    AnalyticParams GetParams() const override;

protected:
    // Protected, so that only derived events can supply details.
    explicit LevelDetail(AnalyticParams details = {}) : m_Details(std::move(details)) {}

private:
    // Fixed when the event is built, unlike the gold, which is read at the push.
    AnalyticParams m_Details;
};

class PlayLevelDetail : public LevelDetail
{
public:
    // Passes no details to the base; the result is added in GetParams.
    explicit PlayLevelDetail(bool isWon) : m_Result(isWon) {}
    std::string Name() const override { return "play_level_detail"; }
    AnalyticParams GetParams() const override;

private:
    bool m_Result;
};

class ClickButton : public LevelDetail
{
public:
    // The text is copied into a string, so the event does not depend on the caller's buffer.
    explicit ClickButton(std::string_view position) : LevelDetail({{"position", std::string(position)}}) {}
    std::string Name() const override { return "click_btn"; }
};

class UseItem : public LevelDetail
{
public:
    explicit UseItem(std::string_view itemType) : LevelDetail({{"item_type", std::string(itemType)}}) {}
    std::string Name() const override { return "use_item"; }
};

class CoinSpend : public LevelDetail
{
public:
    // The screen's name goes under "position", the key that ClickButton uses too, so only the
    // event name tells them apart.
    explicit CoinSpend(std::string_view screenName) : LevelDetail({{"position", std::string(screenName)}}) {}
    std::string Name() const override { return "coin_spend"; }
};

class BuyIAPPackage : public LevelDetail
{
public:
    // Success and failure share one event name and differ in "buy_result".
    BuyIAPPackage(std::string_view packId, std::string_view position, bool result)
        : LevelDetail({{"iap_pack", std::string(packId)}, {"position", std::string(position)}, {"buy_result", result}})
    {}
    std::string Name() const override { return "buy_IAP_package"; }
};

// An interstitial was shown for this place.
class SFAPosition : public LevelDetail
{
public:
    explicit SFAPosition(std::string_view position) : LevelDetail({{"position", std::string(position)}}) {}
    std::string Name() const override { return "sfa_position"; }
};

// A rewarded ad was earned at this place.
class SRAPosition : public LevelDetail
{
public:
    explicit SRAPosition(std::string_view position) : LevelDetail({{"position", std::string(position)}}) {}
    std::string Name() const override { return "sra_position"; }
};

} // namespace Vexlo::TrackingEvent
