/*
 * Derives a clip's name from its path and loads the clip through AudioClip.
 */
#include "game/assets/SoundInfo.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"

std::string SoundInfo::clipName() const { return std::filesystem::path(clipPath).stem().string(); }

engine::AudioClip* SoundInfo::clip() const { return engine::AudioClip::Load(clipPath); }
