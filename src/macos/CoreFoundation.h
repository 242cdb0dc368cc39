#pragma once
// A small in-process Core Foundation: objects are reached through 32-bit
// handles (0 = none) and carry retain counts. The main bundle is the folder of
// the running executable; its resources folder is "Resources" beside the
// executable, or, in an installed tree, "../share/rankvane/Resources".
// Lengths and positions of strings count UTF-16 code units from 0.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <string>

namespace macos {

using CFTypeRef = fw::UInt32;
using CFTypeID = fw::UInt32;
using CFBundleRef = CFTypeRef;
using CFURLRef = CFTypeRef;
using CFStringRef = CFTypeRef;
using CFIndex = fw::Integer;
using UniChar = char16_t;
using CFNumberRef = CFTypeRef;
using CFBooleanRef = CFTypeRef;
using CFDateRef = CFTypeRef;
using CFDataRef = CFTypeRef;
using CFArrayRef = CFTypeRef;
using CFDictionaryRef = CFTypeRef;
using CFAbsoluteTime = double;
// Functions handed to Core Foundation (callback records, the dictionary
// walk) are named by 32-bit ids in place of addresses, so records keep their
// 32-bit layout.
using CFFunctionID = fw::UInt32;

enum class CFTypeKind { None, Bundle, URL, String, Number, Boolean, Date, Data, Array, Dictionary, Set };

// Type ids as CFGetTypeID answers them.
constexpr CFTypeID kCFStringTypeID = 7;
constexpr CFTypeID kCFBooleanTypeID = 21;
constexpr CFTypeID kCFNumberTypeID = 22;
constexpr CFTypeID kCFDateTypeID = 42;
constexpr CFTypeID kCFDataTypeID = 20;
constexpr CFTypeID kCFArrayTypeID = 18;
constexpr CFTypeID kCFDictionaryTypeID = 19;
constexpr CFTypeID kCFSetTypeID = 17;
constexpr CFTypeID kCFURLTypeID = 29;
constexpr CFTypeID kCFBundleTypeID = 31;

CFTypeID CFStringGetTypeID();
CFTypeID CFNumberGetTypeID();
CFTypeID CFBooleanGetTypeID();
CFTypeID CFDateGetTypeID();
CFTypeID CFDataGetTypeID();
CFTypeID CFArrayGetTypeID();
CFTypeID CFDictionaryGetTypeID();
CFTypeID CFURLGetTypeID();
CFTypeID CFBundleGetTypeID();

constexpr fw::Integer kCFURLPOSIXPathStyle = 0;

// Retain counting. CFRetain and CFRelease of 0 or of an unknown handle do
// nothing. An object whose count drops to 0 is destroyed; the main bundle is
// never destroyed.
void CFRetain(CFTypeRef ref);
void CFRelease(CFTypeRef ref);
fw::Integer CFGetRetainCount(CFTypeRef ref); // 0 for an unknown handle
CFTypeKind CFGetTypeKind(CFTypeRef ref);
CFTypeID CFGetTypeID(CFTypeRef ref); // 0 for an unknown handle
// Same kind and same content; false when either is unknown.
bool CFEqual(CFTypeRef a, CFTypeRef b);

// A new string describing the object (its text for a string); 0 for 0.
CFStringRef CFCopyDescription(CFTypeRef ref);
// Equal objects hash alike; 0 for an unknown handle.
fw::UInt32 CFHash(CFTypeRef ref);

// Functions for callback records and the dictionary walk, by id. Taking an
// id registers the function once; an id names nothing after the program ends.
using CFRetainCallBack = CFTypeRef (*)(CFTypeRef allocator, CFTypeRef value);
using CFReleaseCallBack = void (*)(CFTypeRef allocator, CFTypeRef value);
using CFCopyDescriptionCallBack = CFStringRef (*)(CFTypeRef value);
using CFEqualCallBack = bool (*)(CFTypeRef value1, CFTypeRef value2);
using CFHashCallBack = fw::UInt32 (*)(CFTypeRef value);
using CFDictionaryApplierFunction = void (*)(CFTypeRef key, CFTypeRef value, fw::UInt32 context);
CFFunctionID CFFunctionIDOf(CFRetainCallBack f);
CFFunctionID CFFunctionIDOf(CFReleaseCallBack f);
CFFunctionID CFFunctionIDOf(CFCopyDescriptionCallBack f);
CFFunctionID CFFunctionIDOf(CFEqualCallBack f); // hash callbacks share the description's type
CFFunctionID CFFunctionIDOf(CFDictionaryApplierFunction f);

// Strings. The allocator argument is accepted and ignored.
CFStringRef CFStringCreateWithCharacters(CFTypeRef allocator, const UniChar* chars, CFIndex numChars);
CFIndex CFStringGetLength(CFStringRef string);
// Copies units [start, start + length) to buffer; out-of-range parts are clamped.
void CFStringGetCharacters(CFStringRef string, CFIndex start, CFIndex length, UniChar* buffer);
constexpr fw::Integer kCFCompareCaseInsensitive = 1;
constexpr fw::Integer kCFCompareBackwards = 4;
constexpr fw::Integer kCFCompareNumerically = 64;
// 0 for an unknown handle. Copies are immutable unless made mutable.
CFStringRef CFStringCreateCopy(CFTypeRef allocator, CFStringRef string);
CFStringRef CFStringCreateWithSubstring(CFTypeRef allocator, CFStringRef string, CFIndex start,
                                        CFIndex length);
CFStringRef CFStringCreateMutable(CFTypeRef allocator, CFIndex maxLength);
CFStringRef CFStringCreateMutableCopy(CFTypeRef allocator, CFIndex maxLength, CFStringRef string);
// Writes the text in the encoding (the framework's encoding code) with a
// terminating zero unit; false when it does not fit or cannot be converted.
bool CFStringGetCString(CFStringRef string, unsigned char* buffer, CFIndex bufferSize, fw::Integer encoding);
// -1, 0 or 1 (kCFCompareCaseInsensitive and kCFCompareNumerically honoured).
fw::Integer CFStringCompare(CFStringRef a, CFStringRef b, fw::Integer flags);
// Editing calls change only mutable strings; ranges are clamped.
void CFStringAppend(CFStringRef string, CFStringRef appended);
void CFStringInsert(CFStringRef string, CFIndex index, CFStringRef inserted);
void CFStringDelete(CFStringRef string, CFIndex start, CFIndex length);
void CFStringCapitalize(CFStringRef string, CFTypeRef locale);
void CFStringLowercase(CFStringRef string, CFTypeRef locale);
void CFStringUppercase(CFStringRef string, CFTypeRef locale);
void CFStringPad(CFStringRef string, CFStringRef padString, CFIndex length, CFIndex indexIntoPad);
void CFStringTrim(CFStringRef string, CFStringRef trimString);
void CFStringTrimWhitespace(CFStringRef string);

// Numbers. Type codes are Core Foundation's (1...14); values are read back
// converted to the asked type (integers truncate and saturate).
CFNumberRef CFNumberCreate(CFTypeRef allocator, CFIndex type, const void* valuePtr);
CFIndex CFNumberGetType(CFNumberRef number);
CFIndex CFNumberGetByteSize(CFNumberRef number);
bool CFNumberIsFloatType(CFNumberRef number);
bool CFNumberGetValue(CFNumberRef number, CFIndex type, void* valuePtr);
fw::Integer CFNumberCompare(CFNumberRef a, CFNumberRef b, void* context);

// Booleans: two shared constants that are never destroyed, exported as the
// data symbols "kCFBooleanTrue" and "kCFBooleanFalse" of the Core Foundation
// framework bundle.
bool CFBooleanGetValue(CFBooleanRef boolean);
constexpr const char* kCoreFoundationFrameworkPath = "/System/Library/Frameworks/CoreFoundation.framework";

// Dates: seconds from 1 January 2001.
CFDateRef CFDateCreate(CFTypeRef allocator, CFAbsoluteTime at);
CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef date);

// Data.
CFDataRef CFDataCreate(CFTypeRef allocator, const unsigned char* bytes, CFIndex length);
CFDataRef CFDataCreateMutable(CFTypeRef allocator, CFIndex capacity);
CFDataRef CFDataCreateMutableCopy(CFTypeRef allocator, CFIndex capacity, CFDataRef data);
CFIndex CFDataGetLength(CFDataRef data);
// Copies the part of [start, start + length) that lies inside the data.
void CFDataGetBytes(CFDataRef data, CFIndex start, CFIndex length, unsigned char* buffer);
// Editing calls change only mutable data; ranges are clamped.
void CFDataAppendBytes(CFDataRef data, const unsigned char* bytes, CFIndex length);
void CFDataDeleteBytes(CFDataRef data, CFIndex start, CFIndex length);
void CFDataSetLength(CFDataRef data, CFIndex length);
void CFDataIncreaseLength(CFDataRef data, CFIndex extra);
void CFDataReplaceBytes(CFDataRef data, CFIndex start, CFIndex length, const unsigned char* bytes,
                        CFIndex newLength);

// Property lists: XML property lists only. No DTD, entity or network is ever
// read; texts over kCFPropertyListMaxBytes or nested deeper than
// kCFPropertyListMaxDepth are refused. On failure 0, and *errorString (when
// given) receives a new string saying why.
constexpr size_t kCFPropertyListMaxBytes = 16u << 20;
constexpr int kCFPropertyListMaxDepth = 256;
CFTypeRef CFPropertyListCreateFromXMLData(CFTypeRef allocator, CFDataRef xmlData, fw::Integer options,
                                          CFStringRef* errorString);

// Collections. Callback records hold 32-bit fields: version, then the ids of
// retain, release, copyDescription, equal (and hash for keys). A null record
// makes a collection that neither retains nor compares by content.
constexpr int kCFArrayCallBacksSize = 20;
constexpr int kCFDictionaryKeyCallBacksSize = 24;
constexpr int kCFDictionaryValueCallBacksSize = 20;
// values: count 32-bit references.
CFArrayRef CFArrayCreate(CFTypeRef allocator, const fw::UInt32* values, CFIndex count,
                         const unsigned char* callBacks);
CFArrayRef CFArrayCreateMutable(CFTypeRef allocator, CFIndex capacity, const unsigned char* callBacks);
CFArrayRef CFArrayCreateMutableCopy(CFTypeRef allocator, CFIndex capacity, CFArrayRef array);
CFIndex CFArrayGetCount(CFArrayRef array);
// 0 outside the array.
CFTypeRef CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index);
// Copies the part of [start, start + count) that lies inside the array.
void CFArrayGetValues(CFArrayRef array, CFIndex start, CFIndex count, fw::UInt32* values);
// Editing calls change only mutable arrays; indices outside do nothing.
void CFArrayAppendValue(CFArrayRef array, CFTypeRef value);
void CFArrayInsertValueAtIndex(CFArrayRef array, CFIndex index, CFTypeRef value);
void CFArraySetValueAtIndex(CFArrayRef array, CFIndex index, CFTypeRef value);
void CFArrayRemoveValueAtIndex(CFArrayRef array, CFIndex index);
void CFArrayRemoveAllValues(CFArrayRef array);
void CFArrayExchangeValuesAtIndices(CFArrayRef array, CFIndex a, CFIndex b);

CFDictionaryRef CFDictionaryCreate(CFTypeRef allocator, const fw::UInt32* keys, const fw::UInt32* values,
                                   CFIndex count, const unsigned char* keyCallBacks,
                                   const unsigned char* valueCallBacks);
CFDictionaryRef CFDictionaryCreateMutable(CFTypeRef allocator, CFIndex capacity,
                                          const unsigned char* keyCallBacks,
                                          const unsigned char* valueCallBacks);
CFDictionaryRef CFDictionaryCreateMutableCopy(CFTypeRef allocator, CFIndex capacity, CFDictionaryRef dict);
CFIndex CFDictionaryGetCount(CFDictionaryRef dict);
CFTypeRef CFDictionaryGetValue(CFDictionaryRef dict, CFTypeRef key); // 0 when absent
bool CFDictionaryContainsKey(CFDictionaryRef dict, CFTypeRef key);
// Calls the function (by id) once per pair, in the dictionary's order, on a
// copy of its pairs taken first.
void CFDictionaryApplyFunction(CFDictionaryRef dict, CFFunctionID applier, fw::UInt32 context);
// Either destination may be null; each receives Count references.
void CFDictionaryGetKeysAndValues(CFDictionaryRef dict, fw::UInt32* keys, fw::UInt32* values);
void CFDictionarySetValue(CFDictionaryRef dict, CFTypeRef key, CFTypeRef value);
void CFDictionaryRemoveValue(CFDictionaryRef dict, CFTypeRef key);
void CFDictionaryRemoveAllValues(CFDictionaryRef dict);

// A set (only made by tests: a type outside the wrappers' nine).
CFTypeRef CFSetCreateForTesting();

// URLs. A file URL holds an absolute path; a relative one is taken from the
// current folder. An empty path gives no URL.
CFURLRef CFURLCreateWithFileSystemPath(CFTypeRef allocator, CFStringRef filePath, fw::Integer pathStyle,
                                       bool isDirectory);
CFURLRef CFURLCreateFromFSRef(CFTypeRef allocator, const unsigned char* fsRef);
// False when the URL's item cannot be referenced (it does not exist).
bool CFURLGetFSRef(CFURLRef url, unsigned char* fsRef);
// The URL's text ("file://" and the percent-encoded path), owned by the URL.
CFStringRef CFURLGetString(CFURLRef url);

// Bundles.
CFBundleRef CFBundleGetMainBundle(); // not owned by the caller
// The bundle at an existing folder (the main bundle, retained, for its own
// folder); 0 when there is no folder. Owned by the caller.
CFBundleRef CFBundleCreate(CFTypeRef allocator, CFURLRef bundleURL);
// The URL of resource name.type in the resources folder (subFolder may be 0),
// or 0 when no such file exists. Owned by the caller.
CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef name, CFStringRef type,
                                 CFStringRef subFolder);
// The bundle's folders, whether they exist or not. Owned by the caller.
CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);
CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle);
CFURLRef CFBundleCopyAuxiliaryExecutableURL(CFBundleRef bundle, CFStringRef executableName);
CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle);
CFURLRef CFBundleCopySharedFrameworksURL(CFBundleRef bundle);
CFURLRef CFBundleCopyBuiltInPlugInsURL(CFBundleRef bundle);
CFURLRef CFBundleCopySharedSupportURL(CFBundleRef bundle);
CFURLRef CFBundleCopySupportFilesDirectoryURL(CFBundleRef bundle);

// Bundle information. The main bundle answers "com.brannicware.rankvane",
// region "English", package "APPL"/"BRVN" and the version set below; other
// bundles have none of these (nil texts, zero codes and version).
CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef identifier); // not owned; 0 when none
CFStringRef CFBundleGetIdentifier(CFBundleRef bundle);               // not owned; 0 when none
CFStringRef CFBundleGetDevelopmentRegion(CFBundleRef bundle);        // not owned; 0 when none
void CFBundleGetPackageInfo(CFBundleRef bundle, fw::UInt32* packageType, fw::UInt32* packageCreator);
// The "vers" resource form: major (BCD) << 24 | minor << 20 | bug << 16 |
// stage << 8 | non-release; "2.0.1" gives 0x02018000.
fw::UInt32 CFBundleGetVersionNumber(CFBundleRef bundle);
// The URLs of the resources whose names end in "." + type (every file for an
// empty type), sorted by name; 0 for a missing folder. Owned by the caller.
CFArrayRef CFBundleCopyResourceURLsOfType(CFBundleRef bundle, CFStringRef type, CFStringRef subFolder);
// The text of key in the catalogue "Localizations/<table>.strings" of the
// resources folder; else value, else the key. Owned by the caller.
CFStringRef CFBundleCopyLocalizedString(CFBundleRef bundle, CFStringRef key, CFStringRef value,
                                        CFStringRef tableName);
// The address of a 32-bit data symbol the bundle exports; null when none.
const fw::UInt32* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef symbolName);
// The version LongVersion gives (e.g. "2.0.1"), set by the application.
void SetMainBundleVersion(const fw::String& longVersion);
fw::UInt32 VersionNumberOf(const std::string& longVersion);

// Points the main bundle's resources at another folder ("" restores the
// folder beside the executable). For tests and tools that run outside the
// application's own folder.
void SetMainBundleResourcesFolder(const fw::String& folder);

// Plain-text helpers for the layers above.
std::u16string ToUTF16(const fw::String& text);
fw::String FromUTF16(const std::u16string& units);

} // namespace macos
