#pragma once
// The privacy-consent panel: the game stays frozen until the policy is accepted.
#include <string>

#include "platform/engine/Component.h"

namespace flow {

class PrivacyPolicyHandler : public engine::Component {
 public:
  std::string url;

  void OnStarted() override;
  void ReadPolicy();
  void AcceptPolicy();
};

}  // namespace flow
