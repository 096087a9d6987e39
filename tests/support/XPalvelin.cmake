# One X server (Xvfb) for the tests of one tree that need a display: started
# before the first of them and stopped after the last, by ctest's fixtures.
#
#   nopsa_x_server_fixture()
#       Adds the tests x_palvelin_alku (FIXTURES_SETUP xvfb) and
#       x_palvelin_loppu (FIXTURES_CLEANUP xvfb): tests/support/xvfb.sh start
#       and stop with DIR = ${PROJECT_BINARY_DIR}/xvfb, and the check of the
#       script itself, x_palvelin_varattu_numero. A second call in the same
#       tree adds nothing.
#   nopsa_x_test(NAME name COMMAND command [arg...] [ENVIRONMENT var=value...]
#                [TIMEOUT seconds])
#       add_test(NAME name COMMAND ...) that runs with that server:
#       FIXTURES_REQUIRED xvfb; RESOURCE_LOCK xvfb_naytto, since the display
#       has one keyboard focus and the tests type into it; the label
#       koko_ohjelma; and in its environment
#         NOPSA_NAYTTO_TIEDOSTO  DIR/naytto, which holds the display (":17"):
#                                DISPLAY=$(cat "$NOPSA_NAYTTO_TIEDOSTO")
#         XAUTHORITY             DIR/xauth, the server's cookie
#       TIMEOUT is 180 s unless given.
#
# A test that needs a server of its own (one that it stops) runs
# `xvfb.sh start|stop` itself with a folder of its own.
function(nopsa_x_server_fixture)
  get_property(lisatty GLOBAL PROPERTY nopsa_x_palvelin_lisatty)
  if(lisatty)
    return()
  endif()
  set_property(GLOBAL PROPERTY nopsa_x_palvelin_lisatty TRUE)
  set(kansio ${PROJECT_BINARY_DIR}/xvfb)
  set(xvfb ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/xvfb.sh)
  add_test(NAME x_palvelin_alku COMMAND bash ${xvfb} start ${kansio})
  add_test(NAME x_palvelin_loppu COMMAND bash ${xvfb} stop ${kansio})
  set_tests_properties(x_palvelin_alku PROPERTIES FIXTURES_SETUP xvfb TIMEOUT 30
                                                  LABELS koko_ohjelma)
  set_tests_properties(x_palvelin_loppu PROPERTIES FIXTURES_CLEANUP xvfb TIMEOUT 30
                                                   LABELS koko_ohjelma)
  add_test(NAME x_palvelin_varattu_numero
           COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/xvfb_varattu.sh ${PROJECT_BINARY_DIR}/xvfb_varattu)
  set_tests_properties(x_palvelin_varattu_numero PROPERTIES TIMEOUT 30 LABELS koko_ohjelma)
endfunction()

function(nopsa_x_test)
  cmake_parse_arguments(PARSE_ARGV 0 x "" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT")
  if(NOT x_NAME OR NOT x_COMMAND)
    message(FATAL_ERROR "nopsa_x_test: NAME and COMMAND are needed")
  endif()
  if(NOT x_TIMEOUT)
    set(x_TIMEOUT 180)
  endif()
  set(kansio ${PROJECT_BINARY_DIR}/xvfb)
  set(ymparisto NOPSA_NAYTTO_TIEDOSTO=${kansio}/naytto XAUTHORITY=${kansio}/xauth ${x_ENVIRONMENT})
  add_test(NAME ${x_NAME} COMMAND ${x_COMMAND})
  set_tests_properties(${x_NAME} PROPERTIES
    FIXTURES_REQUIRED xvfb RESOURCE_LOCK xvfb_naytto LABELS koko_ohjelma TIMEOUT ${x_TIMEOUT}
    ENVIRONMENT "${ymparisto}")
endfunction()
