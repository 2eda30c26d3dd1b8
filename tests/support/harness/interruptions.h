#pragma once

#include <set>
#include <string>

// Getting past what stands between a player and the game, by real taps.
namespace Vexlo
{

class Harness;

// Waits for the loading screen to go, and accepts the consent panel if it asks.
void GetPastLoading(Harness& game);

// Watches the full-screen ad, if one is up, to its end, closes it and lets the game hear of that.
void SitOutAd(Harness& game);

// Claims or closes whatever comes up, until the home screen has been left alone for a while. Gives the screens met.
std::set<std::string> ReachQuietHome(Harness& game);

} // namespace Vexlo
