# Toolbar, command, help-tag and drag-image calls and the character picker,
# answered with the framework's widgets.
add_library(macos_toolbox STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/HIToolbox.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/CharacterPicker.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/WindowServerTransitions.cpp
)
target_include_directories(macos_toolbox PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(macos_toolbox PUBLIC macos fw_gui pluginkit Qt6::Widgets)
target_link_libraries(rankvane_app_libs INTERFACE macos_toolbox)
