#include "SavePath.h"

#include "SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace savedgame {

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The raw name's bytes against Save10.gam, A-Z matching a-z and nothing else: a Unicode
// fold would take names such as U+017F "ſave10.gam" for one the game never reads.
bool isSlotTenName(const char* name)
{
    const std::size_t length = std::strlen(SlotTenFileName);
    if (std::strlen(name) != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (asciiLower(name[i]) != asciiLower(SlotTenFileName[i]))
            return false;
    }
    return true;
}

struct Listing {
    QStringList names;
    int error = 0;
};

// A plain scan: the name filters of QDir compile a pattern on every call, which costs more
// than the save, and they would hide an error that ends the listing.
Listing listSlotTenNames(const QByteArray& folder)
{
    Listing listing;
    DIR* const entries = ::opendir(folder.constData());
    if (entries == nullptr) {
        listing.error = errno;
        return listing;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(entries);
        if (entry == nullptr) {
            listing.error = errno;
            break;
        }
        if (isSlotTenName(entry->d_name))
            listing.names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(entries);
    return listing;
}

// A folder the player may enter but not read: each letter-case spelling of Save10.gam is
// looked up by name instead.
Listing probeSlotTenNames(const QByteArray& folder)
{
    Listing listing;
    const qsizetype nameAt = folder.size() + 1;
    QByteArray path = folder + '/' + SlotTenFileName;
    std::vector<qsizetype> letters;
    for (qsizetype i = nameAt; i < path.size(); ++i) {
        if (asciiLower(path[i]) != asciiUpper(path[i]))
            letters.push_back(i);
    }
    for (unsigned spelling = 0; spelling < (1u << letters.size()); ++spelling) {
        for (std::size_t bit = 0; bit < letters.size(); ++bit) {
            char& letter = path[letters[bit]];
            letter = (spelling >> bit) & 1u ? asciiUpper(letter) : asciiLower(letter);
        }
        struct stat entry { };
        if (::lstat(path.constData(), &entry) == 0) {
            listing.names.append(QFile::decodeName(path.mid(nameAt)));
        } else if (errno != ENOENT) {
            listing.error = errno;
            break;
        }
    }
    return listing;
}

Listing findSlotTenNames(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    Listing listing = listSlotTenNames(name);
    if (listing.error == EACCES)
        listing = probeSlotTenNames(name);
    // A folder that is gone holds no slot-10 file; the save then says why it can make none there.
    if (listing.error == ENOENT || listing.error == ENOTDIR)
        listing.error = 0;
    listing.names.sort(Qt::CaseSensitive);
    return listing;
}

}  // namespace

SlotTenFiles findSlotTenFiles(const QString& gamePath)
{
    const QDir folder(QFileInfo(gamePath).absolutePath());
    const QString exact = QString::fromLatin1(SlotTenFileName);
    const Listing listing = findSlotTenNames(folder.path());
    SlotTenFiles found;
    found.names = listing.names;
    found.path = folder.filePath(exact);
    if (listing.error != 0) {
        found.listingFailure = systemErrorText(listing.error);
        return found;
    }
    // Whatever stands under the exact name is the target, even a folder: the save then
    // fails rather than writing somewhere the game does not look.
    if (found.names.contains(exact))
        return found;
    for (const QString& name : std::as_const(found.names)) {
        if (QFileInfo(folder, name).isFile()) {
            found.path = folder.filePath(name);
            return found;
        }
    }
    return found;
}

bool leadsToLoadedGame(const QString& savePath, const QString& gamePath)
{
    if (isSlotTenName(QFile::encodeName(QFileInfo(gamePath).fileName()).constData()))
        return false;
    const QByteArray saveName = QFile::encodeName(savePath);
    struct stat link { };
    struct stat target { };
    struct stat game { };
    return ::lstat(saveName.constData(), &link) == 0 && S_ISLNK(link.st_mode)
        && ::stat(saveName.constData(), &target) == 0 && ::stat(QFile::encodeName(gamePath).constData(), &game) == 0
        && target.st_dev == game.st_dev && target.st_ino == game.st_ino;
}

}  // namespace savedgame
