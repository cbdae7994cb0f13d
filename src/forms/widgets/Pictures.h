#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn in code.
namespace pictures {

// Orange-brown marble, 438 x 443: the editor's and the help window's background.
[[nodiscard]] QPixmap editorBackground();
// Orange-brown marble, 361 x 261: the splash's background.
[[nodiscard]] QPixmap splashBackground();
// The splash logo, 293 x 109.
[[nodiscard]] QPixmap logo();
// A burning match at 16 x 16 and 32 x 32, shared by all three windows.
[[nodiscard]] QIcon programIcon();

}  // namespace pictures
