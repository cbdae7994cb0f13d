#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string_view>

namespace fuzzing {

// The one file the editor opens, rewritten in place for every input: the editor reads its
// games only from files, and an open descriptor on a memory-backed folder keeps that cheap.
class GameFile {
public:
    GameFile();
    ~GameFile();
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;

    void hold(std::string_view bytes);
    [[nodiscard]] const QString& path() const { return path_; }

private:
    QTemporaryDir folder_;
    QString path_;
    int fd_ = -1;
};

}  // namespace fuzzing
