#pragma once
// The picture sound lives in a module of its own, "libquintor_sound.so", because the sound
// library it uses maps some thirty shared objects that the first window does not need. The
// program loads the module after its window is shown.

namespace platform {

class Sound;

// The module's one entry point: a new sound player on the desktop's audio output, owned by
// the caller; it must be called on the thread of the user interface.
using CreateSound = Sound* (*)();
inline constexpr const char* create_sound_symbol = "quintor_create_sound";

}  // namespace platform
