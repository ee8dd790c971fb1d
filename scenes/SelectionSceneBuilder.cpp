/*
 * Builds the screen where the player picks a character and then a vehicle. MakeModels fills the
 * selection manager's model lists, and List then makes one button per model, so the models must
 * come first. The buttons, labels and panels are handed to the manager or to the character
 * selection, which carry out the choices through the bound methods. Two panels share one canvas:
 * the character panel shows first, and its Play button swaps in the vehicle panel and passes the
 * camera the vehicle view.
 */
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "flow/CarSelectionManager.h"
#include "flow/PlayerSelection.h"
#include "flow/Rotate.h"
#include "flow/RotateGun.h"
#include "flow/RotateOnClick.h"
#include "flow/StageOrbitCamera.h"
#include "flow/VehicleListEntry.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/GridLayout.h"
#include "scenes/QualityTuners.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilder.h"
#include "scenes/CharacterModel.h"
#include "scenes/VehicleCatalogue.h"

namespace scenes {
namespace {

using flow::CarSelectionManager;

// These counts decide how many models, unlock records and list entries are made. There must be at
// least one car, because BuildSelection switches on the first in the list.
constexpr int kCars = 29;
constexpr int kMonsterTrucks = 6;
constexpr int kBikes = 6;
// The vehicle lists fill the bottom of the screen up to this fraction of its height.
constexpr float kListTop = 0.42f;

// The first of each category is free; every fourth after it too; the rest need 1 to 3 ads.
int AdsToUnlock(int n) { return n == 0 || n % 4 == 1 ? 0 : 1 + n % 3; }

engine::ParticleSystem* Effect(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
  engine::SceneObject& o = scene.CreateObject(name);
  o.transform().setPosition(at);
  auto* p = o.AddComponent<engine::ParticleSystem>();
  // With both flags off the effect waits until something plays it, and then runs once.
  p->playOnAwake = false;
  p->looping = false;
  return p;
}

// Record is the unlock component to attach; it needs the fields count and rewardsTarget, which is
// how cars, trucks and bikes share this code. The models are appended in index order, so a model's
// place in the list is also its catalogue number.
template <class Record>
void MakeModels(engine::Scene& scene, engine::Transform& stage, VehicleCategory kind, int n, int firstCount,
                const char* prefix, std::vector<engine::Ref<engine::SceneObject>>& list) {
  for (int i = 0; i < n; ++i) {
    engine::SceneObject& m = MakeVehicleModel(scene, &stage, prefix + std::to_string(i), kind, i);
    auto* r = m.AddComponent<Record>();
    // The count runs on from firstCount while i starts at 0 in each category: cars get 0 to 28,
    // and truck 2 gets kFirstMonsterTruck + 2. Bikes count from 0 again, in a record type of their
    // own.
    r->count = firstCount + i;
    // By index, the ads needed run 0, 0, 3, 1, 2, 0, 1: index 1 and index 5 are free because n % 4
    // is 1, and index 2 gives 1 + 2 % 3 = 3.
    r->rewardsTarget = AdsToUnlock(i);
    // Each model starts hidden, as they all stand at the same stage; BuildSelection then shows the
    // first car.
    m.SetActive(false);
    list.push_back(m);
  }
}

// The name a list shows: the catalogue's, or the category and number for a vehicle it lacks.
std::string VehicleName(VehicleCategory category, const char* kind, int n) {
  // Indexes start at 0 but shown numbers start at 1, so a monster truck with index 2 and no
  // catalogue name reads "Monster Truck 3".
  const std::string_view name = CatalogueName(category, n);
  return name.empty() ? std::string(kind) + " " + std::to_string(n + 1) : std::string(name);
}

// A grid of entries, one per vehicle of the category, that reflows with the screen's width:
// each shows the vehicle's name, its picture and, while it is locked, a lock mark with the ads to go.
engine::SceneObject& List(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                          const std::vector<engine::Ref<engine::SceneObject>>& models,
                          CarSelectionManager* m, void (CarSelectionManager::*select)(int), const char* method,
                          VehicleCategory category, const char* kind, const char* entryPrefix) {
  // The anchors span the full width and the bottom 42% of the parent. The negative sizes shrink
  // that area by 20 at each side and 10 at the top and bottom.
  engine::SceneObject& list = MakeElement(scene, parent, name, {{0, 0}, {1, kListTop}, {0, 0}, {-40, -20}});
  auto* grid = list.AddComponent<engine::GridLayout>();
  grid->cellSize = {180, 120};
  grid->spacing = {8, 8};
  for (int i = 0; i < static_cast<int>(models.size()); ++i) {
    // FullScreen() is just a starting rectangle here, since the grid gives the entries their cell
    // size and place.
    engine::Button& b = MakeButton(scene, list, entryPrefix + std::to_string(i), FullScreen(), VehicleName(category, kind, i));
    // The index is bound now, so entry 4 calls the select method with 4. This is the place within
    // the category, not the running count in the unlock record.
    b.onClick.AddListener(m, select, i, method, std::to_string(i));
    engine::SceneObject& o = b.object();
    // The name at the top, the picture of the model under it, the lock mark at the bottom.
    auto* label = o.GetComponentInChildren<engine::Text>(true)->object().GetComponent<engine::RectTransform>();
    // Heights are worked out for a cell 120 high. The label, 52 tall and centred 28 below the top,
    // ends 54 down, which is 66 above the bottom. The picture, 40 tall and centred 46 up, reaches
    // from 26 to that same 66, so a change to the cell height or to one of them means moving the
    // other.
    label->anchorMin = {0, 1};
    label->anchorMax = {1, 1};
    label->anchoredPosition = {0, -28};
    label->sizeDelta = {-12, 52};
    label->object().GetComponent<engine::Text>()->fontSize = 20;
    auto* entry = o.AddComponent<flow::VehicleListEntry>();
    entry->model = models[static_cast<size_t>(i)];
    entry->background = o.GetComponent<engine::Image>();
    entry->normalColor = kButtonColor;
    entry->chosenColor = kChosenColor;
    // The result is null for a vehicle the catalogue lacks; the picture then takes the plain
    // button colour.
    const CatalogueEntry* look = CatalogueFind(category, i);
    engine::Image& picture = MakeImage(scene, o, o.name() + "Picture", {{0, 0}, {1, 0}, {0, 46}, {-12, 40}},
                                       look ? look->look.colour : kButtonColor);
    // The picture and the lock mark lie on top of the button, so they are kept from catching
    // clicks meant for it.
    picture.raycastTarget = false;
    picture.picture = entry->model;
    engine::Image& lock = MakeImage(scene, o, o.name() + "Lock", {{0, 0}, {1, 0}, {0, 15}, {-2, 28}}, {0.55f, 0.08f, 0.08f, 1});
    lock.raycastTarget = false;
    entry->lockMark = lock.object();
    // The text is a child of the lock mark, so hiding the mark hides the text too.
    entry->lockText = MakeText(scene, lock.object(), o.name() + "LockText", FullScreen(), "Locked", 18);
    // All three lists append to this one vector, so its order follows the calls to List: cars take
    // 0 to 28, trucks 29 to 34 and bikes 35 to 40. Calling List in another order would shift these
    // positions.
    m->listEntries.push_back(entry);
  }
  return list;
}

}  // namespace

void BuildSelection(engine::Scene& scene) {
  // The camera starts in front of the character stage at x = 12, because the character is chosen
  // first.
  engine::SceneObject& cam = MakeMainCamera(scene, {12, 2.5f, -5});
  AddDeviceQuality(scene, quality::DeviceQuality::SceneType::Mainmenu, false);
  // The orbit gets its target and distance further down, once the focus objects exist.
  auto* orbit = cam.AddComponent<flow::StageOrbitCamera>();

  engine::SceneObject& ground = scene.CreateObject("Ground");
  ground.transform().setLocalScale({60, 1, 30});
  auto* gr = ground.AddComponent<engine::MeshRenderer>();
  gr->shape = engine::PrimitiveShape::Plane;
  auto gm = engine::Material::Create("Ground");
  gm->setColor({0.12f, 0.12f, 0.14f, 1});
  gr->setSharedMaterial(gm);

  // The vehicle stage: a floor the models land on, a spinning ring and the swipeable stage.
  engine::SceneObject& floor = scene.CreateObject("StageFloor");
  floor.setTag("Fall");
  floor.transform().setLocalScale({7, 0.2f, 7});
  auto* fr = floor.AddComponent<engine::MeshRenderer>();
  fr->shape = engine::PrimitiveShape::Cylinder;
  auto fm = engine::Material::Create("StageFloor");
  fm->setColor({0.3f, 0.3f, 0.35f, 1});
  fr->setSharedMaterial(fm);
  floor.AddComponent<engine::BoxCollider>()->setSize({1, 1, 1});
  engine::SceneObject& ring = scene.CreateObject("Turntable");
  ring.transform().setPosition({0, 0.12f, 0});
  // The ring is 7.4 across against the floor's 7, so a rim 0.2 wide shows all round it.
  ring.transform().setLocalScale({7.4f, 0.05f, 7.4f});
  auto* rr = ring.AddComponent<engine::MeshRenderer>();
  rr->shape = engine::PrimitiveShape::Cylinder;
  auto rm = engine::Material::Create("Turntable");
  rm->setColor({0.9f, 0.6f, 0.1f, 1});
  rr->setSharedMaterial(rm);
  ring.AddComponent<flow::Rotate>();
  engine::SceneObject& stage = scene.CreateObject("VehicleStage");
  stage.transform().setPosition({0, 0.2f, 0});
  // The vehicle models are children of this stage, so turning it turns whichever one is shown.
  stage.AddComponent<flow::RotateOnClick>()->objectToRotate = &stage.transform();

  auto* m = scene.CreateObject("CarSelectionManager").AddComponent<CarSelectionManager>();
  m->sceneToLoad = kGameScene;
  m->loadingDelay = 1.f;
  m->rotateScript = ring;
  m->camOrbitScript = orbit;
  // The lists must be filled before List runs, because it makes as many entries as it finds
  // models.
  MakeModels<flow::VehicleUnlockData>(scene, stage.transform(), VehicleCategory::Car, kCars, 0, "Car", m->vehicles);
  MakeModels<flow::VehicleUnlockData>(scene, stage.transform(), VehicleCategory::MonsterTruck, kMonsterTrucks,
                                      CarSelectionManager::kFirstMonsterTruck, "MonsterTruck", m->monsterTrucks);
  MakeModels<flow::BikeUnlockData>(scene, stage.transform(), VehicleCategory::Bike, kBikes, 0, "Bike", m->bikes);
  // This matches the first tab, whose list is the one left visible and whose button is highlighted
  // at the start.
  m->vehicles.front()->SetActive(true);
  m->fallEffect = Effect(scene, "FallEffect", {0, 0.3f, 0});
  m->fallEffectBike = Effect(scene, "FallEffectBike", {0, 0.3f, 0});

  // The character stage beside it, turned by dragging.
  engine::SceneObject& characters = scene.CreateObject("CharacterStage");
  characters.transform().setPosition({12, 0, 0});
  auto* skins = scene.CreateObject("PlayerSelection").AddComponent<flow::PlayerSelection>();
  skins->players.push_back(
      MakeCharacterModel(scene, &characters.transform(), "Gangster", {0.2f, 0.2f, 0.25f, 1}, {0.8f, 0.6f, 0.45f, 1}));
  skins->players.push_back(
      MakeCharacterModel(scene, &characters.transform(), "Superhero", {0.1f, 0.3f, 0.9f, 1}, {0.8f, 0.6f, 0.45f, 1}));
  // The first character stays visible, and the drag control below is given the same one.
  skins->players[1]->SetActive(false);

  engine::SceneObject& vehicleFocus = scene.CreateObject("VehicleCamTarget");
  vehicleFocus.transform().setPosition({0, 1, 0});
  engine::SceneObject& characterFocus = scene.CreateObject("CharacterCamTarget");
  characterFocus.transform().setPosition({12, 1.1f, 0});
  // Targets and distances are parallel lists: index 0 is the vehicle view at 9 and index 1 the
  // character view at 4.5. The orbit is then set by hand to the values of index 1, as the
  // character panel opens first.
  m->camTargets = {&vehicleFocus.transform(), &characterFocus.transform()};
  m->camDistance = {9.f, 4.5f};
  orbit->target = &characterFocus.transform();
  orbit->distance = 4.5f;

  engine::SceneObject& canvas = MakeCanvas(scene, "SelectionCanvas");

  // Skin choice first, then the vehicles; each screen's title at the top, Back in the top left corner.
  engine::SceneObject& skinPanel = MakeElement(scene, canvas, "SkinPanel", FullScreen());
  engine::SceneObject& vehiclePanel = MakeElement(scene, canvas, "VehiclePanel", FullScreen());
  vehiclePanel.SetActive(false);
  // The drag turns the character, so its hint goes with the skin choice, under the character's feet.
  engine::SceneObject& hint = MakeText(scene, skinPanel, "DragToRotateHint", Centered(0, -300, 600, 50),
                                       "Drag to rotate", 26).object();
  auto* drag = scene.CreateObject("RotateGun").AddComponent<flow::RotateGun>();
  drag->gunObject = &skins->players[0]->transform();
  drag->rotateToViewObject = hint;
  MakeText(scene, skinPanel, "SkinTitle", At({0.5f, 1}, 0, -70, 620, 90), "Choose your character", 48);
  engine::Button& left = MakeButton(scene, skinPanel, "SkinLeftButton", At({0, 0.5f}, 90, 0, 100, 100), "<");
  Bind(left, skins, &flow::PlayerSelection::SwitchToLeftPlayer, "SwitchToLeftPlayer");
  engine::Button& right = MakeButton(scene, skinPanel, "SkinRightButton", At({1, 0.5f}, -90, 0, 100, 100), ">");
  Bind(right, skins, &flow::PlayerSelection::SwitchToRightPlayer, "SwitchToRightPlayer");
  engine::Button& skinPlay = MakeButton(scene, skinPanel, "SkinPlayButton", At({0.5f, 0}, 0, 110, 320, 90), "Play");
  // Play has two listeners: this one swaps the panels, and the next passes 0, the vehicle's index
  // in the camera lists. The panels are captured as references and tested first, so one that is
  // gone is skipped.
  skinPlay.onClick.AddListener(m, [s = engine::Ref<engine::SceneObject>(skinPanel),
                                   v = engine::Ref<engine::SceneObject>(vehiclePanel)] {
    if (s) s->SetActive(false);
    if (v) v->SetActive(true);
  }, {"OpenVehicles", ""});
  skinPlay.onClick.AddListener(m, &CarSelectionManager::OrbitCamProp, 0, "OrbitCamProp", "0");
  engine::Button& skinUnlock =
      MakeButton(scene, skinPanel, "SkinUnlockButton", At({0.5f, 0}, 0, 110, 360, 90), "Watch Ad to Unlock");
  Bind(skinUnlock, skins, &flow::PlayerSelection::AdUnlockSkin, "AdUnlockSkin");
  // This button sits in the same spot as Play, so one of the two has to be hidden. Both are handed
  // to the character selection below.
  skinUnlock.object().SetActive(false);
  engine::Button& skinBack = MakeButton(scene, skinPanel, "SkinBackButton", At({0, 1}, 120, -60, 200, 70), "Back");
  skinBack.isBackAction = true;
  Bind(skinBack, m, &CarSelectionManager::LoadNewScene1, "LoadNewScene1");
  skins->btnPlay = skinPlay.object();
  skins->btnUnlock = skinUnlock.object();
  skins->btnLeft = left.object();
  skins->btnRight = right.object();

  MakeText(scene, vehiclePanel, "VehicleTitle", At({0.5f, 1}, 0, -70, 620, 90), "Choose your ride", 48);
  engine::SceneObject& cars = List(scene, vehiclePanel, "CarsList", m->vehicles, m, &CarSelectionManager::CarSelect,
                                   "CarSelect", VehicleCategory::Car, "Car", "Car");
  engine::SceneObject& trucks = List(scene, vehiclePanel, "MTrucksList", m->monsterTrucks, m, &CarSelectionManager::MTSelect,
                                     "MTSelect", VehicleCategory::MonsterTruck, "Monster Truck", "Truck");
  engine::SceneObject& bikeList = List(scene, vehiclePanel, "BikesList", m->bikes, m,
                                       &CarSelectionManager::BikeSelect, "BikeSelect", VehicleCategory::Bike, "Bike", "Bike");
  trucks.SetActive(false);
  bikeList.SetActive(false);
  // One row ties a tab to two manager methods and to the list it shows. The list references are
  // why the table comes after the three List calls.
  struct Tab {
    const char* name;
    const char* label;
    void (CarSelectionManager::*tab)();
    const char* tabMethod;
    void (CarSelectionManager::*select)(int);
    const char* selectMethod;
    engine::Ref<engine::SceneObject> list;
  } tabs[] = {{"CarsTab", "Cars", &CarSelectionManager::CarsBtn, "CarsBtn", &CarSelectionManager::CarSelect,
               "CarSelect", cars},
              {"MTrucksTab", "Monster Trucks", &CarSelectionManager::MTrucksBtn, "MTrucksBtn",
               &CarSelectionManager::MTSelect, "MTSelect", trucks},
              {"BikesTab", "Bikes", &CarSelectionManager::BikesBtn, "BikesBtn", &CarSelectionManager::BikeSelect,
               "BikeSelect", bikeList}};
  // The tab whose list is shown is marked in the highlight colour.
  std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Ref<engine::Image>>> marks;
  // Tabs are 330 wide and placed 345 apart, at -345, 0 and 345, which centres the three with gaps
  // of 15.
  float x = -345;
  for (const Tab& t : tabs) {
    engine::Button& b = MakeButton(scene, vehiclePanel, t.name, At({0.5f, 1}, x, -175, 330, 70), t.label);
    x += 345;
    marks.emplace_back(t.list, b.object().GetComponent<engine::Image>());
  }
  // The tabs are bound in a second loop because each listener below captures a copy of marks. In a
  // single loop the first tab's copy would lack the other two, and it couldn't hide their lists or
  // clear their colour.
  for (size_t i = 0; i < std::size(tabs); ++i) {
    const Tab& t = tabs[i];
    engine::Button& b = *marks[i].second->object().GetComponent<engine::Button>();
    Bind(b, m, t.tab, t.tabMethod);
    // A tab puts its category's first model on the stage, so what is shown is what next stores.
    b.onClick.AddListener(m, t.select, 0, t.selectMethod, "0");
    // Goes through all the tabs, not just the one pressed: for Bikes, the car and truck lists go
    // off and get the normal colour, while the bike list goes on and gets the highlight.
    b.onClick.AddListener(m, [marks, shown = t.list] {
      for (const auto& [list, image] : marks) {
        if (list) list->SetActive(list == shown);
        if (image) image->color = list == shown ? kChosenColor : kButtonColor;
      }
    }, {"ShowList", ""});
  }
  // No tab has been pressed yet, so the highlight for the visible car list is set by hand.
  marks.front().second->color = kChosenColor;

  // Above the list: the ad counter and Next (or Watch Ad) on the right, Stop Ring on the left.
  MakeText(scene, vehiclePanel, "AdsLabel", At({1, kListTop}, -190, 205, 300, 50), "Ads watched", 28);
  engine::Text& watched = MakeText(scene, vehiclePanel, "RewardWatched", At({1, kListTop}, -250, 155, 80, 50), "0", 34);
  MakeText(scene, vehiclePanel, "AdsOf", At({1, kListTop}, -190, 155, 40, 50), "/", 34);
  engine::Text& target = MakeText(scene, vehiclePanel, "RewardTarget", At({1, kListTop}, -130, 155, 80, 50), "0", 34);
  m->rewardWatched = watched;
  m->rewardTarget = target;
  engine::Button& select = MakeButton(scene, vehiclePanel, "SelectButton", At({1, kListTop}, -190, 70, 320, 90), "Next");
  Bind(select, m, &CarSelectionManager::NextBtn, "NextBtn");
  engine::Button& unlock = MakeButton(scene, vehiclePanel, "UnlockButton", At({1, kListTop}, -190, 70, 320, 90), "Watch Ad");
  Bind(unlock, m, &CarSelectionManager::WatchVideo, "WatchVideo");
  // Watch Ad has the same place and size as Next, so it starts hidden. Next is the right one to
  // begin with, as the first car needs no ads.
  unlock.object().SetActive(false);
  m->selectBtn = select.object();
  m->unlockBtn = unlock.object();
  engine::Button& vehicleBack = MakeButton(scene, vehiclePanel, "VehicleBackButton", At({0, 1}, 120, -60, 200, 70), "Back");
  vehicleBack.isBackAction = true;
  Bind(vehicleBack, m, &CarSelectionManager::LoadNewScene1, "LoadNewScene1");
  Bind(MakeButton(scene, vehiclePanel, "StopTurntableButton", At({0, kListTop}, 170, 70, 300, 70), "Stop Ring"), m,
       &CarSelectionManager::DeactivateRotate, "DeactivateRotate");

  engine::SceneObject& confetti = MakeElement(scene, canvas, "Confetti", FullScreen());
  // Unlike the fall effects, this one keeps its playOnAwake setting; what holds it back is that
  // its object starts inactive until it is switched on through confettiObj.
  confetti.AddComponent<engine::ParticleSystem>()->looping = false;
  MakeText(scene, confetti, "ConfettiText", Centered(0, 200, 800, 100), "Unlocked!", 64, {1, 0.85f, 0.2f, 1});
  confetti.SetActive(false);
  m->confettiObj = confetti;

  LoadingCover loading = MakeLoadingCover(scene, canvas, "LoadingPanel");
  m->loadingBar = loading.bar;
  m->loadingText = loading.percent;
  m->LoadingPanel = loading.panel;
  // A second, opaque cover with a fixed text and no progress bar; the manager holds it apart from
  // the first, which comes with a bar and a percentage.
  engine::SceneObject& cover = MakePanel(scene, canvas, "LoadingPanel2", {0.02f, 0.03f, 0.06f, 1}, true);
  MakeText(scene, cover, "CoverText", Centered(0, 0, 600, 80), "Loading...", 40);
  m->LoadingPanel2 = cover;
}

}  // namespace scenes
