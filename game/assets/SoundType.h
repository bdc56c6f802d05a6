/*
 * Separates music from effects, which SoundManager plays on different sources.
 */
#pragma once

enum SoundType { SoundMusic = 0, SoundEffect = 1 };
