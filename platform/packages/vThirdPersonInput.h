#pragma once
// The character package's input: reads the move, sprint, crouch, strafe, jump and roll
// bindings into its controller `cc`, moves relative to the main camera, and turns and zooms
// the third-person camera, choosing its state by name.
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GenericInput.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/packages/vThirdPersonCamera.h"

namespace packages {

/// `Base` is the package's base component; `Controller` the character controller it drives.
template <class Base, class Controller>
class vThirdPersonInput : public Base {
 public:
  using ControllerType = Controller;

  engine::GenericInput horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
  engine::GenericInput verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
  engine::GenericInput sprintInput{"LeftShift", "LeftStickClick", "LeftStickClick"};
  engine::GenericInput crouchInput{"C", "Y", "Y"};
  engine::GenericInput strafeInput{"Tab", "RightStickClick", "RightStickClick"};
  engine::GenericInput jumpInput{"Space", "X", "X"};
  engine::GenericInput rollInput{"Q", "B", "B"};
  engine::GenericInput rotateCameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
  engine::GenericInput rotateCameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
  engine::GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};

  /// The controller this input drives (on the same object).
  engine::Ref<Controller> cc;
  /// The camera the move input is relative to.
  engine::Ref<engine::Camera> cameraMain;
  engine::Ref<vThirdPersonCamera> tpCamera;
  /// Basic input (movement and actions) is ignored; the camera still turns.
  bool lockInput = false;
  /// The move axes read as zero.
  bool lockMoveInput = false;
  /// The camera ignores the look and zoom input.
  bool lockCameraInput = false;
  /// A camera state that overrides the automatic one while `changeCameraState` is set.
  std::string customCameraState;
  bool changeCameraState = false;
  bool smoothCameraState = true;
  /// The camera states named by stance.
  std::string defaultCameraState = "Default";

  /// Locks or releases movement and actions.
  void SetLockBasicInput(bool lock) {
    lockInput = lock;
    if (lock) StopCharacter();
  }
  /// Locks or releases every input of the character, the camera's included.
  virtual void SetLockAllInput(bool lock) {
    SetLockBasicInput(lock);
    lockCameraInput = lock;
  }
  void SetLockCameraInput(bool lock) { lockCameraInput = lock; }
  /// Holds the named camera state until ResetCameraState.
  void ChangeCameraState(const std::string& cameraState, bool smooth = true) {
    customCameraState = cameraState;
    changeCameraState = true;
    smoothCameraState = smooth;
  }
  void ResetCameraState() {
    changeCameraState = false;
    customCameraState.clear();
  }
  /// Whether a roll may start now.
  virtual bool RollConditions() const {
    const Controller* c = cc.get();
    return c && !c->isRolling && c->isGrounded && !c->customAction && c->currentStamina > c->rollStamina;
  }

  void OnStarted() override {
    Base::OnStarted();
    if (!cc) cc = this->template GetComponent<Controller>();
    if (!cameraMain) cameraMain = engine::Camera::main();
    if (!tpCamera) tpCamera = engine::Engine::Get().FindObjectOfType<vThirdPersonCamera>();
    if (vThirdPersonCamera* cam = tpCamera.get(); cam && !cam->mainTarget) cam->SetMainTarget(&this->transform());
  }
  void OnFrame() override { InputHandle(); }
  void OnLateFrame() override { CameraInput(); }

 protected:
  /// Everything the input reads this frame.
  virtual void InputHandle() {
    Controller* c = cc.get();
    if (!c || c->isDead()) return;
    MovementInput();
  }
  /// Move, sprint, crouch, strafe, jump and roll, unless the input is locked or the body ragdolled.
  void MovementInput() {
    if (lockInput || cc->isRagdolled()) return;
    MoveInput();
    SprintInput();
    CrouchInput();
    StrafeInput();
    JumpInput();
    RollInput();
  }
  void MoveInput() {
    Controller* c = cc.get();
    const engine::Vector2 axes =
        lockMoveInput ? engine::Vector2{} : engine::Vector2{horizontalInput.GetAxis(), verticalInput.GetAxis()};
    const engine::Camera* cam = cameraMain.get();
    c->SetInput(axes, cam ? &cam->transform() : nullptr);
  }
  void SprintInput() { cc->Sprint(sprintInput.GetButton()); }
  void CrouchInput() {
    if (crouchInput.GetButtonDown()) cc->Crouch();
  }
  void StrafeInput() {
    if (strafeInput.GetButtonDown()) cc->Strafe();
  }
  void JumpInput() {
    if (jumpInput.GetButtonDown()) cc->Jump();
  }
  void RollInput() {
    if (rollInput.GetButtonDown() && RollConditions()) cc->Roll();
  }
  /// The camera state this frame: the custom one when set.
  virtual void UpdateCameraStates() {
    vThirdPersonCamera* cam = tpCamera.get();
    if (!cam) return;
    cam->ChangeState(changeCameraState ? customCameraState : defaultCameraState, smoothCameraState);
  }
  void CameraInput() {
    vThirdPersonCamera* cam = tpCamera.get();
    if (!cam) return;
    UpdateCameraStates();
    if (lockCameraInput) return;
    // On the desktop the look input turns the camera while the pointer drags (the look pad) or aims;
    // what an on-screen pad holds on its virtual axes turns it on every device.
    const bool look = engine::GenericInput::device != engine::GenericInput::Device::Keyboard ||
                      engine::Input::GetButton(engine::kLookPadButton) || engine::Input::GetMouseButton(1);
    float x = engine::Input::GetVirtualAxis(rotateCameraXInput.mobile);
    float y = engine::Input::GetVirtualAxis(rotateCameraYInput.mobile);
    if (look) {
      x += rotateCameraXInput.GetAxis();
      y += rotateCameraYInput.GetAxis();
    }
    if (x != 0 || y != 0) cam->RotateCamera(x, y);
    cam->Zoom(cameraZoomInput.GetAxis());
  }
  void StopCharacter() {
    if (Controller* c = cc.get()) {
      c->SetInput({}, nullptr);
      c->isSprinting = false;
    }
  }
};

}  // namespace packages
