# Small helpers shared by the folders of the build.

# Adds every sub-folder of the current folder that holds a CMakeLists.txt, so
# that tests, benchmarks and tools can grow folder by folder.
function(compsel_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# A test program on the real main window: offscreen, with the property
# library of the build.
function(compsel_add_window_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE app test_support Qt5::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(TARGET refprop)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "COMPSEL_REFPROP_DIR=$<TARGET_FILE_DIR:refprop>")
  endif()
endfunction()
