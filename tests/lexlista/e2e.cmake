# The end-to-end runs of the real program under a virtual X server with a window manager
# (skipped with a message when xvfb-run, xdotool, openbox or ImageMagick are missing). The
# screenshots go to artifacts/ of the build folder.
if(TARGET Lexlista)
  add_test(NAME lexlista_e2e
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/e2e_lexlista.sh $<TARGET_FILE:Lexlista>
            ${LEX_SAMPLE_DATA_DIR} ${CMAKE_BINARY_DIR}/artifacts)
  set_tests_properties(lexlista_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
endif()
