#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Registry.h"

namespace wf {

class World;

class GameObject : public Tracked {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  // Both throw UnknownName for a name that is not a tag.
  void setTag(const std::string& tag);
  bool compareTag(const std::string& tag) const;
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // Removal has been asked for; it takes effect at the end of the frame.
  bool removing() const { return removing_; }

  // Transform. Rotation is about z, in degrees.
  Vec2 localPosition() const { return localPosition_; }
  // Distance from the camera's plane, for what scrolls by depth; drawing order
  // comes from sorting layers, never from this.
  float depth() const { return depth_; }
  void setDepth(float z) { depth_ = z; }
  void setLocalPosition(Vec2 p) { localPosition_ = p; ++transformStamp_; }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; ++transformStamp_; }
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s) { localScale_ = s; ++transformStamp_; }
  Vec2 position() const;
  void setPosition(Vec2 world);
  float rotation() const;
  void setRotation(float degrees);
  Vec2 lossyScale() const;
  Vec2 transformPoint(Vec2 local) const;
  Vec2 inverseTransformPoint(Vec2 world) const;
  // Grows whenever this object's local transform is set (bodies follow code moves).
  std::uint64_t transformStamp() const { return transformStamp_; }

  // Where drawing shows the object: its pose moved by a shift (in the parent's
  // space) that only drawing sees. Bodies and cameras are shown between their
  // last two physics steps this way while the logic keeps the stepped pose.
  void setDrawShift(Vec2 offset, float turnDegrees) {
    drawShift_ = offset;
    drawTurn_ = turnDegrees;
  }
  Vec2 drawnPosition() const;
  float drawnRotation() const;
  Vec2 drawnTransformPoint(Vec2 local) const;

  GameObject* parent() const { return parent_; }
  // Keeps the world position, rotation and scale unless told otherwise.
  void setParent(GameObject* parent, bool keepWorld = true);
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  GameObject* child(int index) const;
  bool isChildOf(const GameObject* ancestor) const;
  // A child by name or path "a/b"; inactive children are found too.
  GameObject* findChild(const std::string& path) const;
  std::string path() const;

  // Components.
  Component* addComponent(const ComponentType& type);
  template <class T> T* addComponent();
  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls a named method on every component that has it; components without
  // it are skipped. Throws UnknownName when none has it taking that argument.
  void sendMessage(const std::string& method, const MethodArg& arg = {});
  // The same for names that come from data and are reported elsewhere: false
  // when no component took the call.
  bool trySendMessage(const std::string& method, const MethodArg& arg = {});

 private:
  friend class World;
  Component* attach(std::unique_ptr<Component> c, const ComponentType* type);
  template <class T, class F> void eachInChildren(bool includeInactive, F&& f) const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool awoken_ = false;
  bool removing_ = false;
  Vec2 localPosition_;
  float depth_ = 0;
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  std::uint64_t transformStamp_ = 0;
  Vec2 drawShift_;
  float drawTurn_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::addComponent() {
  const ComponentType* type = componentTypeOf<T>();
  return static_cast<T*>(attach(std::make_unique<T>(), type));
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (!c->removed_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->removed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T, class F>
void GameObject::eachInChildren(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (!c->removed_)
      if (auto* t = dynamic_cast<T*>(c.get()))
        if (!f(t)) return;
  for (GameObject* child : children_) child->eachInChildren<T>(includeInactive, f);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  eachInChildren<T>(includeInactive, [&](T* t) {
    if (!found) found = t;
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  eachInChildren<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace wf
