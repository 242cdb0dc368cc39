#pragma once
// The Cocoa bridge and the spelling panel's bridge now live in platform/cocoa.
#include "platform/cocoa/Cocoa.h"
#include "platform/cocoa/CocoaSpellChecker.h"
