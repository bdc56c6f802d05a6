#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

// A node of the scene tree: a name, a tag, a layer, an active flag and components, the first of which is
// always its Transform. Parents own their children; scenes own the roots.
class GameObject : public Object {
 public:
  // A new object in the active scene (or under parent). TTransform may be a subclass of Transform
  // (the interface's RectTransform). Build a template inactive, set its fields, then activate it, so
  // Awake sees the finished object.
  template <class TTransform = Transform>
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Takes effect at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // The object (a root) moves into the scene that survives scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const;
  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  GameObject* GetChild(int index) const;
  // Moves under newParent (null: a root of its scene). With worldPositionStays the world pose is kept.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // A direct child by name, or a path "A/B/C" of direct children.
  GameObject* Find(const std::string& path) const;
  // The first object of that name anywhere below (depth first, in sibling order).
  GameObject* FindDeep(const std::string& name, bool includeInactive = false) const;

  // Calls the message handler of that name on the first component that has one.
  bool SendMessage(const std::string& method, const std::string& argument = "");

 private:
  friend class World;
  friend class Scene;
  GameObject(std::string objectName, std::unique_ptr<Transform> transform, Scene* scene);
  static GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  void AttachComponent(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  std::unique_ptr<GameObject> DetachFromParent();
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  void SetSceneRecursive(Scene* scene);

  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;

  // GetComponent remembers, per kind asked for, the first component of that kind (index -1: none), until
  // the component list changes: the game asks the same objects for the same kinds every frame, and a miss
  // through dynamic_cast costs a walk of the class tree with name comparisons.
  struct Lookup {
    const std::type_info* kind;
    int index;
    void* found;  // that component as the kind asked for
  };
  const Lookup& LookupOf(const std::type_info& kind, Lookup (*first)(const GameObject&)) const;
  mutable std::vector<Lookup> lookups_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class TTransform>
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  auto transform = std::make_unique<TTransform>();
  transform->phases_ = Component::PhasesOf<TTransform>();
  auto object = std::unique_ptr<GameObject>(new GameObject(name, std::move(transform), nullptr));
  return Adopt(std::move(object), parent);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->phases_ = Component::PhasesOf<T>();
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  const Lookup& lookup = LookupOf(typeid(T), [](const GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i)
      if (T* t = dynamic_cast<T*>(object.components_[i].get())) return Lookup{&typeid(T), int(i), t};
    return Lookup{&typeid(T), -1, nullptr};
  });
  if (lookup.index < 0) return nullptr;
  if (!components_[size_t(lookup.index)]->isDestroying()) return static_cast<T*>(lookup.found);
  // The first of the kind is on its way out: a later one stands in.
  for (size_t i = size_t(lookup.index) + 1; i < components_.size(); ++i)
    if (auto* t = dynamic_cast<T*>(components_[i].get()); t && !components_[i]->isDestroying()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (const auto& child : children_)
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
