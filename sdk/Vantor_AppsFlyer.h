#pragma once
// The AppsFlyer scene object: starts attribution once per run and, until then, listens
// for the start request's responses.
#include <string>

#include "platform/engine/Component.h"

namespace sdk {

class Vantor_AppsFlyer : public engine::Component {
 public:
  /// The object created in a scene, or a bare one in no scene that only refuses.
  static Vantor_AppsFlyer& Instance();

  std::string AppsFlyerDevKey;  // never logged
  std::string ItunesID;
  bool ObjAddedToScene = false;
  bool AppsFlyerInit_Sent = false;
  bool callbackNotSet = false;

  /// Called once per run after the remote fetch (true) or when Firebase cannot start (false).
  void initAppsFlyer(bool firebaseAvailable);

  void OnCreated() override;
  void OnStarted() override;
};

}  // namespace sdk
