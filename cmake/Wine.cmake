# The Windows build's programs run under Wine, in prefixes of the build tree's
# own: one without a display for the tests (wineprefix), one on the test X
# server for the whole program (wineprefix-x). Wine finds the DLLs of Qt and of
# the MinGW runtime through WINEPATH, as Windows finds them through PATH.
find_program(NOPSA_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(NOPSA_WINESERVER wineserver PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)

# The MinGW runtime DLLs that the compiler links against: the package ships them too.
set(NOPSA_MINGW_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE polku OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${polku}" OR NOT EXISTS "${polku}")
    message(FATAL_ERROR "The MinGW runtime ${dll} was not found (${CMAKE_CXX_COMPILER})")
  endif()
  list(APPEND NOPSA_MINGW_DLLS ${polku})
endforeach()

# A Linux folder as Wine sees it: on drive Z:, which is the root.
function(nopsa_wine_polku tulos polku)
  string(REPLACE "/" "\\" polku "Z:${polku}")
  set(${tulos} "${polku}" PARENT_SCOPE)
endfunction()

set(nopsa_wine_polut)
foreach(dll ${NOPSA_MINGW_DLLS})
  get_filename_component(kansio ${dll} DIRECTORY)
  nopsa_wine_polku(kansio ${kansio})
  list(APPEND nopsa_wine_polut ${kansio})
endforeach()
if(NOPSA_WINDOWS)
  nopsa_wine_polku(kansio ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
  list(APPEND nopsa_wine_polut ${kansio})
endif()
list(REMOVE_DUPLICATES nopsa_wine_polut)
string(REPLACE ";" "\\;" NOPSA_WINEPATH "${nopsa_wine_polut}")

# Only the display a test asks for reaches Wine. Wine names the files of a
# Windows program in the encoding of the locale it runs in, and a folder named
# "Nöpsä 1.7-…" cannot be made in the C locale of a plain login: UTF-8, as
# Linux names files.
set(CMAKE_CROSSCOMPILING_EMULATOR env -u DISPLAY LC_ALL=C.UTF-8
    WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all "WINEPATH=${NOPSA_WINEPATH}"
    ${NOPSA_WINE64})
