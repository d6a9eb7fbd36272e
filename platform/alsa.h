#pragma once
// The platform's own header: the game's code never includes it (tests and benchmarks may).
// The few calls of the ALSA library the tones use, from the library loaded the first time a tone
// is played: a game that plays no tone does not load it at its start.
#include <alsa/asoundlib.h>

struct AlsaCalls {
  decltype(&snd_lib_error_set_handler) set_error_handler;
  decltype(&snd_pcm_open) open;
  decltype(&snd_pcm_set_params) set_params;
  decltype(&snd_pcm_writei) writei;
  decltype(&snd_pcm_recover) recover;
  decltype(&snd_pcm_drain) drain;
  decltype(&snd_pcm_prepare) prepare;
  decltype(&snd_pcm_close) close;
};

// The calls, or null when the library or one of them is not there.
const AlsaCalls* Alsa();
