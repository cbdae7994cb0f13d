#pragma once

#include "GameImage.h"

#include <QString>

namespace savedgame {

// Every step of a durable replacement that can fail, in the order they are taken.
// Up to CannotReplace the old file is as it was; FolderNotSynced comes after the new
// file took its place, when the system could not promise the name survives a power cut.
enum class SaveProblem {
    None,
    SharedFolderLink,
    NotAFile,
    ReadOnly,
    CannotCreate,
    GroupNotKept,
    AccessNotKept,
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
    QString link;  // for SharedFolderLink: the link not followed, and its owner
    QString linkOwner;
    QString group;  // for GroupNotKept: the old file's group
    QString leftBehind;  // a new file that could not be removed after the failure, and why
    QString removeReason;
    [[nodiscard]] bool saved() const { return problem == SaveProblem::None; }
};

// Writes savedParts(image) to a new file beside path, keeps the old file's group, access
// list and mode (and its owner where the process may give files away), syncs and closes
// it, renames it over path and syncs the folder. A link at path is followed where the
// system would follow it for the process: its target is the file replaced. A read-only
// target is refused. The new file has no name until it is complete where the file system
// allows, and the process's own temporaries that an earlier crash left there are removed.
[[nodiscard]] SaveResult writeGameImage(const GameImage& image, const QString& path);

}  // namespace savedgame
