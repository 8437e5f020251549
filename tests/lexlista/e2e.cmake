# The end-to-end run of the real program under a virtual X server (skipped with a message
# when xvfb-run, xdotool or ImageMagick's import are missing). The screenshot goes to
# artifacts/lexlista.png of the build folder.
if(TARGET Lexlista)
  add_test(NAME lexlista_e2e
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/e2e_lexlista.sh $<TARGET_FILE:Lexlista>
            ${LEX_SAMPLE_DATA_DIR} ${CMAKE_BINARY_DIR}/artifacts)
  set_tests_properties(lexlista_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endif()
