# A .deb of the installed layout under /opt/spendlark.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spendlark)
set(CPACK_PACKAGE_VENDOR "Spendlark")
set(CPACK_PACKAGE_CONTACT "Spendlark <support@spendlark.invalid>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Tools the program's scripts run on the user's machine (the Claude Code status line).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "bash, curl")
# Tools certificate trust runs, and the proxy settings reader's desktop and PAC plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, libnss3-tools, pkexec, ca-certificates, libproxy1-plugin-gsettings, libproxy1-plugin-webkit")
# The web sign-in's embedded browser: its helper process and resources (the libraries come
# from shlibdeps).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, libqt6webenginecore6-bin, libqt6webengine6-data")
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/spendlark)
include(CPack)
