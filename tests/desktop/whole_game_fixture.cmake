# The whole-game tests read one headless run of the game. The first plays it
# as a ctest fixture's set-up, and the others wait for it to end, instead of
# each holding a test slot while one plays.
foreach(test IN LISTS desktop_tests_TESTS)
  if(test STREQUAL "WholeGameTest.RunsToTheEndOfItsScript")
    set_tests_properties("${test}" PROPERTIES FIXTURES_SETUP whole_game_run)
  elseif(test MATCHES "^WholeGameTest\\.")
    set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED whole_game_run)
  endif()
endforeach()
