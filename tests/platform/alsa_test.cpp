#include "platform/alsa.h"

#include <gtest/gtest.h>

namespace {

// The tones' calls are found in the sound library the game depends on: a misspelt name would make
// every tone a silent wait, on machines with a sound device too.
TEST(Alsa, TheTonesCallsAreAllFound) {
  const AlsaCalls* alsa = Alsa();
  ASSERT_NE(alsa, nullptr);
  EXPECT_EQ(Alsa(), alsa);  // loaded once
  for (const void* call : {reinterpret_cast<const void*>(alsa->set_error_handler), reinterpret_cast<const void*>(alsa->open),
                           reinterpret_cast<const void*>(alsa->set_params), reinterpret_cast<const void*>(alsa->writei),
                           reinterpret_cast<const void*>(alsa->recover), reinterpret_cast<const void*>(alsa->drain),
                           reinterpret_cast<const void*>(alsa->prepare), reinterpret_cast<const void*>(alsa->close)})
    EXPECT_NE(call, nullptr);
}

}  // namespace
