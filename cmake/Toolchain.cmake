set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build tree has the layout of an installation, so the library finds its data the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(PLINTH_DATA_DIR ${PROJECT_BINARY_DIR}/share/plinth)

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror
    -fPIC -pthread
    -ffp-contract=off  # The geometry compares heights and normals exactly.
    -fdebug-compilation-dir=.)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT FMT_SHARED)
add_link_options(-fuse-ld=lld-16 -pthread -Wl,--as-needed)

if(PLINTH_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${sanitizers})
    add_link_options(${sanitizers})
endif()

# Paths are hashed relative to the source tree, so that every checkout shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles `header` as `name`. The header goes in through standard input, from the root folder, so the result holds no
# path of this checkout; target_precompile_headers would write one in, and ccache would then miss in every other.
function(plinth_precompile name header)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    get_directory_property(options COMPILE_OPTIONS)
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    add_custom_command(OUTPUT ${output} DEPENDS ${header} DEPFILE ${output}.d WORKING_DIRECTORY /
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fvisibility=hidden ${flags} ${options} ${definitions}
            -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d
            -x c++-header - -o ${output} < ${header})
    add_custom_target(${name} DEPENDS ${output})
endfunction()

plinth_precompile(common_pch ${PROJECT_SOURCE_DIR}/cmake/CommonPch.h)
plinth_precompile(test_pch ${PROJECT_SOURCE_DIR}/cmake/TestPch.h)
