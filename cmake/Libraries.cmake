# The libraries under the platform layer. All come from Debian packages; see packages.txt.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(JNI QUIET)
pkg_check_modules(NATIVE REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 bullet openal freetype2 re2 imgui)
find_library(TINYGLTF tinygltf REQUIRED)
find_library(STB stb REQUIRED)

add_library(kavrel_third_party INTERFACE)
target_link_libraries(kavrel_third_party INTERFACE
    PkgConfig::NATIVE nlohmann_json::nlohmann_json OpenSSL::Crypto ${TINYGLTF} ${STB} ${CMAKE_DL_LIBS})
