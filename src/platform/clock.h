#pragma once

#include "platform/date_time.h"

// The device's two clocks: the wall clock, which its owner can move, and real time, which only runs forward.
namespace Platform::Clock
{

DateTime Now(); // Local.
DateTime UtcNow();

// Seconds since this run started; unaffected by the wall clock and by the game's time scale.
double RealTime();

// For the rest of this run both clocks stand still unless they are advanced. Real time starts again at 0.
// The zone is a name such as "Europe/Berlin", and a start time that is not UTC is read in it.
void UseVirtual(DateTime start, const std::string& timeZone = "UTC");
bool IsVirtual();

// Lets time pass on both virtual clocks. Real clocks need no help, so there it does nothing.
void Advance(double seconds);

// Moves the wall clock alone, as the owner of a phone can.
void MoveWallClock(TimeSpan span);

} // namespace Platform::Clock
