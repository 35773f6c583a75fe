#pragma once

#include <string>

// spendlark-update-admin: installs an update of Spendlark as root, run through pkexec only.
//
//   spendlark-update-admin install SIGNATURE      the package on standard input; SIGNATURE is
//                                                 the base64 Ed25519 signature over its bytes
//
// The package is copied into a folder only root can reach and checked there: its signature
// against the key built into the program, its Package field (this package and no other) and
// its Version (newer than the installed one; a signed older release would be a downgrade).
// Only then does dpkg install that copy. Exit status: 0 installed, 1 failed, 2 refused.
struct UpdateAdminConfig {
    std::string publicKey;                               // raw 32 bytes; empty: no updates at all
    std::string stagingDir = "/var/cache/spendlark/updates"; // made 0700 (its parent 0755) when missing
    std::string dpkgAdminDir;                            // empty: dpkg's own database
    std::string packageName = "spendlark";
};

int runUpdateAdmin(int argc, char** argv, const UpdateAdminConfig& config);
