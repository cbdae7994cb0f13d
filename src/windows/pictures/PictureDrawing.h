#pragma once

#include <QImage>

#include <array>

// The program's own pictures, drawn in code. Only the build-time generator and the test that
// checks its output draw them; the program shows the generator's pixels.
namespace picturedrawing {

struct Picture {
    const char* name;  // the name the compiled-in pixels go by
    QImage (*draw)();
};

// The editor's and help window's marble (438 x 443), the splash's marble (361 x 261), the
// splash logo (293 x 109) and the burning-match icon at 16 and 32 pixels; each in the format a
// pixmap keeps it in (RGB32 when opaque, premultiplied ARGB32 when not), so showing one converts nothing.
[[nodiscard]] const std::array<Picture, 5>& pictures();

}  // namespace picturedrawing
