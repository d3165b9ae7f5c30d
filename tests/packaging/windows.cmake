# SPDX-License-Identifier: MIT
# The zip a Windows player gets (cmake --build --preset windows --target package):
# played whole under Wine, and the same bytes when built again elsewhere.
add_executable(trebuzna_list_windows windows/list_windows.cpp)
# Static, so that it runs in any prefix without the DLLs of the build.
target_link_libraries(trebuzna_list_windows PRIVATE trebuzna_build)
target_link_options(trebuzna_list_windows PRIVATE -static)
set(zip ${CMAKE_BINARY_DIR}/package/trebuzna-${PROJECT_VERSION}-windows-x86_64.zip)

add_test(NAME windows_session COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/session.py ${zip}
    $<TARGET_FILE:trebuzna_list_windows> ${TEST_SUPPORT}/wine_prefix.sh)
set_tests_properties(windows_session PROPERTIES TIMEOUT 600 LABELS windows)

add_test(NAME windows_zip_reproducible COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/reproducible.sh
    ${PROJECT_SOURCE_DIR} ${zip})
set_tests_properties(windows_zip_reproducible PROPERTIES TIMEOUT 1800 LABELS windows)
