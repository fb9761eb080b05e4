#pragma once

#include "platform/audio/sound_device.h"

namespace zidu {

// The player's sound card through ALSA, whose plug layer converts to whatever the card plays: the
// PCM named by ZIDU_AUDIO_DEVICE, or "default". ALSA's "null" plays into nothing, at a card's pace,
// on a machine that has none. Throws with ALSA's reason when the PCM cannot be opened.
std::unique_ptr<SoundDevice> OpenAlsaDevice(SoundDevice::Source source);

}  // namespace zidu
