#pragma once

#include "PreferenceStore.h"

// The preference domain shared with the network extension ("group.com.spendlark.Proxy"),
// at AppPaths::appGroupFile(). Each read sees what the other process wrote last; each
// write reaches the file at once. Nothing secret goes in here.
class AppGroupStore
{
public:
    static constexpr const char* suiteName = "group.com.spendlark.Proxy";

    // The store, or nullptr when it cannot be opened (its folder cannot be made, or the
    // file cannot be read and written); callers then behave as if every key were absent.
    static PreferenceStore* shared();
};
