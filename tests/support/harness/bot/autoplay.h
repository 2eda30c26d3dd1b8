#pragma once

namespace Vexlo
{

class Harness;

// All of these first accept the consent panel and sit out an ad, where there is one.

// Sets the player's level and starts it, once the game has loaded and the home screen's popups are closed.
void StartLevel(Harness& game, int level);

// Lets the bot play the running level, following any tutorial, for that long or until it ends.
void PlayFor(Harness& game, float seconds);

// Lets the bot play the running level, following any tutorial, until it is won (true) or lost. Throws when no level
// is being played, or when something that cannot be closed keeps it from playing.
bool PlayToResult(Harness& game);

// The same, and then waits for the win or the lose screen.
bool Autoplay(Harness& game);

} // namespace Vexlo
