#include "engine/Game.h"

// Two seconds after it was armed the music plays once; the timer is a one-shot.
void Game::TimermusicTimer() {
    sound.PlaySoundOnce(16);
    form.Timermusic.SetEnabled(false);
}
