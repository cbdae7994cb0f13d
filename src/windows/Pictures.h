#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn at build time (see pictures/) and compiled in as raw pixels.
namespace pictures {

// Orange-brown marble, 438 x 443: the editor's and the help window's background.
[[nodiscard]] QPixmap editorBackground();
// Orange-brown marble, 361 x 261: the splash's background.
[[nodiscard]] QPixmap splashBackground();
// The splash logo, 293 x 109.
[[nodiscard]] QPixmap logo();
// A burning match at 16 x 16 and 32 x 32, shared by all three windows.
[[nodiscard]] QIcon programIcon();

// Once the splash is gone its pictures are never shown again: their pages leave the
// program's resident memory (clean pages of the program file, read back should anyone look).
void releaseSplashPictures();

}  // namespace pictures
