#pragma once
// The walk a ground enemy shares with the others: the markers under its feet,
// read with one probe a frame, its pace in the way it faces, and turns at
// turn markers. A walker holds one, as it holds its PitFall, and adds what
// its kind does (stand, chase, punch, shoot, hop).
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace wf {

class Body;

class Patrol {
 public:
  // At start: the walker, its feet and every marker layer read there.
  void attach(GameObject& walker, GameObject* feet, LayerMask markers);

  // Once a frame, before the markers are asked.
  void readMarkers();
  // A marker of `mask` was under the feet at the last read.
  bool on(LayerMask mask) const { return (underfoot_.bits & mask.bits) != 0; }
  // On a marker of `mask` other than the one it has just turned at.
  bool reached(LayerMask mask) const { return (underfoot_.bits & mask.bits & ~leaving_.bits) != 0; }

  // Walking at `speed` (negative: backwards) in the way it faces.
  float pace(float speed) const;
  // The turn at a marker: the marker it stands on stops it no more until its
  // feet have left it.
  void turnAtMarker();
  // The body's horizontal velocity; the vertical one is gravity's.
  void walk(float vx) const;

 private:
  Ref<GameObject> walker_, feet_;
  Ref<Body> body_;
  LayerMask markers_, underfoot_, leaving_;
};

}  // namespace wf
