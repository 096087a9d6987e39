# Lays out the Windows package and packs it (cmake -P, from the build's target
# "paketti"): one folder with the stripped program, the DLLs and plugins it
# loads, Qt's Finnish texts, and the teacher's LUEMINUT.txt.
#   -DOHJELMA=nopsa.exe -DQT=<Qt prefix> "-DMINGW_DLLS=<dll;...>" -DSTRIP=<strip>
#   -DLUEMINUT=<text> -DKAANNOS=<qtbase_fi.qm> -DKANSIO=<folder> -DZIP=<zip>
#   -DTYYLI=<the style plugin's name>
cmake_minimum_required(VERSION 3.25)
foreach(muuttuja OHJELMA QT MINGW_DLLS STRIP LUEMINUT KAANNOS KANSIO ZIP TYYLI)
  if(NOT DEFINED ${muuttuja})
    message(FATAL_ERROR "Paketti.cmake: ${muuttuja} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${KANSIO})
file(MAKE_DIRECTORY ${KANSIO}/platforms ${KANSIO}/styles)

function(kopioi lahde kohde)
  file(COPY_FILE ${lahde} ${kohde})
  execute_process(COMMAND ${STRIP} --strip-unneeded ${kohde} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

get_filename_component(nimi ${OHJELMA} NAME)
kopioi(${OHJELMA} ${KANSIO}/${nimi})
foreach(dll Qt6Core Qt6Gui Qt6Widgets)
  kopioi(${QT}/bin/${dll}.dll ${KANSIO}/${dll}.dll)
endforeach()
kopioi(${QT}/plugins/platforms/qwindows.dll ${KANSIO}/platforms/qwindows.dll)
kopioi(${QT}/plugins/styles/${TYYLI}.dll ${KANSIO}/styles/${TYYLI}.dll)
foreach(dll ${MINGW_DLLS})
  get_filename_component(nimi ${dll} NAME)
  kopioi(${dll} ${KANSIO}/${nimi})
endforeach()

# Qt looks for its own texts under its prefix; the folder itself is that prefix.
file(WRITE ${KANSIO}/qt.conf "[Paths]\r\nPrefix = .\r\n")
file(MAKE_DIRECTORY ${KANSIO}/translations)
file(COPY_FILE ${KAANNOS} ${KANSIO}/translations/qtbase_fi.qm)

# Notepad of every Windows version reads CR LF line ends and UTF-8 with its mark.
file(READ ${LUEMINUT} teksti)
string(REPLACE "\n" "\r\n" teksti "${teksti}")
string(ASCII 239 187 191 utf8_merkki)
file(WRITE ${KANSIO}/LUEMINUT.txt "${utf8_merkki}${teksti}")

get_filename_component(ylakansio ${KANSIO} DIRECTORY)
get_filename_component(kansion_nimi ${KANSIO} NAME)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${kansion_nimi}
                WORKING_DIRECTORY ${ylakansio} COMMAND_ERROR_IS_FATAL ANY)
