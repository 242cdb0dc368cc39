/*
 * Translates POSIX errno values into the framework's file error codes, grouping several errno
 * values under each code.
 */
#include "framework/files/FileError.h"

#include <cerrno>

namespace fw {

Integer FileErrorFromErrno(int err, bool parentMissing) {
    switch (err) {
    case 0:
        return kFileErrorNone;
    case ENOENT:
    // ENOTDIR, where a path component is a file, is treated like a missing item.
    case ENOTDIR:
        return parentMissing ? kFileErrorDestinationMissing : kFileErrorNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return kFileErrorAccessDenied;
    case ENOMEM:
    case ENOSPC:
    case EDQUOT:
        return kFileErrorNoMemory;
    case EBUSY:
    case ETXTBSY:
        return kFileErrorInUse;
    case EINVAL:
    case ENAMETOOLONG:
    // EEXIST falls under invalid name, so creating over an existing item reports 105.
    case EEXIST:
    case EISDIR:
        return kFileErrorInvalidName;
    case EXDEV:
        return kFileErrorOtherVolume;
    default:
        return kFileErrorAccessDenied;
    }
}

} // namespace fw
