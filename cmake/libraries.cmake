# The open libraries that the engine wraps. scripts/install-packages names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    bullet-float64 egl freetype2 glesv2 libcrypto openal sdl2 sqlite3 stb)

# These ship neither a CMake package nor a usable pkg-config file.
foreach(name Recast Detour DetourTileCache tinygltf)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(PkgConfig::WRAPPED INTERFACE ${${name}_LIBRARY})
endforeach()
