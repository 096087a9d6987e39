cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and checks what a desktop needs: the
# program, its icon, a launcher that starts the installed program, and the
# software centre's description of it, which names that launcher.
#   cmake -DRAKENNUS=<build dir> -DKOHDE=<empty folder> -P Asennus.cmake
file(REMOVE_RECURSE "${KOHDE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${RAKENNUS}" --prefix "${KOHDE}"
                RESULT_VARIABLE tulos OUTPUT_QUIET)
if(NOT tulos EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${tulos}")
endif()
foreach(tiedosto bin/nopsa share/icons/hicolor/scalable/apps/nopsa.svg
                 share/icons/hicolor/32x32/apps/nopsa.png share/applications/nopsa.desktop
                 share/metainfo/fi.nopsa.Nopsa.metainfo.xml)
  if(NOT EXISTS "${KOHDE}/${tiedosto}")
    message(FATAL_ERROR "not installed: ${tiedosto}")
  endif()
endforeach()
file(READ "${KOHDE}/share/applications/nopsa.desktop" kaynnistin)
function(vaadi_rivi rivi)
  string(FIND "\n${kaynnistin}" "\n${rivi}\n" paikka)
  if(paikka EQUAL -1)
    message(FATAL_ERROR "the launcher lacks the line ${rivi}")
  endif()
endfunction()
vaadi_rivi("Name=Nöpsä")
vaadi_rivi("Exec=\"${KOHDE}/bin/nopsa\"")
vaadi_rivi("Icon=nopsa")
vaadi_rivi("Categories=Education;Math;")
file(READ "${KOHDE}/share/metainfo/fi.nopsa.Nopsa.metainfo.xml" kuvaus)
string(FIND "${kuvaus}" "<launchable type=\"desktop-id\">nopsa.desktop</launchable>" paikka)
if(paikka EQUAL -1)
  message(FATAL_ERROR "the software centre's description does not name the launcher nopsa.desktop")
endif()
file(REMOVE_RECURSE "${KOHDE}")
