# The single-instance test drives real processes of a small helper program.
add_executable(prev_inst_probe ${CMAKE_CURRENT_LIST_DIR}/prev_inst_probe.cpp)
target_link_libraries(prev_inst_probe PRIVATE lex_options lexgui)
add_dependencies(gui_prev_inst_test prev_inst_probe)
target_compile_definitions(gui_prev_inst_test PRIVATE
  LEX_PREV_INST_PROBE="$<TARGET_FILE:prev_inst_probe>")
