#pragma once
// The character's throwables holder; riders hide its object while seated.
#include "platform/engine/SceneObject.h"
#include "platform/packages/vMonoBehaviour.h"

namespace packages {

class vThrowManager : public vMonoBehaviour {
 public:
  /// Its object is shown.
  bool isVisible() const { return object().activeSelf(); }
  void SetVisible(bool on) { object().SetActive(on); }
};

}  // namespace packages
