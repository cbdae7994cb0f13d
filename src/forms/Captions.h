#pragma once

#include <QString>

#include <string_view>

// How the logic's texts become captions, for the handlers and the window alike.
namespace editor {

// A catalogue text holds one character per byte.
[[nodiscard]] QString fromCatalogue(std::string_view text);

// "Weapon1" to "Weapon8": a weapon slot's label while it shows no weapon.
[[nodiscard]] QString idleWeaponCaption(int slot);

}  // namespace editor
