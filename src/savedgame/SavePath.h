#pragma once

#include <QString>

namespace savedgame {

inline constexpr char SlotTenFileName[] = "Save10.gam";

// The slot-10 file beside the loaded game. If that folder already holds a file whose
// name differs from Save10.gam only in letter case, that file is the one to replace,
// so the game never keeps reading a stale twin.
[[nodiscard]] QString makeSavePath(const QString& gamePath);

}  // namespace savedgame
