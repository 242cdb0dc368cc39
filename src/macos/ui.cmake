pkg_check_modules(ENCHANT REQUIRED IMPORTED_TARGET enchant-2)
add_library(macos_ui STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/WindowManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Appearance.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SpellChecker.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SpellingPanel.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/CocoaRuntime.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SearchWindow.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MenuManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SearchField.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/WindowGroups.cpp
)
target_include_directories(macos_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(macos_ui PUBLIC macos fw_gui Qt6::Widgets PRIVATE PkgConfig::ENCHANT)
target_link_libraries(rankvane_app_libs INTERFACE macos_ui)
