#pragma once
// What the crawling and swooping creatures share: the turning marker ahead
// of them, the player inside their box, and the blow of a touch.
namespace wf {

class BoxCollider;
class GameObject;
class HealthManager;

// A turning marker (layer "Ground-FX") within 0.1 of the point.
bool atTurningMarker(const GameObject* point);
// A collider of the player's layer overlaps the box where it stands.
bool playerInBox(const BoxCollider* box);
// The touch's blow, pushed the way the creature faces.
void hurtOnContact(HealthManager* health, int damage, GameObject& creature);

}  // namespace wf
