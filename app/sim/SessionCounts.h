#pragma once

// What the simulated player did in one session, and how often a look at the workshop found it stuck.
struct SessionCounts {
  int purchases = 0;
  int merges = 0;
  int sales = 0;
  int giftBoxes = 0;
  int airdrops = 0;
  int adverts = 0;
  int looks = 0;              // looks at the workshop with no dialog in the way
  int nothingAffordable = 0;  // ... when the buy button's knife cost more than the purse
  int fullWithoutPair = 0;    // ... when every slot was taken and no two knives matched
  int battleLevels = 0;       // levels played
  long long battleScore = 0;  // the best score of a level this session
};
