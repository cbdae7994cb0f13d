#pragma once

#include "GameImage.h"

#include <QString>

namespace savedgame {

// Every step of a durable replacement that can fail, in the order they are taken.
// Up to CannotReplace the old file is as it was; FolderNotSynced comes after the new
// file took its place, when the system could not promise the name survives a power cut.
enum class SaveProblem {
    None,
    NotAFile,
    ReadOnly,
    CannotCreate,
    CannotWrite,
    CannotSync,
    CannotClose,
    CannotReplace,
    FolderNotSynced,
};

struct SaveResult {
    SaveProblem problem = SaveProblem::None;
    qint64 written = 0;  // for CannotWrite: how much of total reached the file
    qint64 total = 0;
    QString systemReason;  // the platform's words for the failed step
    [[nodiscard]] bool saved() const { return problem == SaveProblem::None; }
};

// Writes savedParts(image) to a new file beside path, syncs and closes it, keeps the old
// file's owner, group and mode, renames it over path and syncs the folder. A link at path
// is followed: its target is the file replaced. A read-only target is refused.
[[nodiscard]] SaveResult writeGameImage(const GameImage& image, const QString& path);

}  // namespace savedgame
