#pragma once
// What the character's shooter input tells the components that follow it (draw/hide): the
// character input implements it.
namespace packages {

class vShooterInputState {
 public:
  virtual ~vShooterInputState() = default;
  /// The input's shooter manager holds a weapon (drawn or put away).
  virtual bool shooterHasWeapon() const = 0;
  /// A scripted action owns the character's motion.
  virtual bool inCustomAction() const = 0;
  /// The character's input is locked.
  virtual bool isInputLocked() const = 0;
};

}  // namespace packages
