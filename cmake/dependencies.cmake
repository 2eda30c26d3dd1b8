find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(PlatformLibs REQUIRED IMPORTED_TARGET libcurl libcrypto libzip)
pkg_check_modules(EngineLibs REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 bullet imgui stb)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
