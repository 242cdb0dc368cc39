/*
 * Finds named files in the main bundle's resources and turns them into pictures. A file that is
 * absent or fails FileCommands::FileIsOK makes GetFile show the missing-resource message and call
 * RequestQuit, and the picture loaders then answer a blank picture instead. Each bundle lookup
 * builds a fresh MainBundle wrapper. RequestQuit goes through a replaceable QuitRequest kept in a
 * function-local static; SetQuitRequest installs a handler and hands back the previous one so it
 * can be restored.
 */
#include "Resources.h"

#include "FileCommands.h"
#include "ProductInfo.h"
#include "platform/corefoundation/CFBundle.h"
#include "platform/corefoundation/CFNilObjectException.h"
#include "platform/corefoundation/CoreFoundation.h"
#include "pluginkit/ApplicationMBS.h"
#include "pluginkit/PictureMBS.h"

#include "framework/core/MessageDialog.h"
#include "framework/gui/Application.h"
#include "framework/gui/Graphics.h"

#include <QCoreApplication>

namespace Resources {

namespace {

// Function-local static, so the handler exists on first use whatever the static initialisation
// order; it stays empty until SetQuitRequest installs one.
Resources::QuitRequest& CurrentQuitRequest() {
    static Resources::QuitRequest q;
    return q;
}

// Square 32-bit picture of the given side, answered in place of a picture that could not be
// loaded.
fw::Ref<fw::Picture> Blank(fw::Integer size) {
    return fw::Picture::New(size, size, 32);
}

// The main bundle, retained once for the wrapper's release.
struct MainBundle {
    CFBundle bundle;
    MainBundle() { CoreFoundation::Retain(bundle.Handle()); }
};

} // namespace

fw::String MissingResourceMessage(const fw::String& name) {
    return pluginkit::ApplicationNameMBS() + " could not locate some important resource files.\r\rThe file " +
           name +
           " could not be found within the bundle. This may be the case if you made changes to the "
           "application "
           "bundle or did not download from " +
           ProductInfo::WebSite() + ". Try downloading the application again from " +
           ProductInfo::ProductsPage() + ". The application will now quit.";
}

fw::FolderItem GetFile(const fw::String& name) {
    MainBundle main;
    // Only the first two point-separated fields are used: "icon.large.png" looks up base "icon"
    // with extension "large".
    fw::String base = fw::NthField(name, ".", 1);
    fw::String extension = fw::NthField(name, ".", 2);
    fw::FolderItem file;
    // A lookup that raises CFNilObjectException is treated like a missing file, so both reach the
    // same message-and-quit path below.
    try {
        file = main.bundle.GetNamedResource(base, extension);
    } catch (CFNilObjectException&) {
        file = fw::FolderItem();
    }
    if (!FileCommands::FileIsOK(file)) {
        fw::MsgBox(MissingResourceMessage(name));
        // RequestQuit may return without the process ending, for example with an installed
        // handler, so an empty item is still answered.
        RequestQuit(kMissingResourceExitCode);
        return fw::FolderItem();
    }
    return file;
}

fw::Ref<fw::Picture> GetPNGPicture(const fw::String& name) {
    fw::FolderItem file = GetFile(name);
    // GetFile has already shown the message and requested the quit; the caller still gets a
    // drawable 32 x 32 picture.
    if (!FileCommands::FileIsOK(file)) return Blank(32);
    fw::Ref<pluginkit::PictureMBS> png = pluginkit::OpenAsPNGMBS(file, 0);
    // A nil result from the PNG reader gives the smaller 10 x 10 blank, so the two failure cases
    // differ by size.
    return png ? png->CombinePictureWithMask() : Blank(10);
}

fw::Ref<fw::Picture> GetTiffPicture(const fw::String& name) {
    fw::FolderItem file = GetFile(name);
    if (!FileCommands::FileIsOK(file)) return Blank(32);
    fw::Ref<pluginkit::PictureMBS> tiff = pluginkit::OpenAsTiffMBS(file, false);
    return tiff ? tiff->CombinePictureWithMask() : Blank(10);
}

fw::Ref<fw::Picture> GetPicture(const fw::String& name, const fw::String& maskName) {
    fw::FolderItem file = GetFile(name);
    if (!FileCommands::FileIsOK(file)) return Blank(32);
    // Unlike the PNG and TIFF loaders, an unreadable file gives nil here, not a blank picture.
    fw::Ref<fw::Picture> picture = fw::Picture::Open(file.AbsolutePath());
    if (fw::LenB(maskName) > 0) {
        fw::FolderItem maskFile = GetFile(maskName);
        // A missing mask file still triggers GetFile's message and quit request, but the picture
        // is then answered without a mask.
        if (FileCommands::FileIsOK(maskFile) && picture) {
            // The mask image is drawn at 0,0 onto the graphics of the picture's own mask.
            if (fw::Ref<fw::Picture> mask = fw::Picture::Open(maskFile.AbsolutePath()))
                picture->Mask(true)->Graphics()->DrawPicture(mask, 0, 0);
        }
    }
    return picture;
}

fw::FolderItem GetResourceFolder() {
    MainBundle main;
    return main.bundle.GetResourceFolder();
}

void RequestQuit(fw::Integer code) {
    // Order of preference: the installed handler, then the framework application, then the Qt core
    // application; with none of them the call does nothing.
    if (const auto& q = CurrentQuitRequest()) return q(code);
    if (auto* app = fw::Application::Instance()) return app->Quit(code);
    if (QCoreApplication::instance()) QCoreApplication::exit(code);
}

QuitRequest SetQuitRequest(QuitRequest q) {
    // The moved-from handler is overwritten at once, and the previous one goes back to the caller
    // for restoring.
    QuitRequest old = std::move(CurrentQuitRequest());
    CurrentQuitRequest() = std::move(q);
    return old;
}

} // namespace Resources
