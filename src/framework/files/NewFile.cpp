/*
 * Creates an empty file only when nothing exists under its name yet, using Qt's NewOnly open.
 */
#include "NewFile.h"

#include <QFile>

namespace fw {

bool CreateNewFile(const FolderItem& file) {
    if (file.IsNull()) return false;
    QFile f(QString::fromStdString(file.AbsolutePath().str()));
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

} // namespace fw
