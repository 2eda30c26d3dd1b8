#pragma once

#include "core/config/base_config.h"
#include "engine/audio/audio_clip.h"
#include "engine/records/record.h"

namespace Vexlo
{

// Every clip of the game, from assets/config/sound.json.
struct SoundConfig : BaseConfig
{
    float delayInterval = 0.15f; // The least seconds between two swallow sounds; shorter turns a heap into a buzz.

    AudioClip background;             // The music.
    AudioClip unlockNewItemBuildCity; // Not played.
    AudioClip unlockNewFeatureGP;     // Not played.
    AudioClip openChest;              // Not played.
    AudioClip biggerHoleOn;
    AudioClip biggerHoleOff;
    AudioClip magnetOn;
    AudioClip magnetOff;
    AudioClip magnetActive;
    AudioClip compassOn;
    AudioClip compassOff;
    AudioClip compassActive;
    AudioClip freezeTimeOn;
    AudioClip freezeTimeOff;
    AudioClip freezeTimeActive;
    AudioClip boosterChrono;    // The time booster at the start of a level.
    AudioClip littleChrono;     // A clock pickup.
    AudioClip boosterLightning; // A lightning pickup.
    AudioClip normalConsume;    // A swallowed item.
    AudioClip levelUp;          // The hole grows.
    AudioClip bombLose;
    AudioClip buttonClick;
    AudioClip buttonExit;
    AudioClip moreLife;
    AudioClip coin;
    AudioClip confettiWin;
    RECORD(SoundConfig, delayInterval, background, unlockNewItemBuildCity, unlockNewFeatureGP, openChest, biggerHoleOn,
           biggerHoleOff, magnetOn, magnetOff, magnetActive, compassOn, compassOff, compassActive, freezeTimeOn,
           freezeTimeOff, freezeTimeActive, boosterChrono, littleChrono, boosterLightning, normalConsume, levelUp,
           bombLose, buttonClick, buttonExit, moreLife, coin, confettiWin)
};

} // namespace Vexlo
