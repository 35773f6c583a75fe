// The shipped update helper: its key is the one built into the program, its places fixed.
#include "Ed25519Check.h"
#include "UpdateAdmin.h"

int main(int argc, char** argv)
{
    UpdateAdminConfig config;
    std::string key;
    if (Ed25519Check::decodeBase64(SL_UPDATE_PUBLIC_KEY, &key) && key.size() == 32)
        config.publicKey = key;
    return runUpdateAdmin(argc, argv, config);
}
