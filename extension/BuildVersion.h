#pragma once

namespace slne {

// The version and build number this extension was built with: the application's own, so an
// installed application and the copy of the extension that runs can be compared.
const char* buildVersion();
const char* buildNumber(); // empty when the build had no number
} // namespace slne
