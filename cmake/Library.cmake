# libplinth.so, which exports the embedding API and nothing else, and its CMake package.
set(exports ${CMAKE_CURRENT_LIST_DIR}/exports.map)
add_library(plinth_shared SHARED ${exports})
target_link_libraries(plinth_shared PRIVATE app)
target_link_options(plinth_shared PRIVATE -Wl,--undefined=plinth_create -Wl,--version-script=${exports})
target_include_directories(plinth_shared INTERFACE $<INSTALL_INTERFACE:include>)
set_target_properties(plinth_shared PROPERTIES OUTPUT_NAME plinth EXPORT_NAME plinth LINK_DEPENDS ${exports}
    LINKER_LANGUAGE CXX VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})

include(CMakePackageConfigHelpers)
write_basic_package_version_file(PlinthConfigVersion.cmake COMPATIBILITY SameMajorVersion)

install(TARGETS plinth_shared EXPORT Plinth LIBRARY DESTINATION lib)
install(DIRECTORY include/plinth DESTINATION include)
install(EXPORT Plinth NAMESPACE Plinth:: FILE PlinthConfig.cmake DESTINATION lib/cmake/Plinth)
install(FILES ${PROJECT_BINARY_DIR}/PlinthConfigVersion.cmake DESTINATION lib/cmake/Plinth)
