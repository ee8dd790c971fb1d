#include "flow/FirstSessionStats.h"

#include "flow/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StoredSettings.h"

namespace flow {

void FirstSessionStats::OnCreated() {
  engine::StoredSettings& s = engine::Settings();
  if (s.GetInt(keys::FirstSession) != 0) return;
  // "FirstSession" last: a run stopped midway writes every default again next time.
  s.SetString(keys::Music, keys::Enabled);
  s.SetString(keys::Shadows, keys::Disabled);
  s.SetString(keys::Sfx, keys::Enabled);
  s.SetFloat(keys::Sensitivity, 4.0f);
  s.SetInt(keys::FirstSession, 1);
}

}  // namespace flow
