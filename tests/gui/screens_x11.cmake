# Screenshots of the splash window and of framed windows under a real X server (xvfb-run),
# kept in artifacts/ of the build folder. Skipped with a message when xvfb-run is missing.
add_executable(gui_screens_x11 ${CMAKE_CURRENT_SOURCE_DIR}/x11/screens_x11.cpp)
target_link_libraries(gui_screens_x11 PRIVATE lex_options Qt6::Test Qt6::Widgets lexgui)
target_compile_definitions(gui_screens_x11 PRIVATE LEX_ARTIFACT_DIR="${CMAKE_BINARY_DIR}/artifacts")
add_test(NAME gui_screens_x11
  COMMAND sh -c "command -v xvfb-run >/dev/null 2>&1 || { echo 'xvfb-run is not installed: skipping the screenshots under X'; exit 77; }; exec xvfb-run -a -s '-screen 0 1024x768x24' \"$0\""
          $<TARGET_FILE:gui_screens_x11>)
set_tests_properties(gui_screens_x11 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb" SKIP_RETURN_CODE 77 TIMEOUT 120)
