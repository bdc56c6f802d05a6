#pragma once

// The tutorial steps, in the order the player meets them; the record keeps the finished ones.
enum class GuideId {
  None = 0,
  StartBtn = 1,
  PointerOne = 2,
  PointerTwo = 3,
  PlayGame = 4,
  SynthesisBtn = 5,
  Synthesis = 6,
  Skill = 7
};
