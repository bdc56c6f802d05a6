#pragma once
#include <functional>
#include <string>

#include "engine/core/SystemLanguage.h"

namespace engine {

// What the engine knows of the running application and the device it runs on.
class Application {
 public:
  // The user's data folder: the settings store, the log and analytics live here.
  static const std::string& dataPath();
  static void SetDataPath(const std::string& path);  // creates the folder
  // Where the game's content (sheets, generated pictures and sounds, bundles) was built to.
  static const std::string& contentPath();
  static void SetContentPath(const std::string& path);

  static bool isHeadless();
  static void SetHeadless(bool headless);

  // A stable identifier of this device (machine id hashed), or "-1" when the device gives none.
  static std::string deviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(const std::string& id);  // tests and the command line

  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);

  static std::string version();

  // Focus and quit as the platform reports them; delivered to components at the next frame's input step.
  static void SendFocus(bool hasFocus);
  static void Quit();
  // The user asks to close the application (the window's close button): the handler set here may keep it
  // running by answering false (to ask first); without a handler, or when it answers true, it quits.
  static void RequestQuit();
  static void SetQuitHandler(std::function<bool()> handler);
  static bool isQuitRequested();
  static bool isFocused();

  // The frame's input step: hands queued focus changes to the components, in the order they came.
  static void DeliverFocusChanges();
};

}  // namespace engine
