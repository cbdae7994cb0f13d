#include "Controls.h"

#include <QMetaEnum>

namespace editor {

const char* controlName(Control control)
{
    return QMetaEnum::fromType<Control>().valueToKey(static_cast<int>(control));
}

}  // namespace editor
