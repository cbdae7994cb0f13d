#pragma once

#include <QString>
#include <QStringList>

namespace savedgame {

inline constexpr char SlotTenFileName[] = "Save10.gam";

struct SlotTenFiles {
    // The slot-10 file beside the loaded game. If that folder already holds a file whose
    // name differs from Save10.gam only in letter case, that file is the one to replace,
    // so the game never keeps reading a stale twin.
    QString path;
    // Every entry there named Save10.gam in any letter case, in name order. With more than
    // one, the game may read any of them, so none is safe to replace alone.
    QStringList names;
    // The system's reason when the folder could not be looked through: a slot-10 file may
    // then hide under another spelling, so path is only a guess and nothing is safe to save.
    QString listingFailure;
};

// One look at the loaded game's folder. Letter case is that of the ASCII letters only, as
// the game matches its file names.
[[nodiscard]] SlotTenFiles findSlotTenFiles(const QString& gamePath);

// True when the slot-10 path is a link that leads to the loaded game itself (and that
// game is not a slot-10 file): replacing it would overwrite the game the user opened.
[[nodiscard]] bool leadsToLoadedGame(const QString& savePath, const QString& gamePath);

}  // namespace savedgame
