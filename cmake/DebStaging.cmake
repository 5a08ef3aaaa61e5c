# Run by cpack once the build is installed into its staging folder for the Debian package (the
# prefix /usr), before the package is made. A build configured for another prefix (the default
# /usr/local, as CI's normal build is) installs the default settings into <prefix>/etc/xdg, which
# here is usr/etc/xdg; for the prefix /usr the system config folder is /etc, where a build
# configured for /usr puts them itself. Either way the package holds /etc/xdg/Tavmeli/settings.ini.
set(staging ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
if(IS_DIRECTORY ${staging}/usr/etc)
    if(EXISTS ${staging}/etc)
        message(FATAL_ERROR "both usr/etc and etc in ${staging}: the install rules disagree")
    endif()
    file(RENAME ${staging}/usr/etc ${staging}/etc)
endif()
if(NOT EXISTS ${staging}/etc/xdg/Tavmeli/settings.ini)
    message(FATAL_ERROR "no etc/xdg/Tavmeli/settings.ini in ${staging}")
endif()
