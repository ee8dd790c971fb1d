// The world benchmarks' main: after the run, each figure beside its baseline from the same run.
#include "bench/support/BaselineRatios.h"

int main(int argc, char** argv) {
  static const bench::BaselinePair pairs[] = {
      {"BM_CarStep/1", "BM_BareRaycastVehicle/1"},
      {"BM_CarStep/20", "BM_BareRaycastVehicle/20"},
      {"BM_CarStep/100", "BM_BareRaycastVehicle/100"},
      {"BM_CarStep/500", "BM_BareRaycastVehicle/500"},
      {"BM_CarStep/20", "BM_BareDefaultRaycastVehicle/20"},
      {"BM_RiddenCarStep/20", "BM_CarStep/20"},
      {"BM_ParkedCarStep/20", "BM_CarStep/20"},
      {"BM_CharacterStep/20", "BM_BareCapsuleStep/20"},
      {"BM_AIStep/20", "BM_CharacterStep/20"},
      {"BM_CityFrame", "BM_BulletStepBaseline"},
  };
  return bench::RunWithRatios(argc, argv, pairs);
}
