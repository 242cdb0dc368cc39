target_sources(macos PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/CFStrings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/CFScalars.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/CFCollections.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/CFPropertyList.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/CFBundleInfo.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/StringsCatalogue.cpp)
target_link_libraries(macos PUBLIC fw_xml)
target_sources(macos PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/MemoryManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/AliasManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/FileManagerForks.cpp)
