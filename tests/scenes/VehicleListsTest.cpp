/*
 * Checks that the lists of vehicle templates for the home, the manager and the phone build the
 * vehicles their names promise. Each template is instantiated and reduced by LookOf to a
 * comparable summary of part names, paint and size. KindOf recognises the kind by comparing part
 * names with reference builds, and the vehicle then goes to ExpectDrivableCar or ExpectParkedBike.
 * ExpectRows runs this over a table of expected rows and hands back the looks by name, so that two
 * lists can be compared. Vehicles are destroyed as soon as their look has been copied, which keeps
 * one row from disturbing the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "flow/CarSelectionManager.h"
#include "flow/VehicleListEntry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/packages/CarController.h"
#include "platform/packages/MotorbikeController.h"
#include "platform/packages/vObjectDamage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Widgets.h"
#include "riding/zvCarAssistant.h"
#include "scenes/SceneBuilders.h"
#include "scenes/VehicleLists.h"
#include "tests/platform/engine/EngineFixture.h"
#include "world/BikeHandler.h"
#include "world/DriftDetector.h"
#include "world/ObjectToEnable.h"

namespace scenes {
namespace {

using K = VehicleKind;

// What a person sees of a vehicle: each visible part by name and paint, and the overall size.
// The riding content's doors are left out, since only an entered car carries them.
struct Look {
  // Name, red, green and blue. Repeated parts are kept, so four equal wheels differ from three,
  // and LookOf sorts the list so that the order in the hierarchy plays no part in comparisons.
  std::vector<std::tuple<std::string, float, float, float>> parts;
  // Whole centimetres, so that small float differences between two builds do not make them
  // unequal: 1.804 m and 1.8 m are both 180.
  std::tuple<long, long, long> size;
  bool operator==(const Look&) const = default;
};

// Climbs from the part itself up to, but not including, the root, so a handle below a door panel
// counts as door while the vehicle's own name is never examined. Running out of parents also ends
// the climb.
bool UnderADoor(const engine::Transform* t, const engine::Transform& root) {
  for (; t && t != &root; t = t->parent())
    if (t->object().name().starts_with("DoorModel")) return true;
  return false;
}

// GoogleTest finds this by its name and argument type and uses it in failure messages; without it
// a Look would be printed as raw bytes.
void PrintTo(const Look& look, std::ostream* os) {
  *os << look.parts.size() << " parts, size " << std::get<0>(look.size) << " x " << std::get<1>(look.size) << " x "
      << std::get<2>(look.size) << " cm";
}

// Inactive parts count too: the selection keeps all but the shown model inactive.
Look LookOf(const engine::SceneObject& v) {
  Look look;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Starting inside out lets the first part set both corners. At least one part must remain after
  // the doors are skipped, since an infinite box cannot be rounded to centimetres.
  engine::Vector3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
  for (auto* r : v.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (UnderADoor(&r->transform(), v.transform())) continue;
    const engine::Color c = r->sharedMaterial()->color();
    // Alpha is not recorded, so two parts that differ only in transparency count as alike.
    look.parts.emplace_back(r->object().name(), c.r, c.g, c.b);
    // Measured in the vehicle's own frame, so where it stands and which way it faces do not change
    // its look. A model in the selection can thus be compared with a fresh instance elsewhere.
    const engine::Bounds b = r->boundsIn(v.transform());
    lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y), std::min(lo.z, b.min().z)};
    hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y), std::max(hi.z, b.max().z)};
  }
  std::sort(look.parts.begin(), look.parts.end());
  const engine::Vector3 s = hi - lo;
  look.size = {std::lround(s.x * 100), std::lround(s.y * 100), std::lround(s.z * 100)};
  return look;
}

// Keeps the sorted order, because the name is the first thing the parts are sorted by. Two equal
// results therefore mean the same parts in the same numbers, whatever their paint.
std::vector<std::string> PartNames(const Look& look) {
  std::vector<std::string> names;
  for (const auto& p : look.parts) names.push_back(std::get<0>(p));
  return names;
}

// An index of a list and what it builds.
struct Row {
  int index;
  const char* name;
  // Spelled as VehicleKindName gives it, since it is compared with the result of KindOf.
  const char* kind;
};

class VehicleListsTest : public engine::test::EngineTest {
 protected:
  VehicleListsTest() { engine.system<engine::PhysicsWorld>(); }

  // The kind whose builder makes exactly these parts, in one of its body styles.
  std::string KindOf(const Look& look) {
    // The reference builds are made on the first call only and kept for the rest of the test:
    // three variants of each kind.
    if (styles_.empty())
      for (int k = 0; k < kVehicleKindCount; ++k)
        for (int variant = 0; variant < 3; ++variant) {
          engine::SceneObject& ref =
              BuilderOf(static_cast<K>(k))(scene(), nullptr, "ref", {1, {}, variant}, VehicleBuild::ModelOnly);
          styles_.emplace_back(VehicleKindName(static_cast<K>(k)), PartNames(LookOf(ref)));
          // Only the names are needed, so the reference goes at once and cannot turn up in later
          // searches of the scene.
          engine.DestroyImmediate(ref);
        }
    const std::vector<std::string> names = PartNames(look);
    // The first match wins, and paint and size are ignored. The "none" returned otherwise equals
    // no row's kind, so the caller's comparison fails and shows it.
    for (const auto& [kind, parts] : styles_)
      if (parts == names) return kind;
    return "none";
  }

  // A car ready to be entered and rated: its assistant bound to the door checker's calls, its drift
  // detector on its own controller and body, its damage dealt on collision.
  void ExpectDrivableCar(engine::SceneObject& car) {
    EXPECT_EQ(car.tag(), engine::Tags::Vehicle);
    EXPECT_EQ(car.layer(), engine::Layers::Vehicle);
    auto* assistant = car.GetComponent<com::brennix::games::zvCarAssistant>();
    ASSERT_NE(assistant, nullptr);
    // Comparing the complete list of method names, not just looking for one, also catches a
    // listener bound twice or an extra one. An interrupted entry has to end in the same call as a
    // finished one.
    auto methods = [](const auto& event) {
      std::vector<std::string> m;
      for (const auto& l : event.listenerInfo()) m.push_back(l.method);
      return m;
    };
    EXPECT_EQ(methods(assistant->OnStartAction), std::vector<std::string>{"CustomEnter"});
    EXPECT_EQ(methods(assistant->OnFinishAction), std::vector<std::string>{"CustomExit"});
    EXPECT_EQ(methods(assistant->OnInterruptedAction), std::vector<std::string>{"CustomExit"});
    auto* drift = car.GetComponent<world::DriftDetector>();
    ASSERT_NE(drift, nullptr);
    EXPECT_EQ(drift->carController.get(), car.GetComponent<packages::CarController>());
    // Needed beside the comparison above, because two null pointers would also be equal. The
    // rigidbody is checked in the same two steps.
    EXPECT_NE(drift->carController.get(), nullptr);
    EXPECT_EQ(drift->carRigidbody.get(), car.GetComponent<engine::Rigidbody>());
    EXPECT_NE(drift->carRigidbody.get(), nullptr);
    auto* damage = car.GetComponent<packages::vObjectDamage>();
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(static_cast<int>(damage->collisionMethod), 1);
    EXPECT_GT(damage->damage.damageValue, 0);
    EXPECT_EQ(std::count(damage->tags.begin(), damage->tags.end(), "Player"), 0) << "the player is never run over";
  }

  // A parked bike: only its model, with a "Bike" trigger as its child whose ObjectToEnable holds
  // the same bike to ride on the motorbike controller. Returns the ridden bike's look.
  Look ExpectParkedBike(engine::SceneObject& bike) {
    // Passing true searches inactive children as well, so a controller that is merely switched off
    // fails the check too.
    EXPECT_EQ(bike.GetComponentInChildren<packages::MotorbikeController>(true), nullptr)
        << "a parked bike would take the scene's one motorbike controller";
    EXPECT_EQ(bike.GetComponentInChildren<engine::Rigidbody>(true), nullptr);
    engine::SceneObject* trigger = nullptr;
    // Looks at direct children only, so a tagged object deeper in the model is not accepted as the
    // trigger.
    for (engine::Transform* ch : bike.transform().children())
      if (ch->object().CompareTag(engine::Tags::Bike)) trigger = &ch->object();
    if (!trigger) {
      // GoogleTest's ASSERT macros work only in functions returning void. This one returns a Look,
      // so it records the failure and leaves with an empty one.
      ADD_FAILURE() << "no Bike-tagged child";
      return {};
    }
    auto* box = trigger->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(box && box->isTrigger());
    if (box) {
      const engine::Bounds model = engine::HierarchyBounds(bike.transform());
      // Compares sizes across and along the bike; height is not checked. The margin is what lets a
      // player be in range without standing in the model.
      EXPECT_GT(box->size().x, model.size().x) << "standing beside the bike is inside the trigger";
      EXPECT_GT(box->size().z, model.size().z);
    }
    auto* toEnable = trigger->GetComponent<world::ObjectToEnable>();
    if (!toEnable || !toEnable->tempObj) {
      ADD_FAILURE() << "no ridable template";
      return {};
    }
    EXPECT_FALSE(toEnable->isRewardVehicle) << "only a delivery after a rewarded ad flags a bike";
    // Made from the template inside the trigger, not from the parked bike, to see what the player
    // would actually ride.
    engine::SceneObject& ridden = engine.Instantiate(toEnable->tempObj);
    EXPECT_NE(ridden.GetComponent<packages::MotorbikeController>(), nullptr);
    const Look look = LookOf(ridden);
    // The look holds copies and outlives the bike. Removing the bike here also takes its motorbike
    // controller out of the scene before the next one is made.
    engine.DestroyImmediate(ridden);
    // Only the part names have to agree here; paint and size are not compared.
    EXPECT_EQ(PartNames(look), PartNames(LookOf(bike))) << "the ride is the parked bike";
    return look;
  }

  // Each kind's body styles by their parts' names.
  std::vector<std::pair<std::string, std::vector<std::string>>> styles_;

  // Each row's index builds a vehicle of that name and kind, ready as its kind is; every name builds
  // one look, and no two names the same. Returns the looks by name.
  std::map<std::string, Look> ExpectRows(const std::vector<engine::Template>& list, const std::vector<Row>& rows) {
    std::map<std::string, Look> looks;
    for (const Row& r : rows) {
      SCOPED_TRACE(std::to_string(r.index) + " " + r.name);
      // A row beyond the end of the list throws here and fails the test instead of reading past
      // the list.
      const engine::Template& t = list.at(static_cast<size_t>(r.index));
      EXPECT_EQ(t.name(), r.name);
      engine::SceneObject& v = engine.Instantiate(t);
      EXPECT_EQ(v.name(), r.name);
      const Look look = LookOf(v);
      EXPECT_EQ(KindOf(look), r.kind);
      if (std::string(r.kind) == "Motorbike")
        ExpectParkedBike(v);
      else
        ExpectDrivableCar(v);
      engine.DestroyImmediate(v);
      // The first look under a name is kept; emplace does not replace it, and a later one is
      // compared with it. In the manager's list, row 32 repeats bikeblue1 from row 16 and so must
      // match it in parts, paint and size.
      const auto [at, added] = looks.emplace(r.name, look);
      EXPECT_TRUE(added || at->second == look) << "the same name builds the same vehicle";
    }
    // Compares each pair of names once. The manager's 32 different names make 496 pairs, and since
    // the whole look counts, ferrari and ferrari1 may share all their parts as long as paint or
    // size differs.
    for (auto a = looks.begin(); a != looks.end(); ++a)
      for (auto b = std::next(a); b != looks.end(); ++b)
        EXPECT_FALSE(a->second == b->second) << a->first << " and " << b->first << " look alike";
    return looks;
  }
};

TEST_F(VehicleListsTest, MakingTheListsBuildsNoVehicle) {
  size_t before = 0, after = 0;
  // Counts the objects before any list is asked for. Taking the sizes between the two counts means
  // a list that built a vehicle and left it in the scene would raise the second.
  engine.visitObjects([&](engine::SceneObject&) { return ++before, true; });
  const size_t sizes[] = {VehiclesData().spawnableCars.size(), BikesData().spawnableCars.size(), ManagerProducts().size(), PhoneProducts().size()};
  engine.visitObjects([&](engine::SceneObject&) { return ++after, true; });
  EXPECT_EQ(after, before);
  // 29 cars and 6 monster trucks.
  EXPECT_EQ(sizes[0], 35u);
  EXPECT_EQ(sizes[1], 6u);
  EXPECT_EQ(sizes[2], 38u);
  EXPECT_EQ(sizes[3], 68u);
}

// The home's vehicle is the one chosen: entry i of each list is the selection's model i (the
// monster trucks following the 29 cars), under the name its list shows and in its paint.
TEST_F(VehicleListsTest, VehiclesAndBikesAreWhatTheSelectionShows) {
  engine.BeginBuild();
  BuildSelection(scene());
  engine.EndBuild();
  auto* m = engine.FindObjectOfType<flow::CarSelectionManager>(true);
  ASSERT_NE(m, nullptr);
  // Goes from a model to the list entry that refers to it and reads the text shown there. A model
  // without an entry gives "none", which then fails against the template's name.
  auto shownName = [&](const engine::SceneObject* model) {
    for (const auto& e : m->listEntries)
      if (e && e->model.get() == model) return e->object().GetComponentInChildren<engine::Text>(true)->text;
    return std::string("none");
  };
  struct ListCase {
    std::vector<engine::Template> list;
    std::vector<engine::Ref<engine::SceneObject>> models;
    bool bikes;
  } cases[] = {{VehiclesData().spawnableCars, m->vehicles, false}, {BikesData().spawnableCars, m->bikes, true}};
  // Trucks go after the cars to match the order of the template list, so index 29 is the first
  // truck on both sides.
  cases[0].models.insert(cases[0].models.end(), m->monsterTrucks.begin(), m->monsterTrucks.end());
  ASSERT_EQ(cases[0].models.size(), 35u);
  for (const ListCase& c : cases) {
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(c.list.size(), c.models.size());
    for (size_t i = 0; i < c.list.size(); ++i) {
      const engine::SceneObject& model = *c.models[i];
      SCOPED_TRACE(std::to_string(i) + " " + model.name());
      EXPECT_EQ(c.list[i].name(), shownName(&model));
      engine::SceneObject& v = engine.Instantiate(c.list[i]);
      // Compares paint and size too, so the right model in the wrong colour fails.
      EXPECT_EQ(LookOf(v), LookOf(model));
      if (c.bikes)
        ExpectParkedBike(v);
      else
        ExpectDrivableCar(v);
      engine.DestroyImmediate(v);
    }
  }
  // Pins the place where the cars end and the trucks begin by kind, independently of the
  // selection.
  engine::SceneObject& firstTruck = engine.Instantiate(VehiclesData().spawnableCars[29]);
  EXPECT_EQ(KindOf(LookOf(firstTruck)), "MonsterTruck");
}

// The bike handler takes a listed bike as it stands: in range at its trigger, the ride made from
// its template where it is parked, with the player on it.
TEST_F(VehicleListsTest, AListedBikeIsRiddenByTheBikeHandlerWhereItIsParked) {
  // One physics step for each frame, so the short waits of two frames below are enough for a
  // trigger to be noticed.
  engine.time().fixedDeltaTime = 1.f / 60;
  engine.BeginBuild();
  engine::SceneObject& g = scene().CreateObject("ground");
  g.transform().setPosition({0, -1, 0});
  g.AddComponent<engine::BoxCollider>()->setSize({400, 2, 400});
  engine::SceneObject& player = scene().CreateObject("Player");
  player.setTag("Player");
  player.setLayer(engine::Layers::Player);
  player.AddComponent<engine::CapsuleCollider>();
  // Kinematic, so gravity and contacts leave the player where the test puts it.
  player.AddComponent<engine::Rigidbody>()->setIsKinematic(true);
  auto* bikes = player.AddComponent<world::BikeHandler>();
  bikes->player = &player;
  bikes->bikeBtn = &scene().CreateObject("bikeBtn");
  // Hidden from the start, so that finding it active later shows the handler's work.
  bikes->bikeBtn->SetActive(false);
  engine.EndBuild();
  const engine::Vector3 at{10, 0.15f, 4};
  // The player is still at the origin, about 10.8 m away, so the button must stay hidden for now.
  engine::SceneObject& parked = engine.Instantiate(BikesData().spawnableCars[2], at, engine::Quaternion::Euler(0, 30, 0));
  Frames(2);
  EXPECT_FALSE(bikes->bikeBtn->activeSelf());
  // The bike is turned by 30 degrees, so 0.9 m along world x is about 0.78 m to its side and 0.45
  // m along its length.
  player.transform().setPosition(at + engine::Vector3{0.9f, 0, 0});
  Frames(2);
  EXPECT_TRUE(bikes->bikeBtn->activeSelf()) << "beside the bike is in range";
  // The handler must remember the parked bike itself, not the child that carries the trigger.
  EXPECT_EQ(bikes->tempBikeObject.get(), &parked);
  bikes->GetInBike();
  ASSERT_TRUE(bikes->temp);
  auto* ridden = bikes->temp->GetComponent<packages::MotorbikeController>();
  ASSERT_NE(ridden, nullptr);
  EXPECT_EQ(ridden->rider(), &player.transform());
  EXPECT_LT(engine::Vector3::Distance(bikes->temp->transform().position(), at), 0.01f);
  EXPECT_FALSE(parked.activeSelf()) << "the ride takes the parked model's place";
}

// Shared by two tests: the manager's own, and the phone's, which rebuilds these looks for
// comparison. Rows 32 to 37 repeat names from rows 16 to 23 and so exercise the same-name check.
const std::vector<Row> kManagerRows = {
    {0, "ferrari", "SportsCar"},     {1, "ferrari1", "SportsCar"},       {2, "ferrari2", "SportsCar"},
    {3, "jeep", "Suv"},              {4, "jeep1", "Suv"},                {5, "jeep2", "Suv"},
    {6, "policecar", "PoliceCar"},   {7, "policecar1", "PoliceCar"},     {8, "policecar2", "PoliceCar"},
    {9, "porche", "SportsCar"},      {10, "porche1", "SportsCar"},       {11, "porche2", "SportsCar"},
    {12, "thar", "Suv"},             {13, "thar1", "Suv"},               {14, "thar2", "Suv"},
    {15, "bikeblue", "Motorbike"},   {16, "bikeblue1", "Motorbike"},     {17, "bikeblue2", "Motorbike"},
    {18, "bikefixi", "Motorbike"},   {19, "bikefixi1", "Motorbike"},     {20, "bikefixi2", "Motorbike"},
    {21, "bikektm", "Motorbike"},    {22, "bikektm1", "Motorbike"},      {23, "bikektm2", "Motorbike"},
    {24, "newRaceCar", "SportsCar"}, {25, "bigbus", "Bus"},              {26, "firetruck", "FireTruck"},
    {27, "garbagetruck", "GarbageTruck"}, {28, "icecreamtruck", "IceCreamTruck"}, {29, "ambulance", "Ambulance"},
    {30, "monsterTruck", "MonsterTruck"}, {31, "hypercar", "SportsCar"}, {32, "bikeblue1", "Motorbike"},
    {33, "bikefixi1", "Motorbike"},  {34, "bikefixi2", "Motorbike"},     {35, "bikektm", "Motorbike"},
    {36, "bikektm1", "Motorbike"},   {37, "bikektm2", "Motorbike"},
};

TEST_F(VehicleListsTest, TheManagersDeliveriesBuildTheVehiclesTheirRowsName) {
  const std::vector<engine::Template> list = ManagerProducts();
  // ExpectRows visits only the rows of the table, so without this an extra template at the end of
  // the list would go unnoticed.
  ASSERT_EQ(list.size(), kManagerRows.size());
  ExpectRows(list, kManagerRows);
}

// The phone's templates follow its codes' names, which swap thar1 and thar2 against the manager's
// list: the same name is the same vehicle in both lists.
TEST_F(VehicleListsTest, ThePhonesDeliveriesBuildTheVehiclesTheirCodesName) {
  // Rows 0 to 53 have names of their own. Rows 54 to 67 repeat four bikes from rows 17 to 23, each
  // of which must come out the same every time.
  const std::vector<Row> rows = {
      {0, "ferrari", "SportsCar"},       {1, "ferrari1", "SportsCar"},        {2, "ferrari2", "SportsCar"},
      {3, "jeep", "Suv"},                {4, "jeep1", "Suv"},                 {5, "jeep2", "Suv"},
      {6, "policecar", "PoliceCar"},     {7, "policecar1", "PoliceCar"},      {8, "policecar2", "PoliceCar"},
      {9, "porche", "SportsCar"},        {10, "porche1", "SportsCar"},        {11, "porche2", "SportsCar"},
      {12, "thar", "Suv"},               {13, "thar2", "Suv"},                {14, "thar1", "Suv"},
      {15, "bikeblue", "Motorbike"},     {16, "bikeblue1", "Motorbike"},      {17, "bikeblue2", "Motorbike"},
      {18, "bikefixi", "Motorbike"},     {19, "bikefixi1", "Motorbike"},      {20, "bikefixi2", "Motorbike"},
      {21, "bikektm", "Motorbike"},      {22, "bikektm1", "Motorbike"},       {23, "bikektm2", "Motorbike"},
      {24, "newRaceCar", "SportsCar"},   {25, "bigbus", "Bus"},               {26, "firetruck", "FireTruck"},
      {27, "garbagetruck", "GarbageTruck"}, {28, "icecreamtruck", "IceCreamTruck"}, {29, "ambulance", "Ambulance"},
      {30, "monsterTruck", "MonsterTruck"}, {31, "hypercar", "SportsCar"},    {32, "ArmySuv", "Suv"},
      {33, "JeepToon", "Suv"},           {34, "fortuner", "Suv"},             {35, "toyota", "Suv"},
      {36, "sira", "SmallCar"},          {37, "kopic", "SmallCar"},           {38, "MiniAmbulance", "Ambulance"},
      {39, "Cubara", "SportsCar"},       {40, "Mumati", "SmallCar"},          {41, "Pakas", "SportsCar"},
      {42, "wrangler", "Suv"},           {43, "PoliceNew", "PoliceCar"},      {44, "MT_ArmySuv", "MonsterTruck"},
      {45, "MT_JeepToon", "MonsterTruck"}, {46, "MT_fortuner", "MonsterTruck"}, {47, "MT_toyota", "MonsterTruck"},
      {48, "MT_sira", "MonsterTruck"},   {49, "MT_kopic", "MonsterTruck"},    {50, "MT_Cubara", "MonsterTruck"},
      {51, "MT_Mumati", "MonsterTruck"}, {52, "MT_wrangler", "MonsterTruck"}, {53, "MT_PoliceNew", "MonsterTruck"},
      {54, "bikektm2", "Motorbike"},     {55, "bikektm2", "Motorbike"},       {56, "bikektm2", "Motorbike"},
      {57, "bikektm2", "Motorbike"},     {58, "bikektm2", "Motorbike"},       {59, "bikektm2", "Motorbike"},
      {60, "bikektm1", "Motorbike"},     {61, "bikeblue2", "Motorbike"},      {62, "bikefixi2", "Motorbike"},
      {63, "bikektm2", "Motorbike"},     {64, "bikektm1", "Motorbike"},       {65, "bikeblue2", "Motorbike"},
      {66, "bikefixi2", "Motorbike"},    {67, "bikektm2", "Motorbike"},
  };
  const std::vector<engine::Template> list = PhoneProducts();
  ASSERT_EQ(list.size(), rows.size());
  const std::map<std::string, Look> phone = ExpectRows(list, rows);
  const std::map<std::string, Look> manager = ExpectRows(ManagerProducts(), kManagerRows);
  // Matches by name, not by index: thar1 is row 13 for the manager and row 14 here. A manager's
  // name that the phone lacks makes at() throw and fails the test; names only the phone has are
  // not compared.
  for (const auto& [name, look] : manager) EXPECT_EQ(phone.at(name), look) << name;
}

}  // namespace
}  // namespace scenes
