#pragma once
// A light: its kind, colour, strength and shadows. Directional lights shine along the
// object's forward; point and spot lights reach `range` metres from the object.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Light : public Component {
 public:
  enum class Type { Directional, Point, Spot };
  enum class Shadows { None, Hard, Soft };

  Type type = Type::Directional;
  Color color = Color::white();
  /// Real-time shadows cast by this light; the HUD switches them by the "shadows" setting.
  Shadows shadows = Shadows::None;

  /// Brightness multiplier, 1 by default; negative or non-finite values become 0.
  float intensity() const { return intensity_; }
  void setIntensity(float v);
  /// Reach of point and spot lights in metres, 10 by default; kept at 0 or more.
  float range() const { return range_; }
  void setRange(float v);
  /// Full cone angle of a spot light in degrees, kept within [1, 179].
  float spotAngle() const { return spotAngle_; }
  void setSpotAngle(float deg);

 private:
  float intensity_ = 1;
  float range_ = 10;
  float spotAngle_ = 30;
};

}  // namespace engine
