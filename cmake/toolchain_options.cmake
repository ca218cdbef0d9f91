# Compiler and linker settings shared by every target.

set(UPTOWN_ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation flag for engine/")
set(UPTOWN_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation flag for game/ and bench/")
option(UPTOWN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-adds would make a run's result depend on the processor.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises these inside std::string, std::vector and std::optional on correct code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()

# Fast code is also kept in the compiler's own form, so that the programs that players and the bench run can be
# optimised across files as they link: a frame calls many small functions of other files. The tests link the same code
# as usual. A cross build keeps to the plain link.
if(NOT UPTOWN_SANITIZE AND NOT CMAKE_CROSSCOMPILING AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    set(UPTOWN_LINK_TIME_OPTIMISATION ON)
endif()

if(UPTOWN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND CMAKE_CROSSCOMPILING)
    # A cross compiler looks for mold under the target's prefix, where there is none; mold's own folder offers it as
    # the plain "ld" that -B makes the compiler take.
    cmake_path(GET MOLD PARENT_PATH programs)
    add_link_options(-B${programs}/../libexec/mold)
elseif(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Adds every source under the given folders to a target. Nothing lists files by hand.
function(uptown_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# A layer is an object library, so that a program keeps the types that only content names.
function(uptown_layer target optimisation precompiled_header folder)
    add_library(${target} OBJECT)
    uptown_sources(${target} ${folder})
    target_compile_options(${target} PRIVATE ${optimisation})
    if(optimisation MATCHES "^-O[23]" AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        # GCC 12.2 can pack the x and y of a Vec3 into a register before it has computed them.
        target_compile_options(${target} PRIVATE -fno-tree-slp-vectorize)
    endif()
    if(optimisation MATCHES "^-O[23]" AND UPTOWN_LINK_TIME_OPTIMISATION)
        target_compile_options(${target} PRIVATE -flto=auto -ffat-lto-objects)
    endif()
    target_precompile_headers(${target} PRIVATE <${precompiled_header}>)
endfunction()

function(uptown_program target main)
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# A program whose speed counts, optimised across files as it links where the build allows.
function(uptown_fast_program target main)
    uptown_program(${target} ${main} ${ARGN})
    if(UPTOWN_LINK_TIME_OPTIMISATION)
        target_link_options(${target} PRIVATE -flto=auto ${UPTOWN_ENGINE_OPTIMISATION} -fno-tree-slp-vectorize)
    endif()
endfunction()
