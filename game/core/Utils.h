#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/DateTime.h"

// Utilities that the whole game uses: record time, the process's "today", big-number money texts,
// the pseudo-random proc, MD5 text and world-to-screen projection.
class Utils {
 public:
  // "today" of every daily rule: the device's local date-time when first asked, then fixed for the process.
  static engine::DateTime today();
  static void ResetToday();  // the next today() reads the device clock again (tests, a new process)
  static inline int propIndex = 1;

  // Record seconds: whole seconds from local 1970-01-01 08:00:00 to t (0 and a log line if t is earlier).
  static uint64_t GetDateTime(const engine::DateTime& t);
  static engine::DateTime dtVal2Bcd(uint64_t seconds);
  static bool DateEqual(const engine::DateTime& a, const engine::DateTime& b);
  static uint64_t Now();  // GetDateTime of the device clock's now

  static std::string GetMD5(const std::string& str);                     // upper-case hex
  static std::string GetbyteToString(const std::vector<uint8_t>& data);  // lower-case hex

  static std::string SetNumGUI(double num);      // every money text
  static std::string SetNumSlotGUI(double num);  // the grid slots' variant: no "1" for 0 < num < 1.5

  // The picture of a knife level: "KnifeUI/Knife0{level}" (level 12 gives "KnifeUI/Knife012").
  static std::string KnifeSpriteName(int level);

  static bool GetPseudoRandom(float p, bool& isProp);

  // Where a world point shows on the interface root, from its centre, in the root's units: for pop-ups
  // over the 3D world. The origin when there is no camera.
  static glm::vec3 WorldToUGUIPosition(const glm::vec3& pos);
  // In front of the main camera and inside its view; false when there is no camera.
  static bool IsInView(const glm::vec3& worldPos);
  // Width and height of the interface root (the first root canvas) in reference pixels.
  static glm::vec2 UIRootSize();

  class PRDRandom {
   public:
    static float CfromP(float p);
    static float PfromC(float c);
  };
};
