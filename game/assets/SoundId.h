#pragma once
#include <string>

// Every sound of the game. The music ids (SoundMain, MagmaMain ... MergeMain) loop on the music source.
enum SoundId {
  SoundMain = 0,
  SoundMain01 = 1,
  BossShow = 2,
  ChangeKnife = 3,
  Fire = 4,
  Hit1 = 5,
  Hit2 = 6,
  Hit3 = 7,
  Horn = 8,
  KillBoss = 9,
  KnifeGo = 10,
  KnifeUp = 11,
  NoTarget = 12,
  OpenBox = 13,
  SmashTarget = 14,
  BossDown = 15,
  BossUp = 16,
  BossWaterShow = 17,
  Flag = 18,
  BuyKnife = 19,
  CoinGet = 20,
  DiamondsUp = 21,
  LevelUp = 22,
  Merge = 23,
  MergeKnife = 24,
  OpenGift = 25,
  PlayerUp = 26,
  Ribbon = 27,
  UIBtn = 28,
  Coin = 29,
  Magma = 30,
  MagmaMain = 31,
  SnowMain = 32,
  SobeitMain = 33,
  SwampMain = 34,
  MergeMain = 35,
  HitPig = 36,
  SkillFire = 37,
  Bolt = 38,
  LayaDownUp = 39,
  BossMiss1 = 40,
  BossMiss2 = 41,
  BossMiss3 = 42,
  BossMiss4 = 43,
  BossMiss5 = 44,
  BossMiss6 = 45,
};

constexpr int kSoundIdCount = 46;

// "MergeMain" for MergeMain: the clip of each id is named after it.
std::string SoundIdName(SoundId id);
