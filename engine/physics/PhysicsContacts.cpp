/*
 * Works out which colliders overlap after a physics step and tells their components about enters,
 * stays and exits. collectTouches compares the current touches with the pairs known before, and
 * dispatchEvents then sends the differences. Colliders that leave at other times go through
 * endPairsOf, which queues the exits they owe. depth_ counts nested stretches in which that queue
 * must wait; dead pairs are also erased only when it is back at zero, so loops over pairs_ keep
 * valid indices while handlers run.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/B2.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace wf {

namespace {
enum Event { kEnter, kStay, kExit };
}  // namespace

void PhysicsSystem::collectTouches() {
  touches_.clear();
  auto add = [&](Collider* a, Collider* b, bool trigger) {
    // The smaller id goes into the high half, so a pair has one key whichever way round it is
    // found: ids 7 and 3 give (3 << 32) | 7.
    if (a->id_ > b->id_) std::swap(a, b);
    touches_.push_back({(std::uint64_t(a->id_) << 32) | b->id_, a, b, trigger});
  };
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
    if (!k->IsTouching() || !k->IsEnabled()) continue;  // disabled: passing through a one-way shape
    b2Fixture* fa = k->GetFixtureA();
    b2Fixture* fb = k->GetFixtureB();
    add(colliderOf(fa), colliderOf(fb), fa->IsSensor() || fb->IsSensor());
  }
  // Box2D leaves out pairs without a dynamic body; triggers on kinematic
  // bodies still report static and kinematic shapes they overlap.
  for (Body* b : bodies_) {
    b2Body* body = b->body_;
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (Collider* c : b->colliders_) {
      b2Fixture* f = c->fixture_;
      queryAABB(*world_, shapeAABB(f), [&](b2Fixture* g) {
        b2Body* other = g->GetBody();
        if (other == body || other->GetType() == b2_dynamicBody) return true;
        if (!f->IsSensor() && !g->IsSensor()) return true;
        // This scan does not pass through the contact filter that Box2D applies to its own
        // contacts, so the gate is asked here.
        if (!gate_->ShouldCollide(f, g)) return true;
        if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform()))
          add(c, colliderOf(g), true);
        return true;
      });
    }
  }
  std::sort(touches_.begin(), touches_.end());
  // Two overlapping kinematic shapes find one another from both sides; sorting puts equal keys
  // next to each other so that one remains.
  touches_.erase(std::unique(touches_.begin(), touches_.end(),
                             [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                 touches_.end());

  // Merge with the pairs known so far: ends, begins and carry-overs.
  merged_.clear();
  ended_.clear();
  // Both lists are in key order, so one pass is enough. With known keys 5 and 9 and touches 9 and
  // 12, 5 ends, 9 carries over and 12 begins.
  size_t i = 0, j = 0;
  auto end = [&](const Pair& p) {
    --p.a->pairs_;
    --p.b->pairs_;
    ended_.push_back(p);
  };
  auto begin = [&](const Touch& t) {
    Pair p;
    p.key = t.key;
    p.a = t.a;
    p.b = t.b;
    p.trigger = t.trigger;
    p.fresh = true;
    ++p.a->pairs_;
    ++p.b->pairs_;
    merged_.push_back(p);
  };
  while (i < pairs_.size() || j < touches_.size()) {
    // endPairsOf has already lowered the counts for a dead pair; ending it here would lower them
    // twice.
    if (i < pairs_.size() && !pairs_[i].alive) { ++i; continue; }
    if (j >= touches_.size() || (i < pairs_.size() && pairs_[i].key < touches_[j].key)) {
      end(pairs_[i++]);
    } else if (i >= pairs_.size() || touches_[j].key < pairs_[i].key) {
      begin(touches_[j++]);
    } else {
      if (pairs_[i].trigger == touches_[j].trigger) {
        merged_.push_back(pairs_[i]);
        merged_.back().fresh = false;
      } else {
        end(pairs_[i]);
        begin(touches_[j]);
      }
      ++i;
      ++j;
    }
  }
  pairs_.swap(merged_);
}

void PhysicsSystem::send(Collider& self, Collider& other, bool trigger, int what) {
  auto deliver = [&](GameObject& o) {
    const auto& comps = o.components();
    // Indexed, with the size read anew each round, because a handler may add components and so
    // move the list's storage.
    for (size_t i = 0; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (!c->isActiveAndEnabled()) continue;
      if (trigger) {
        if (what == kEnter) c->onTriggerEnter(other);
        else if (what == kStay) c->onTriggerStay(other);
        else c->onTriggerExit(other);
      } else if (what == kEnter) {
        c->onCollisionEnter(other);
      } else if (what == kExit) {
        c->onCollisionExit(other);
      }
    }
  };
  // detach clears owner_ but leaves ownerObject_, so an exit sent after the shape is gone still
  // reaches the body's object below.
  GameObject& o = self.gameObject();
  deliver(o);
  // The body's object hears about its children's shapes too.
  if (self.ownerObject_ && self.ownerObject_ != &o) deliver(*self.ownerObject_);
}

void PhysicsSystem::dispatchEvents() {
  ++depth_;
  for (size_t i = 0; i < ended_.size(); ++i) {
    if (!ended_[i].alive) continue;
    // Marked before sending, so a handler that disables one of the colliders does not queue this
    // exit again through endPairsOf.
    ended_[i].alive = false;
    Pair p = ended_[i];
    if (!p.announced) continue;
    send(*p.a, *p.b, p.trigger, kExit);
    send(*p.b, *p.a, p.trigger, kExit);
  }
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (!pairs_[i].alive || pairs_[i].announced) continue;
    // Set before sending: if an enter handler disables one of the colliders, endPairsOf sees that
    // an exit is owed and queues it.
    pairs_[i].announced = true;
    Pair p = pairs_[i];
    send(*p.a, *p.b, p.trigger, kEnter);
    send(*p.b, *p.a, p.trigger, kEnter);
  }
  for (size_t i = 0; i < pairs_.size(); ++i) {
    const Pair& p = pairs_[i];
    // A pair begun this step has just had its enter, so its first stay comes a step later; solid
    // pairs get no stay.
    if (!p.alive || !p.announced || p.fresh || !p.trigger) continue;
    Pair copy = p;
    send(*copy.a, *copy.b, true, kStay);
    send(*copy.b, *copy.a, true, kStay);
  }
  ended_.clear();
  for (auto& p : pairs_) p.fresh = false;
  --depth_;
  if (depth_ == 0) deliverQueuedExits();
}

void PhysicsSystem::endPairsOf(Collider& c) {
  if (c.pairs_ > 0) {
    for (auto& p : pairs_) {
      if (!p.alive || (p.a != &c && p.b != &c)) continue;
      p.alive = false;
      --p.a->pairs_;
      --p.b->pairs_;
      if (p.announced) exitQueue_.push_back(p);
    }
  }
  for (auto& e : ended_) {  // this step's ends not delivered yet
    if (!e.alive || (e.a != &c && e.b != &c)) continue;
    // The counts are left alone here, as collectTouches lowered them when it ended the pair.
    e.alive = false;
    if (e.announced) exitQueue_.push_back(e);
  }
  if (depth_ == 0) deliverQueuedExits();
}

void PhysicsSystem::removalsDone(World&) {
  --depth_;
  if (depth_ == 0) deliverQueuedExits();
}

void PhysicsSystem::deliverQueuedExits() {
  if (depth_ == 0 && exitQueue_.empty()) {
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return !p.alive; }), pairs_.end());
    return;
  }
  ++depth_;
  // Exits may end more overlaps (a handler deactivating something); they queue behind.
  for (size_t i = 0; i < exitQueue_.size(); ++i) {
    // Copied, since a handler may append to the queue and move its storage.
    Pair p = exitQueue_[i];
    send(*p.a, *p.b, p.trigger, kExit);
    send(*p.b, *p.a, p.trigger, kExit);
  }
  exitQueue_.clear();
  --depth_;
  if (depth_ == 0)
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return !p.alive; }), pairs_.end());
}

}  // namespace wf
