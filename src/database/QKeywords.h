#pragma once
// One unit of rank-check work: a keyword on one search engine for one site.
// The rank check makes one per pair of keyword and engine of a run; the rank
// database reads only the three ids.
#include "framework/core/String.h"

class QKeywords {
public:
    fw::Int64 keywordId = 0;
    fw::Int64 urlId = 0;
    fw::Int64 seId = 0;
    fw::String Content;
    fw::String URL;
    fw::Integer Position = 0;
    fw::String SearchEngineURL;
    fw::String Keyword;
};
