#pragma once
// A material: a name and colour and texture properties looked up by name ("_Color",
// "_MainTex", a sky's "_Tint"). Renderers and the sky share one through shared_ptr,
// so a change reaches every holder; Renderer::material() gives a renderer its own copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Math.h"

namespace engine {

class Material {
 public:
  /// Property names of the main colour and the main texture.
  static constexpr std::string_view MainColor = "_Color";
  static constexpr std::string_view MainTexture = "_MainTex";

  /// A material with a white main colour and no main texture.
  explicit Material(std::string name);
  /// The usual way to make one to share: `auto body = Material::Create("Body");`.
  static std::shared_ptr<Material> Create(std::string name);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  /// True if a colour or texture property of that name exists.
  bool HasProperty(std::string_view property) const;
  /// Creates or changes a colour property; refused (with an error) on a texture property.
  void SetColor(std::string_view property, Color c);
  /// The colour property, or transparent black with a warning if there is none.
  Color GetColor(std::string_view property) const;
  /// Creates or changes a texture property (a texture is named, "" for none);
  /// refused (with an error) on a colour property.
  void SetTexture(std::string_view property, std::string texture);
  /// The texture property's name, or "" with a warning if there is none.
  std::string GetTexture(std::string_view property) const;

  /// Shortcuts for the "_Color" and "_MainTex" properties.
  Color color() const { return GetColor(MainColor); }
  void setColor(Color c) { SetColor(MainColor, c); }
  std::string mainTexture() const { return GetTexture(MainTexture); }
  void setMainTexture(std::string texture) { SetTexture(MainTexture, std::move(texture)); }

 private:
  using Value = std::variant<Color, std::string>;
  std::string name_;
  std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace engine
