#include "engine/Game.h"

// Two seconds after a resize or a won game: the music, once, and the timer disarms itself.
void Game::TimermusicTimer() {
    sound.PlaySoundOnce(16);
    form.Timermusic.SetEnabled(false);
}
