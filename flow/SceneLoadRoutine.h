#pragma once
// The one loading routine every scene-switching screen shares: it starts the load and,
// once per frame until the load is done, shows its progress on a bar and a percentage.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Widgets.h"

namespace flow {

/// The text shown for a load's progress: p = progress / 0.9 clamped to [0, 1], as "0%" to "100%".
std::string ProgressText(float progress);
float ProgressFill(float progress);

/// Starts loading `scene` (keeping the load in `operation`) and follows it. `allowActivation`
/// is set on the load only when given (the selection screen sets it explicitly).
engine::Routine LoadSceneRoutine(std::string scene, std::shared_ptr<engine::AsyncOperation>& operation,
                                 engine::Ref<engine::Image> bar, engine::Ref<engine::Text> text,
                                 bool setAllowActivation = false);

}  // namespace flow
