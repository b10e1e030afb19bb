# The Debian package, built by scripts/package with CPack's DEB generator into
# build/korvan_<version>_<arch>.deb. Its dependencies come from the shared
# libraries the programs link (dpkg-shlibdeps), never from a hand-written list.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "korvan")
set(CPACK_PACKAGE_VERSION "${KORVAN_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Korvan developers")
set(CPACK_PACKAGE_CONTACT "The Korvan maintainers <korvan-maintainers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rate constants of elementary reaction steps from Gaussian and ORCA outputs")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvan estimates the rate constant of one elementary reaction step from the\n"
    "Gaussian or ORCA outputs of its species: reactant 1, an optional reactant 2,\n"
    "the transition state, product 1 and an optional product 2. It checks each\n"
    "species against its role and computes the reaction and activation Gibbs free\n"
    "energies in the 1 M standard state, optionally with cage effects, and the\n"
    "Eyring rate constant with an Eckart tunnelling factor, optionally limited by\n"
    "diffusion.\n"
    "\n"
    "The package holds the desktop program korvan and the command line korvan-cli,\n"
    "which also runs tables of pathways, temperature scans and thermochemistry.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}")

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVAN_HOMEPAGE}")
# The fonts the window's theme and the About window's formulas are drawn in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Python module's extension is built for one Python version: Debian's
# python3 of the build machine.
if(TARGET korvan_python_extension)
  math(EXPR next_minor "${Python3_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${next_minor})")
endif()

include(CPack)
