#include "Pictures.h"

#include "EmbeddedPictures.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace pictures {

namespace {

// The pixels are already in the pixmap's own format, so the pixmap keeps pointing at them:
// they stay in the program's read-only pages, shared and never copied to the heap.
QPixmap wrapped(const RawPicture& picture)
{
    return QPixmap::fromImage(picture.image());
}

// Only whole pages inside the picture: the pages at its ends may hold other data in use.
void releasePages(const RawPicture& picture)
{
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(picture.bits);
    const std::uintptr_t end = start + static_cast<std::uintptr_t>(picture.bytesPerLine) * picture.height;
    const std::uintptr_t firstPage = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t lastPage = end / pageSize * pageSize;
    if (firstPage < lastPage)
        ::madvise(reinterpret_cast<void*>(firstPage), lastPage - firstPage, MADV_DONTNEED);
}

}  // namespace

QPixmap editorBackground()
{
    return wrapped(embeddedpictures::editorBackground);
}

QPixmap splashBackground()
{
    return wrapped(embeddedpictures::splashBackground);
}

QPixmap logo()
{
    return wrapped(embeddedpictures::logo);
}

QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(wrapped(embeddedpictures::match16));
    icon.addPixmap(wrapped(embeddedpictures::match32));
    return icon;
}

void releaseSplashPictures()
{
    releasePages(embeddedpictures::splashBackground);
    releasePages(embeddedpictures::logo);
}

}  // namespace pictures
