# The Debian package: the installed layout under /opt/spendlark, plus what the desktop, polkit
# and systemd read from their own folders (installed by resources/ under the prefix, moved to
# those folders here).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spendlark)
set(CPACK_PACKAGE_VENDOR "Spendlark")
set(CPACK_PACKAGE_CONTACT "Spendlark <support@spendlark.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see and account for your use of AI services")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Spendlark is a tray application that shows what you use and spend on AI
services: the usage windows of Claude on the web, Anthropic Console credits
and costs, and ChatGPT usage and credits, for several profiles side by side.
It warns before a limit is reached and keeps a history of each month's spend.
.
On a managed machine it also records each round trip to an AI provider in a
local database: it runs a local certificate authority, supervises a monitor
that terminates the TLS of AI provider connections, and runs a network relay
that hands those connections to the monitor and lets them pass untouched
whenever the monitor is not healthy.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SL_DEB_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX ${SL_PACKAGE_PREFIX})
# The install rules keep everything under the prefix; in the package, what the desktop, polkit
# and systemd read from their own folders moves there once staged ("under the prefix=system
# folder" pairs, for cmake/PackageLayout.cmake).
set(CPACK_SL_SYSTEM_PLACES
  "${SL_INSTALL_SYSTEMD_UNIT_DIR}=/lib/systemd/system"
  "${SL_INSTALL_DATA_DIR}/applications=/usr/share/applications"
  "${SL_INSTALL_DATA_DIR}/icons=/usr/share/icons"
  "${SL_INSTALL_DATA_DIR}/polkit-1=/usr/share/polkit-1"
  "${SL_INSTALL_DATA_DIR}/doc=/usr/share/doc"
  "${SL_INSTALL_DATA_DIR}/lintian=/usr/share/lintian")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageLayout.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Libraries come from shlibdeps; it cannot see Qt's plugins or the tools the program runs, so
# those are listed here, one package per tool. (The tray program loads libcrypto only when it
# first needs it; the privileged helpers link it, so shlibdeps still names its package.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(SL_DEB_DEPENDS
  qt6-qpa-plugins libqt6svg6            # the platform and image plugins Qt loads at run time
  qt6-translations-l10n                 # Qt's own texts (text field menus, file dialogs) in the chosen language
  curl libsecret-tools                  # the Claude Code status line (its key comes from secret-tool)
  systemd                               # systemctl, journalctl: the agent and extension units
  pkexec polkitd                        # administrator steps through polkit
  libnss3-tools ca-certificates          # certutil, update-ca-certificates: certificate trust
  nftables                              # the extension's redirect table
  passwd                                # groupadd and groupdel for the bypass group
  zip                                   # diagnostics bundles
  libproxy1-plugin-gsettings libproxy1-plugin-webkit  # the desktop's proxy settings and PAC
  libqt6webenginecore6-bin libqt6webengine6-data       # the web sign-in's browser process and data
)
list(JOIN SL_DEB_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# A Secret Service provider keeps the keys; any one of them will do. The emoji and CJK fonts
# draw the Language page's flags and the names of the Asian languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager | keepassxc, systemd-coredump, fonts-noto-color-emoji, fonts-noto-cjk")

set(SL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
foreach(script postinst prerm postrm)
  configure_file(${CMAKE_SOURCE_DIR}/resources/packaging/${script}.in ${SL_PACKAGING_OUT}/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${SL_PACKAGING_OUT}/postinst ${SL_PACKAGING_OUT}/prerm ${SL_PACKAGING_OUT}/postrm)

include(CPack)
