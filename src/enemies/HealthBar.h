#pragma once
// An enemy's health bar above its head: a frame holding the fill.
namespace wf {

class GameObject;

// A dead enemy's empty bar goes: the fill and its frame stop drawing, while
// what hangs under them (the last damage number) still floats up.
void HideHealthBar(GameObject* fill, const GameObject& enemy);

}  // namespace wf
