# The end-to-end run of a test set in the real program under a virtual X server with a
# window manager (skipped with a message when xvfb-run, xdotool, ImageMagick's import or
# openbox are missing). The screenshots go to artifacts/lexprova-*.png of the build folder.
if(TARGET Lexprova)
  add_test(NAME lexprova_testset_e2e
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/e2e_lexprova_testset.sh $<TARGET_FILE:Lexprova>
            ${LEX_SAMPLE_DATA_DIR} ${CMAKE_BINARY_DIR}/artifacts
            ${LEX_TEST_SUPPORT_DIR}/x11_desktop.sh)
  set_tests_properties(lexprova_testset_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endif()
