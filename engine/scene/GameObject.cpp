/*
 * Keeps each object's pose relative to its parent and works out world values by walking up the
 * parents on every call, so moving a parent moves its subtree without touching the children. The
 * object owns its components, while children are plain pointers; an object without a parent stands
 * in the World's root list. Changes of activity, parent or components are reported to the World
 * after the object's own state is set.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace wf {

void GameObject::setTag(const std::string& tag) { tag_ = Tags::check(tag); }

// The asked name is checked too, so a misspelt tag throws instead of just comparing unequal.
bool GameObject::compareTag(const std::string& tag) const { return tag_ == Tags::check(tag); }

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Only the object's own flag changes here; activeInHierarchy_ also depends on the parents and is
  // left to the World.
  world_->activeChanged(*this);
}

Vec2 GameObject::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vec2 world) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

float GameObject::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void GameObject::setRotation(float degrees) {
  setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

Vec2 GameObject::lossyScale() const {
  return parent_ ? Vec2::scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec2 GameObject::transformPoint(Vec2 local) const {
  // Scale, then turn, then move. With scale 2, a turn of 180 degrees and position (5, 0), the
  // local point (1, 0) becomes (2, 0), (-2, 0) and then (3, 0).
  Vec2 p = rotateDegrees(Vec2::scale(local, localScale_), localRotation_) + localPosition_;
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec2 GameObject::drawnPosition() const {
  // The parent's own draw shift comes in through drawnTransformPoint, so shifts add up along the
  // chain.
  Vec2 p = localPosition_ + drawShift_;
  return parent_ ? parent_->drawnTransformPoint(p) : p;
}

float GameObject::drawnRotation() const {
  float r = localRotation_ + drawTurn_;
  return parent_ ? parent_->drawnRotation() + r : r;
}

Vec2 GameObject::drawnTransformPoint(Vec2 local) const {
  Vec2 p = rotateDegrees(Vec2::scale(local, localScale_), localRotation_ + drawTurn_) + localPosition_ + drawShift_;
  return parent_ ? parent_->drawnTransformPoint(p) : p;
}

Vec2 GameObject::inverseTransformPoint(Vec2 world) const {
  // Undoes transformPoint in reverse: the outermost parent first, then move, turn and scale. An
  // axis with zero scale has no inverse and gives 0.
  Vec2 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  p = rotateDegrees(p - localPosition_, -localRotation_);
  return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  // Going under itself or a descendant would close a loop, and the walks up the parents would
  // never end.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
  // Asked before any list changes, so the tree stays whole if this throws.
  world_->refuseUnderRemoval(parent, "move", name_);
  // The world pose has to be read while the old parent is still in place.
  Vec2 pos = position();
  float rot = rotation();
  Vec2 scale = lossyScale();
  auto& fromList = parent_ ? parent_->children_ : world_->roots_;
  fromList.erase(std::remove(fromList.begin(), fromList.end(), this), fromList.end());
  parent_ = parent;
  (parent_ ? parent_->children_ : world_->roots_).push_back(this);
  if (keepWorld) {
    // A world scale of 6 under a parent of scale 2 becomes a local 3. On an axis where the
    // parent's scale is 0, the world value is kept as it is.
    Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
    localScale_ = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y};
    setRotation(rot);
    setPosition(pos);
  }
  // Raised here as well because without keepWorld no setter runs, yet the world pose may have
  // changed.
  ++transformStamp_;
  world_->activeChanged(*this);
}

GameObject* GameObject::child(int index) const {
  return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

GameObject* GameObject::findChild(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  // The first child of that name not being removed decides: for "a/b" with two children named "a",
  // the second is not searched when the first lacks "b".
  for (GameObject* c : children_)
    if (c->name_ == head && !c->removing_) return slash == std::string::npos ? c : c->findChild(path.substr(slash + 1));
  return nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Component* GameObject::addComponent(const ComponentType& type) {
  // A type without a create function gives null instead of a component.
  if (!type.create) return nullptr;
  return attach(type.create(), &type);
}

Component* GameObject::attach(std::unique_ptr<Component> c, const ComponentType* type) {
  if (removing_)
    throw std::logic_error("cannot add " + (type ? type->name : std::string("a component")) + " to \"" + path() +
                           "\" while it is being removed");
  Component* raw = c.get();
  raw->object_ = this;
  raw->type_ = type;
  components_.push_back(std::move(c));
  // Object, type and list entry are in place by now, so whatever this call sets off finds the
  // component complete. The raw pointer outlives a regrown list, as only the owning pointers move.
  world_->componentEnabledChanged(*raw);
  return raw;
}

void GameObject::sendMessage(const std::string& method, const MethodArg& arg) {
  if (trySendMessage(method, arg)) return;
  std::string types;
  bool named = false;
  for (const auto& c : components_) {
    if (c->removed_) continue;
    types += (types.empty() ? "" : ", ") + c->typeName();
    // Tells a method that exists but takes another argument from one that is missing, so the error
    // can name the argument kind.
    named = named || (c->type() && c->type()->method(method));
  }
  throw UnknownName("no component of \"" + path() + "\" (" + (types.empty() ? "none" : types) + ") has a method \"" +
                    method + "\"" + (named ? std::string(" taking ") + argPhrase(kindOf(arg)) : ""));
}

bool GameObject::trySendMessage(const std::string& method, const MethodArg& arg) {
  bool any = false;
  // Index loop: a handler may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->removed_ && callMethod(*c, method, arg)) any = true;
  }
  return any;
}

}  // namespace wf
