#include "engine/Game.h"

// Two seconds after a resize or a won game: the music, once, and the timer disarms itself.
void Game::TimermusicTimer() {
    sound.PlaySoundOnce(SoundId::Music);
    form.Timermusic.SetEnabled(false);
}
