# Helpers for the subsystem libraries and their test suites.

# ovx_library(<name> <sources...> [LIBS <libs...>])
# A static library for one subsystem folder; the folder itself is on the include path.
function(ovx_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# ovx_test_suite(<name> SOURCES <files...> CLASSES <test classes...> LIBS <libs...>
#                [KEYRING_CLASSES <test classes...>])
# One test executable per subsystem; each test class is its own CTest entry. The classes named
# under KEYRING_CLASSES run inside a private D-Bus session with their own gnome-keyring.
function(ovx_test_suite name)
    cmake_parse_arguments(ARG "" "" "SOURCES;CLASSES;LIBS;KEYRING_CLASSES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ovxtestsupport ${ARG_LIBS})
    # One bound for a class and for each of its functions (Qt Test's own is 300 s a function,
    # all its data rows together); the sanitizers make every step about three times slower.
    if(OVX_SANITIZE)
        set(timeout 1800)
    else()
        set(timeout 600)
    endif()
    foreach(cls ${ARG_CLASSES})
        add_test(NAME ${name}.${cls} COMMAND ${name} ${cls})
        set_tests_properties(${name}.${cls} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OVX_BUILD_DIR=${CMAKE_BINARY_DIR};OVX_SOURCE_DIR=${CMAKE_SOURCE_DIR};QTEST_FUNCTION_TIMEOUT=${timeout}000"
            TIMEOUT ${timeout})
    endforeach()
    foreach(cls ${ARG_KEYRING_CLASSES})
        add_test(NAME ${name}.${cls} COMMAND ${CMAKE_SOURCE_DIR}/tools/with-keyring.sh $<TARGET_FILE:${name}> ${cls})
        set_tests_properties(${name}.${cls} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OVX_BUILD_DIR=${CMAKE_BINARY_DIR};OVX_SOURCE_DIR=${CMAKE_SOURCE_DIR};QTEST_FUNCTION_TIMEOUT=${timeout}000"
            TIMEOUT ${timeout})
    endforeach()
endfunction()
