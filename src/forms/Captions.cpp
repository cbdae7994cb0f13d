#include "Captions.h"

#include "Texts.h"

namespace editor {

QString fromCatalogue(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString idleWeaponCaption(int slot)
{
    return texts::editor::WeaponLabelPrefix + QString::number(slot);
}

}  // namespace editor
