/*
 * Reads the version and display name from the application object, falling back to the product
 * constants when there is no object or it answers an empty string.
 */
#include "UpdateApp.h"

#include "support/ProductInfo.h"

#include "framework/files/FolderItem.h"
#include "framework/gui/Application.h"

namespace UpdateApp {

fw::String LongVersion() {
    auto* app = fw::Application::Instance();
    fw::String v = app ? app->LongVersion() : fw::String();
    return v.empty() ? fw::String(ProductInfo::kLongVersion) : v;
}

fw::String DisplayName() {
    auto* app = fw::Application::Instance();
    fw::String name;
    // With no application object the name stays empty and the fallback is used.
    if (app) name = fw::FolderItem(app->ExecutableFile()).DisplayName();
    return name.empty() ? fw::String(ProductInfo::kApplicationName) : name;
}

} // namespace UpdateApp
