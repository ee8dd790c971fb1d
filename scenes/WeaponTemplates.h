#pragma once
// Parameterised builders for the firearms the characters carry and for arming a character:
// each gun is a row of a table (its shooting settings and its model's proportions).
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/packages/vEquipArea.h"
#include "platform/packages/vInventory.h"
#include "platform/packages/vItemManager.h"
#include "platform/packages/vMeleeManager.h"
#include "platform/packages/vShooterManager.h"
#include "platform/packages/vShooterWeapon.h"

namespace scenes {

/// One firearm: how it shoots and how it looks (metres, along +z from the hand).
struct GunType {
  const char* name;
  int itemId;
  int damage;
  float range, shootFrequency;
  int clipSize, totalAmmo;
  float reloadTime;
  const char* customAimCameraState;
  const char* customScopeCameraState;
  int shotID, upperBodyID, moveSetID;
  float bodyLength, bodyHeight, barrelLength, barrelDiameter, gripLength, stockLength, magazineLength;
  bool scope;
  engine::Color metal, furniture;
};

/// The sidearm every player starts with.
extern const GunType kPistol;

/// The gun's model under `hand` with its muzzle at the barrel's end; the weapon component is
/// added by AddGun.
engine::SceneObject& MakeGunModel(engine::Scene& scene, engine::Transform& hand, const GunType& gun);
/// Copies the gun type's shooting settings onto a weapon.
void ApplyGunSettings(packages::vShooterWeapon& weapon, const GunType& gun);

/// A gun in `hand` with its weapon component (`Weapon`: the package's or a framework subclass).
template <class Weapon = packages::vShooterWeapon>
Weapon& AddGun(engine::Scene& scene, engine::Transform& hand, const GunType& gun) {
  engine::SceneObject& model = MakeGunModel(scene, hand, gun);
  Weapon* weapon = model.AddComponent<Weapon>();
  ApplyGunSettings(*weapon, gun);
  return *weapon;
}

/// What ArmCharacter attached.
struct Arsenal {
  packages::vShooterManager* shooter;
  packages::vMeleeManager* melee;
  packages::vInventory* inventory;
  packages::vEquipArea* area0;
  packages::vItemManager* items;
  packages::vItem* pistol;
  engine::Camera* inventoryCamera;
};

/// Slots of equip area 0: the guns go in slots 1 to 5.
inline constexpr int kEquipArea0Slots = 6;

/// Shooter and melee managers, an inventory with equip area 0, an item manager holding the gun
/// in slot 1 of area 0 (put away, not equipped), and beside the inventory its camera (off, not
/// drawing vehicles: a seated rider adds them).
Arsenal ArmCharacter(engine::SceneObject& character, packages::vShooterWeapon& gun, int itemId);

}  // namespace scenes
