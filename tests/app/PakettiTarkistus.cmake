# Checks the Windows package (cmake -P): the zip holds one folder, which holds
# exactly the files a teacher unpacks; the program is a windowed one with its
# own icon; and every DLL that the program and its DLLs load is either in the
# folder or one of Windows' own.
#   -DZIP=<zip> -DKANSIO=<the unpacked folder> -DOBJDUMP=<objdump>
#   -DTYYLI=<the style plugin's name>
cmake_minimum_required(VERSION 3.25)
foreach(muuttuja ZIP KANSIO OBJDUMP TYYLI)
  if(NOT DEFINED ${muuttuja})
    message(FATAL_ERROR "PakettiTarkistus.cmake: ${muuttuja} is not set")
  endif()
endforeach()

set(odotetut
    LUEMINUT.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libgcc_s_seh-1.dll libstdc++-6.dll
    libwinpthread-1.dll nopsa.exe platforms/qwindows.dll qt.conf styles/${TYYLI}.dll
    translations/qtbase_fi.qm)
get_filename_component(kansion_nimi ${KANSIO} NAME)

# The zip: the folder and nothing beside it.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP} OUTPUT_VARIABLE rivit
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" rivit "${rivit}")
set(zipissa)
foreach(rivi ${rivit})
  if(NOT rivi MATCHES "^${kansion_nimi}/")
    message(FATAL_ERROR "The zip holds ${rivi} outside the folder ${kansion_nimi}")
  endif()
  string(REGEX REPLACE "^${kansion_nimi}/" "" rivi "${rivi}")
  if(rivi AND NOT rivi MATCHES "/$")
    list(APPEND zipissa ${rivi})
  endif()
endforeach()
list(SORT zipissa)
if(NOT zipissa STREQUAL odotetut)
  message(FATAL_ERROR "The zip holds:\n  ${zipissa}\nexpected:\n  ${odotetut}")
endif()

# Windows' own DLLs that the program and Qt load; anything else must come with it.
set(windowsin
    advapi32 authz comdlg32 d3d11 d3d12 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 mpr msvcrt
    netapi32 ole32 oleaut32 opengl32 setupapi shcore shell32 shlwapi user32 userenv uxtheme
    version winmm ws2_32 wtsapi32)
set(mukana)
foreach(tiedosto ${odotetut})
  get_filename_component(nimi ${tiedosto} NAME)
  string(TOLOWER ${nimi} nimi)
  list(APPEND mukana ${nimi})
endforeach()
foreach(tiedosto ${odotetut})
  if(NOT tiedosto MATCHES "\\.(exe|dll)$")
    continue()
  endif()
  execute_process(COMMAND ${OBJDUMP} -p ${KANSIO}/${tiedosto} OUTPUT_VARIABLE otsake
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" tuonnit "${otsake}")
  foreach(tuonti ${tuonnit})
    string(REGEX REPLACE "DLL Name: " "" dll "${tuonti}")
    string(TOLOWER "${dll}" dll)
    string(REGEX REPLACE "\\.dll$" "" perus "${dll}")
    if(NOT dll IN_LIST mukana AND NOT perus IN_LIST windowsin AND NOT perus MATCHES "^api-ms-win-")
      message(FATAL_ERROR "${tiedosto} loads ${dll}, which is neither in the package nor Windows' own")
    endif()
  endforeach()
  if(tiedosto STREQUAL "nopsa.exe")
    # A program with windows only (no console beside it), its icon a resource of its own.
    if(NOT otsake MATCHES "Subsystem[ \t]+00000002")
      message(FATAL_ERROR "nopsa.exe is not a windowed program")
    endif()
    execute_process(COMMAND ${OBJDUMP} -h ${KANSIO}/${tiedosto} OUTPUT_VARIABLE osat)
    if(NOT osat MATCHES "\\.rsrc")
      message(FATAL_ERROR "nopsa.exe has no resources (icon and version)")
    endif()
  endif()
endforeach()
list(LENGTH odotetut maara)
message(STATUS "The package holds ${kansion_nimi} with its ${maara} files; every DLL they load is there or Windows' own")
