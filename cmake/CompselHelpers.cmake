# Small helpers shared by the folders of the build.

# A test program on the real main window: offscreen, with the property
# library of the build.
function(compsel_add_window_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE app test_support Qt5::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;COMPSEL_REFPROP_DIR=$<TARGET_FILE_DIR:refprop>")
  add_dependencies(${name} refprop)
endfunction()
