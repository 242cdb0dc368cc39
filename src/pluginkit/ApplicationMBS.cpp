/*
 * Answers the application's name from Qt and keeps each window's grow-box transparency in a
 * process-wide map keyed by the window's address, until the window is forgotten.
 */
#include "pluginkit/ApplicationMBS.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <unordered_map>

namespace pluginkit {

namespace {

std::unordered_map<const fw::Window*, fw::Boolean>& GrowBoxValues() {
    static std::unordered_map<const fw::Window*, fw::Boolean> values;
    return values;
}

} // namespace

fw::String ApplicationNameMBS() {
    QString name = QCoreApplication::applicationName();
    // Without an application instance the executable's path is not queried, so the name can come
    // back empty.
    if (name.isEmpty() && QCoreApplication::instance())
        name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return fw::String(name.toStdString());
}

void GrowBoxTransparentMBS(const fw::Window& window, fw::Boolean value) {
    GrowBoxValues()[&window] = value;
}

fw::Boolean GrowBoxTransparentMBS(const fw::Window& window) {
    auto it = GrowBoxValues().find(&window);
    // A window that was never set, or has already been forgotten, answers false.
    return it != GrowBoxValues().end() && it->second;
}

void ForgetWindowSettingsMBS(const fw::Window& window) {
    GrowBoxValues().erase(&window);
}

} // namespace pluginkit
