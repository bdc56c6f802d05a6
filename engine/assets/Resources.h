#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// Templates (layers, dialogs, knives, targets...) are builder functions registered under their asset paths,
// such as "Prefabs/UIs/Dlgs/SignDlg". A builder makes a finished, active object under parent and returns it.
class Resources {
 public:
  using Template = std::function<GameObject*(GameObject* parent)>;
  struct Entry {
    std::string path;
    Template build;
  };

  // A fallback stands in until a real template is registered under the same path, whatever the order of
  // the registrations.
  static void Register(const std::string& path, Template build, bool fallback = false);
  // The template at path; an unknown path logs and gives an empty template.
  static Template Load(const std::string& path);
  // Every template directly in folder, ordered by path.
  static std::vector<Entry> LoadAll(const std::string& folder);
  // Builds the template at path under parent and marks the result as its copy (see Prefab); null and a
  // log line for an unknown path.
  static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
};

// Registers a template from a static initialiser: static TemplateRegistration r("KnifePrefabs/Knife07", Build);
struct TemplateRegistration {
  TemplateRegistration(const std::string& path, Resources::Template build, bool fallback = false) {
    Resources::Register(path, std::move(build), fallback);
  }
};

}  // namespace engine
