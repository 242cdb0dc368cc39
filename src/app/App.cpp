/*
 * Implements the application object. The constructor sets the product identity and registers
 * record types before any preferences are read. Event_Open runs the start-up steps in a fixed
 * order, each wrapped by Step so that one failure is reported and the later steps still run. Open
 * quits early only when the support database folder cannot be prepared. m_opened, set at the end
 * of Open, gates Event_Activate. Menu commands bound by name in AddMenuHandlers show singleton
 * windows or the bundled guide, and ShowInWeb asks before handing an address to the browser.
 */
#include "App.h"

#include "MenuItemAccessors.h"
#include "SiblingServices.h"
#include "WindowMenuManager.h"
#include "database/DBGlobals.h"
#include "filters/FilterDetails.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Unhandled.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/FolderItemActions.h"
#include "macos/CoreFoundation.h"
#include "mainwindow/WNDMain.h"
#include "mainwindow/cLSTWebSites.h"
#include "platform/cocoa/Cocoa.h"
#include "platform/cocoa/CocoaSpellChecker.h"
#include "preferences/GraphColors.h"
#include "preferences/MGlobalsResources.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"
#include "preferences/WNDPreferences.h"
#include "publishing/FTPAccountItem.h"
#include "reports/templates/ReportTemplate.h"
#include "siblings/WNDLexmint.h"
#include "siblings/WNDSitelore.h"
#include "support/AboutWindow.h"
#include "support/FileCommands.h"
#include "support/ProductInfo.h"
#include "support/Resources.h"
#include "support/RuntimeExceptionPlus.h"
#include "support/WNDReportIssue.h"
#include "support/kCommonStrings.h"
#include "updates/OnOpenVersionCheck.h"
#include "updates/WNDUpdateSearchEngines.h"

#include <functional>

namespace {

// Two line ends separate a message's headline from its explanation.
const fw::String kBlankLine = fw::EndOfLine + fw::EndOfLine;

// A step of Open that fails is reported like any unhandled exception; Open
// then goes on with the later steps, on defaults where this one left nothing.
void Step(const std::function<void()>& step) {
    try {
        step();
    } catch (fw::ThreadEndException&) {
        // Ending a thread must keep unwinding rather than become an issue report.
        throw;
    } catch (...) {
        fw::RaiseCurrentAsUnhandled();
    }
}

// One stored result filter: a where clause, a comma-separated column list and the column to group
// by.
struct DefaultFilter {
    const char* name;
    const char* where;
    const char* columns;
    const char* groupBy;
};

constexpr DefaultFilter kDefaultFilters[] = {
    {"My Top Ranking Keywords", "rank  < 5", "keyword,rank,change,lastrank,foundurl", "name"},
    {"Only Show US Search Engine Results", "name  LIKE '%US'", "keyword,foundurl,rank,title", "name"},
    {"Group By Keyword", "foundurl  LIKE 'http%'", "foundurl,rank,change,name", "keyword"},
    {"5 Place Improvement", "change < 6 AND change > 0", "foundurl,rank,change,lastRank,keyword", "name"},
};

bool IsWebAddress(const fw::String& url) {
    const std::string& s = url.str();
    auto starts = [&](const char* prefix) {
        const size_t n = std::char_traits<char>::length(prefix);
        if (s.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

} // namespace

App::App() {
    Identify(ProductInfo::kApplicationName, ProductInfo::kMakerName, ProductInfo::kBundleIdentifier);
    LongVersion(ProductInfo::kLongVersion);
    // The main bundle answers the same version to Core Foundation callers.
    macos::SetMainBundleVersion(ProductInfo::kLongVersion);
    // Records kept in the preferences are known before the file is read.
    FilterDetails::Register();
    FTPAccountItem::Register();
    ReportTemplate::Register();
    InstallSiblingServices(*this);
}

App::~App() = default;

// The result is nullptr also when the running application object is not an App.
App* App::Instance() {
    return dynamic_cast<App*>(fw::Application::Instance());
}

fw::Date App::BuildDate() const {
    return ProductInfo::BuildDate();
}

fw::String App::ApplicationIdentifier() const {
    return ProductInfo::kBundleIdentifier;
}

void App::AddMenuHandlers() {
    AddMenuHandler("WindowBringAllToFront", [this] { return _WindowBringAllToFront_Action(); });
    AddMenuHandler("EditPreferences", [this] { return _EditPreferences_Action(); });
    AddMenuHandler("HelpAbout", [this] { return _HelpAbout_Action(); });
    AddMenuHandler("WindowSitelore", [this] { return _WindowSitelore_Action(); });
    AddMenuHandler("HelpBrannicRankvaneHelp", [this] { return _HelpBrannicRankvaneHelp_Action(); });
    AddMenuHandler("WindowBrannicLexmint", [this] { return _WindowBrannicLexmint_Action(); });
    AddMenuHandler("HelpCheckForSearchEngineScriptUpdates",
                   [this] { return _HelpCheckForSearchEngineScriptUpdates_Action(); });
}

void App::Event_Open() {
    Step([] { Cocoa::Initialize(); });
    Step([] { CocoaSpellChecker::CocoaSpellCheckerInitialize(); });
    Step([] { DBGlobals::SetColumns(); });
    Step([] { MGlobals::LoadResources(); });
    // This is sampled before Load runs, so the version check sees the file as it was found at
    // start-up.
    const bool preferencesExisted = FileCommands::FileIsOK(Preferences::GetPreferencesFile());
    Step([] { Preferences::Load(); });
    Step([] { MGlobals::LoadGraphColors(); });
    Step([&] { OnOpenVersionCheck::StartupCheck(preferencesExisted); });
    // This assignment is not wrapped in Step, so an exception here leaves Open without the steps
    // after it.
    DBGlobals::MyDB = std::make_shared<RankDB>();
    // folderReady starts true: if CreateSupportDB throws, Step reports the exception and Open goes
    // on.
    bool folderReady = true;
    Step([&] { folderReady = DBGlobals::MyDB->CreateSupportDB("Dari Vedudoz"); });
    if (!folderReady) {
        // Without its folder the application cannot keep any data: the user
        // has been told, and whoever started it learns of the failure.
        Quit(kStartupFailedExitCode);
        return;
    }
    // This runs after Preferences::Load, so any filters already stored are seen and kept.
    Step([] { CreateDefaultFilters(); });
    // The site list is read from the database created just above.
    Step([] { WNDMain::Instance()->LSTWebSites->LoadURLSFromDB(); });
    // This is set only after every step. An early quit leaves it false, so Event_Activate stays
    // inert.
    m_opened = true;
    fw::Application::Event_Open();
}

void App::Event_Close() {
    // Preferences are saved before the base class closes.
    Preferences::Save();
    fw::Application::Event_Close();
}

void App::Event_EnableMenuItems() {
    // Each check mark mirrors a global flag. A missing item is skipped.
    if (auto item = WindowHistory()) item->Checked(MGlobals::HistoryWindowOpened);
    if (auto item = WindowSitelore()) item->Checked(MGlobals::SiteloreWindowVisible);
    fw::Application::Event_EnableMenuItems();
}

fw::Boolean App::Event_UnhandledException(fw::RuntimeException& e) {
    // One report window for every exception.
    auto* report = fw::Window::New<WNDReportIssue>();
    report->askToSend(e, "Unknown Source");
    // Trails are kept by the exception's address, which a later exception may
    // reuse: this one is done, so its trail must not pass on.
    RuntimeExceptionPlus::stackTrace(e, fw::String());
    // Returning true marks the exception as handled, so the application keeps running.
    return true;
}

void App::Event_Activate() {
    // Not before Open has finished (a message shown while it runs activates
    // the application too), and not while quitting.
    if (!m_opened || Quitting()) return;
    WNDMain::Instance()->AppBroughtToFront();
    fw::Application::Event_Activate();
}

fw::Boolean App::Event_CancelClose(fw::Boolean appQuitting) {
    // Close is never cancelled, whether or not the application is quitting.
    return false;
}

void App::CreateDefaultFilters() {
    TransportableItemRef stored = Preferences::ObjectValue("Filters");
    // Only a non-empty stored array is kept. A missing value, a value of another type or an empty
    // array is replaced by the four defaults.
    if (stored && stored->Type() == TransportableItem::kArray) {
        auto array = fw::RefCast<TransportableArray>(stored);
        if (array && array->Count() > 0) return;
    }
    auto filters = fw::New<TransportableArray>();
    for (const DefaultFilter& d : kDefaultFilters) {
        auto f = fw::New<FilterDetails>();
        f->Where = d.where;
        f->Columns = d.columns;
        f->GroupBy = d.groupBy;
        f->FIltername = d.name;
        filters->Append(f);
    }
    Preferences::SetObjectValue("Filters", filters);
}

void App::ShowInWeb(const fw::String& url, const fw::String& message) {
    // In the chosen message, ^0 stands for the address.
    fw::String text = message.empty() ? kCommonStrings::kOpenInWebMsg() : message;
    const fw::String question = kCommonStrings::kOpenInWeb() + kBlankLine + fw::Replace(text, "^0", url);
    // The address is checked only after the user has answered. A non-web address is asked about
    // but never opened.
    if (fw::MsgBox(question, 36) != 6) return;
    if (IsWebAddress(url)) fw::ShowURL(url);
}

fw::Boolean App::_WindowBringAllToFront_Action() {
    WindowMenuManager::BringAllToFront();
    return true;
}

fw::Boolean App::_EditPreferences_Action() {
    WNDPreferences::Instance()->Show();
    return true;
}

fw::Boolean App::_HelpAbout_Action() {
    AboutWindow::Instance()->Show(false);
    return true;
}

fw::Boolean App::_WindowSitelore_Action() {
    WNDSitelore::Instance()->Show();
    return true;
}

fw::Boolean App::_HelpBrannicRankvaneHelp_Action() {
    fw::FolderItem guide = Resources::GetResourceFolder();
    // The guide name matches the file that make-resources writes into the bundle's resources.
    if (!guide.IsNull()) guide = guide.Child("Brannic Rankvane User Guide.pdf");
    if (!guide.IsNull() && guide.Exists()) {
        fw::Launch(guide, true);
        return true;
    }
    // When the guide is missing, the message names the executable so the user knows which bundle
    // to look in.
    const fw::String appName = fw::FolderItem(ExecutableFile()).DisplayName();
    fw::MsgBox(kCommonStrings::kCantFindHelp() + kBlankLine +
               fw::Replace(kCommonStrings::kCantFindHelpExpl(), "^0", appName));
    return true;
}

fw::Boolean App::_WindowBrannicLexmint_Action() {
    WNDLexmint::Instance()->Show();
    return true;
}

fw::Boolean App::_HelpCheckForSearchEngineScriptUpdates_Action() {
    WNDUpdateSearchEngines::Instance()->Show();
    return true;
}
