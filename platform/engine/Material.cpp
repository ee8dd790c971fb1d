/*
 * Properties live in one map from name to either a colour or a texture name, and the first value
 * set fixes the kind. Setting the other kind logs an error and changes nothing; reading a missing
 * or other-kind property logs a warning and returns a neutral value.
 */
#include "platform/engine/Material.h"

#include "platform/engine/Log.h"

namespace engine {
namespace {
std::string Describe(const std::string& material, std::string_view property) {
  return "Material \"" + material + "\" property \"" + std::string(property) + "\"";
}
}  // namespace

Material::Material(std::string name) : name_(std::move(name)) {
  // Both main properties exist from the start with their kinds fixed, so the shortcut accessors
  // work on a new material without warnings.
  properties_.emplace(MainColor, Color::white());
  properties_.emplace(MainTexture, std::string());
}

std::shared_ptr<Material> Material::Create(std::string name) { return std::make_shared<Material>(std::move(name)); }

// The map's transparent comparator lets a string_view be looked up without building a string.
bool Material::HasProperty(std::string_view property) const { return properties_.find(property) != properties_.end(); }

void Material::SetColor(std::string_view property, Color c) {
  auto it = properties_.find(property);
  if (it == properties_.end()) {
    properties_.emplace(std::string(property), c);
  } else if (std::holds_alternative<Color>(it->second)) {
    it->second = c;
  } else {
    Log::Error(Describe(name_, property) + " is a texture, not a colour");
  }
}

Color Material::GetColor(std::string_view property) const {
  // The pointer form of get_if yields null for the other kind instead of throwing, so both
  // failures reach the same warning.
  auto it = properties_.find(property);
  if (it != properties_.end())
    if (auto* c = std::get_if<Color>(&it->second)) return *c;
  Log::Warning(Describe(name_, property) + " is not a colour");
  return Color::clear();
}

void Material::SetTexture(std::string_view property, std::string texture) {
  auto it = properties_.find(property);
  if (it == properties_.end()) {
    properties_.emplace(std::string(property), std::move(texture));
  } else if (std::holds_alternative<std::string>(it->second)) {
    it->second = std::move(texture);
  } else {
    Log::Error(Describe(name_, property) + " is a colour, not a texture");
  }
}

std::string Material::GetTexture(std::string_view property) const {
  auto it = properties_.find(property);
  if (it != properties_.end())
    if (auto* t = std::get_if<std::string>(&it->second)) return *t;
  Log::Warning(Describe(name_, property) + " is not a texture");
  return {};
}

}  // namespace engine
