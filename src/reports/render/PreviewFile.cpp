/*
 * Reserves a randomly numbered preview PDF in the temporary folder by creating it with O_EXCL,
 * which fails when the name already exists; up to 100 numbers are tried.
 */
#include "PreviewFile.h"

#include "framework/core/Numbers.h"
#include "framework/core/Random.h"
#include "framework/files/SpecialFolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace PreviewFile {

fw::FolderItem Create() {
    const fw::FolderItem folder = fw::SpecialFolder::Temporary();
    fw::Random random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fw::FolderItem file =
            folder.Child("tempreportpreview" + fw::Str(random.InRange(0, 9999999)) + ".pdf");
        const int fd = ::open(file.AbsolutePath().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return file;
        }
        // Any failure other than a taken name ends the attempts, and nil is returned, as after 100
        // taken names.
        if (errno != EEXIST) break;
    }
    return fw::FolderItem();
}

} // namespace PreviewFile
