/*
 * Loads the ALSA library at run time and looks up its functions by name into one table of
 * pointers. Callers get the whole table or null, and the outcome of the first attempt, success or
 * failure, is kept.
 */
#include "platform/alsa.h"

#include <dlfcn.h>

#include <optional>

namespace {
template <class F>
bool Find(void* library, const char* name, F& to) {
  to = reinterpret_cast<F>(dlsym(library, name));
  return to != nullptr;
}

std::optional<AlsaCalls> Load() {
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  AlsaCalls c{};
  if (Find(library, "snd_lib_error_set_handler", c.set_error_handler) && Find(library, "snd_pcm_open", c.open) &&
      Find(library, "snd_pcm_set_params", c.set_params) && Find(library, "snd_pcm_writei", c.writei) &&
      Find(library, "snd_pcm_recover", c.recover) && Find(library, "snd_pcm_drain", c.drain) &&
      Find(library, "snd_pcm_prepare", c.prepare) && Find(library, "snd_pcm_close", c.close))
    return c;
  // One missing name ends the chain, so no partly filled table gets out.
  dlclose(library);
  return std::nullopt;
}
}  // namespace

const AlsaCalls* Alsa() {
  static const std::optional<AlsaCalls> calls = Load();  // kept loaded for the program's life
  return calls ? &*calls : nullptr;
}
