/*
 * Implements the object tree: each object owns its components and children, and a root is owned by
 * its scene's list. Adopt places a new object in the tree, SetParent and DontDestroyOnLoad move it
 * by detaching the owning pointer and pushing it into another list, and Destroy only queues it
 * with the world. Active state flows down from parent to child, and the world is told of each
 * component whose object changes state.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// The transform goes in first and must stay at the front, because transform() casts the first
// component without a check. The scene is only noted here; Adopt puts the object into an owning
// list.
GameObject::GameObject(std::string objectName, std::unique_ptr<Transform> transform, Scene* scene)
    : name(std::move(objectName)), scene_(scene) {
  transform->gameObject_ = this;
  World::Get().Register(transform.get());
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children go first, while this object's own components still exist.
  children_.clear();
  lookups_.clear();
  components_.clear();
}

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    raw->SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(object));
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    Scene* scene = &World::Get().activeScene();
    raw->SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(object));
  }
  // Only the transform is activated here; AttachComponent does the same for a component added to
  // an active object.
  World::Get().Activate(raw->transform());
  return raw;
}

void GameObject::Destroy(GameObject* object) { World::Get().QueueDestroy(object); }
void GameObject::Destroy(Component* component) { World::Get().QueueDestroy(component); }

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent_) {
    Log::Warning("DontDestroyOnLoad works on root objects; " + object->name + " is moved to the root");
    object->SetParent(nullptr);
  }
  Scene& keep = World::Get().persistentScene();
  if (object->scene_ == &keep) return;
  // Detach before changing the scene: Siblings finds a root's list through scene_, so the other
  // order would search the wrong list.
  auto owned = object->DetachFromParent();
  object->SetSceneRecursive(&keep);
  keep.roots_.push_back(std::move(owned));
}

Transform* GameObject::transform() const { return static_cast<Transform*>(components_.front().get()); }

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  // A cached lookup may lack the new component. It is cleared before Activate, since Awake may
  // already ask for components.
  lookups_.clear();
  World::Get().Register(raw);
  if (activeInHierarchy_) World::Get().Activate(raw);
}

// Finds the cached result for a type by the address of its type_info, or calls `first` once and
// keeps what it returns. The reference must not be held across AttachComponent, which empties the
// cache.
const GameObject::Lookup& GameObject::LookupOf(const std::type_info& kind, Lookup (*first)(const GameObject&)) const {
  for (const Lookup& lookup : lookups_)
    if (lookup.kind == &kind) return lookup;
  lookups_.push_back(first(*this));
  return lookups_.back();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // If this object's state does not change, neither does that of its descendants, so the walk ends
  // here. A child switched off by itself stays untouched when its parent goes off.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& world = World::Get();
  // By index, because the callbacks may attach components and so reallocate the vector, which
  // would break an iterator.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (now)
      world.Activate(components_[i].get());
    else
      world.Deactivate(components_[i].get());
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(now);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= int(children_.size())) return nullptr;
  return children_[size_t(index)].get();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

// The object must be in its sibling list. The caller receives the only owning pointer and has to
// store it, or the object is deleted. scene_ is left as it was, so SetParent(nullptr) keeps the
// object in its scene.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& list = Siblings();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == this; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Walks up from the new parent, which also catches the object itself; a loop here would leave
  // the objects owning each other.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) {
      Log::Error("cannot parent " + name + " under its own child");
      return;
    }
  Transform* t = transform();
  // World values are read before the move, while they still come from the old parent chain.
  glm::vec3 worldPos = t->position();
  glm::quat worldRot = t->rotation();
  glm::vec3 worldScale = t->lossyScale();
  t->OnParentChanging();

  auto owned = DetachFromParent();
  if (newParent) {
    parent_ = newParent;
    SetSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(owned));
  } else {
    scene_->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    t->SetPosition(worldPos);
    t->SetRotation(worldRot);
    glm::vec3 parentScale = newParent ? newParent->transform()->lossyScale() : glm::vec3(1.0f);
    // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
    t->localScale = worldScale / parentScale;
  }
  t->OnParentChanged(worldPositionStays);
  // Comes last, so that callbacks it sets off see the object in its new place.
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::GetSiblingIndex() const {
  auto& list = Siblings();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = Siblings();
  int from = GetSiblingIndex();
  index = std::clamp(index, 0, int(list.size()) - 1);
  if (from == index) return;
  auto owned = std::move(list[size_t(from)]);
  list.erase(list.begin() + from);
  // The index is the final place, counted after the removal: moving A to 2 in A, B, C leaves B, C,
  // then inserts A at the end.
  list.insert(list.begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(int(Siblings().size()) - 1); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Follows the path one direct child at a time, taking the first match in sibling order. It does
// not go back: if two children are named "a", "a/b" is sought only under the first. An empty part,
// as after a closing slash, matches only a child with an empty name.
GameObject* GameObject::Find(const std::string& path) const {
  const GameObject* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name == part && !child->isDestroying()) {
        next = child.get();
        break;
      }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

// Searches depth first: a child's whole subtree comes before its next sibling. Skipping an
// inactive child skips everything below it too.
GameObject* GameObject::FindDeep(const std::string& objectName, bool includeInactive) const {
  for (const auto& child : children_) {
    if (child->isDestroying() || (!includeInactive && !child->activeInHierarchy_)) continue;
    if (child->name == objectName) return child.get();
    if (GameObject* found = child->FindDeep(objectName, includeInactive)) return found;
  }
  return nullptr;
}

// Offers the message to the components in the order they were attached and stops at the first that
// handles it; false means none did.
bool GameObject::SendMessage(const std::string& method, const std::string& argument) {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->HandleMessage(method, argument)) return true;
  return false;
}

}  // namespace engine
