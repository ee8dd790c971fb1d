/*
 * Builds a gun's model from primitive boxes and cylinders, copies its shooting numbers onto a
 * weapon component, and fits a character with managers, an inventory and that gun. A GunType row
 * drives the first two steps. AddGun runs them in a fixed order, model first and settings last,
 * because ApplyGunSettings looks up the Muzzle child that MakeGunModel creates. ArmCharacter then
 * takes the finished weapon and registers its object as an item.
 */
#include "scenes/WeaponTemplates.h"

#include "scenes/ModelParts.h"

namespace scenes {
namespace {

using engine::Color;
using engine::PrimitiveShape;
using engine::SceneObject;
using engine::Vector3;

constexpr Color kGunMetal{0.16f, 0.17f, 0.19f};
constexpr Color kPolymer{0.08f, 0.08f, 0.09f};

}  // namespace

// Values go by position, in GunType's field order. The two zeros before `false` are stockLength
// and magazineLength, so this row gets no Stock or Magazine part.
const GunType kPistol = {"Pistol", 1, 25, 60.f, 0.3f, 12, 48, 1.2f, "", "", 1, 1, 1,
                         0.19f, 0.032f, 0.03f, 0.014f, 0.1f, 0.f, 0.f, false, kGunMetal, kPolymer};

engine::SceneObject& MakeGunModel(engine::Scene& scene, engine::Transform& hand, const GunType& g) {
  SceneObject& gun = scene.CreateObject(g.name, &hand);
  // The body starts 0.03 behind the hand and ends at bodyLength - 0.03; for the pistol that is z
  // from -0.03 to 0.16.
  const float h = g.bodyHeight, w = h * 0.9f;
  // Slide or receiver over the grip, the barrel out of its front, the grip raked back (its foot
  // behind its top).
  Part(scene, gun, "Body", PrimitiveShape::Box, {0, h / 2, g.bodyLength / 2 - 0.03f}, {w, h, g.bodyLength}, g.metal);
  Part(scene, gun, "Frame", PrimitiveShape::Box, {0, -h * 0.25f, g.bodyLength * 0.45f - 0.03f},
       {w * 0.95f, h * 0.6f, g.bodyLength * 0.8f}, g.furniture);
  // Centre of the barrel, which starts at the body's front face: 0.19 - 0.03 + 0.015 = 0.175 for
  // the pistol.
  float barrelZ = g.bodyLength - 0.03f + g.barrelLength / 2;
  // The y scale is half the barrel's length because the cylinder primitive is two units tall; the
  // 90 degree pitch lays it along z.
  Part(scene, gun, "Barrel", PrimitiveShape::Cylinder, {0, h * 0.55f, barrelZ},
       {g.barrelDiameter, g.barrelLength / 2, g.barrelDiameter}, g.metal, {90, 0, 0});
  // The grip's top, at -0.4h, lies inside the frame, which reaches down to -0.55h, so no gap shows
  // between them.
  Part(scene, gun, "Grip", PrimitiveShape::Box, {0, -h * 0.4f - g.gripLength / 2, 0.0f},
       {w * 0.9f, g.gripLength, h * 1.4f}, g.furniture, {15, 0, 0});
  Part(scene, gun, "TriggerGuard", PrimitiveShape::Box, {0, -h * 0.7f, 0.045f}, {w * 0.3f, 0.006f, 0.045f}, g.furniture);
  Part(scene, gun, "FrontSight", PrimitiveShape::Box, {0, h + 0.004f, g.bodyLength - 0.04f}, {0.004f, 0.008f, 0.006f}, g.metal);
  if (g.magazineLength > 0)
    Part(scene, gun, "Magazine", PrimitiveShape::Box, {0, -h * 0.6f - g.magazineLength / 2, g.bodyLength * 0.4f},
         {w * 0.7f, g.magazineLength, h * 0.9f}, g.metal, {10, 0, 0});
  if (g.stockLength > 0)
    Part(scene, gun, "Stock", PrimitiveShape::Box, {0, -h * 0.2f, -g.stockLength / 2 - 0.03f},
         {w * 0.9f, h * 1.6f, g.stockLength}, g.furniture);
  if (g.scope)
    Part(scene, gun, "Scope", PrimitiveShape::Cylinder, {0, h * 1.6f, g.bodyLength * 0.5f}, {h * 0.9f, 0.09f, h * 0.9f},
         kPolymer, {90, 0, 0});
  // An empty child at the barrel's tip, z = 0.19 for the pistol. ApplyGunSettings finds it by this
  // exact name.
  SceneObject& muzzle = scene.CreateObject("Muzzle", &gun.transform());
  muzzle.transform().setLocalPosition({0, h * 0.55f, barrelZ + g.barrelLength / 2});
  return gun;
}

void ApplyGunSettings(packages::vShooterWeapon& weapon, const GunType& g) {
  weapon.damage = g.damage;
  weapon.range = g.range;
  weapon.shootFrequency = g.shootFrequency;
  // A new weapon starts with a full clip.
  weapon.clipSize = weapon.ammo = g.clipSize;
  weapon.totalAmmo = g.totalAmmo;
  weapon.reloadTime = g.reloadTime;
  weapon.customAimCameraState = g.customAimCameraState;
  weapon.customScopeCameraState = g.customScopeCameraState;
  weapon.shotID = g.shotID;
  weapon.upperBodyID = g.upperBodyID;
  weapon.moveSetID = g.moveSetID;
  weapon.muzzle = weapon.transform().Find("Muzzle");
}

Arsenal ArmCharacter(engine::SceneObject& character, packages::vShooterWeapon& gun, int itemId) {
  engine::Scene& scene = character.scene();
  Arsenal a{};
  a.shooter = character.AddComponent<packages::vShooterManager>();
  a.melee = character.AddComponent<packages::vMeleeManager>();
  SceneObject& inventory = scene.CreateObject("Inventory", &character.transform());
  a.inventory = inventory.AddComponent<packages::vInventory>();
  a.area0 = scene.CreateObject("EquipArea0", &inventory.transform()).AddComponent<packages::vEquipArea>(kEquipArea0Slots);
  a.items = character.AddComponent<packages::vItemManager>();
  a.items->inventory = a.inventory;
  // The item refers to the gun's own scene object, and the inventory must already be set on the
  // manager.
  a.pistol = &a.items->AddItem(itemId, gun.object().name(), &gun.object());
  a.area0->AddItemToEquipSlot(1, *a.pistol);
  SceneObject& view = scene.CreateObject("InventoryCamera", &character.transform());
  // In front of the character and turned 180 degrees to look back at it, tilted 10 degrees down.
  view.transform().setLocalPosition({0, 1.2f, 2.2f});
  view.transform().setLocalEulerAngles({10, 180, 0});
  a.inventoryCamera = view.AddComponent<engine::Camera>();
  // Clears just the Vehicle bit and leaves the other layers as they were.
  a.inventoryCamera->cullingMask &= ~(1u << engine::Layers::Vehicle);
  a.inventoryCamera->setEnabled(false);
  return a;
}

}  // namespace scenes
