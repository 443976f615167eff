# The libraries under the platform layer. All come from Debian packages; see packages.txt.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(JNI QUIET COMPONENTS JVM)
pkg_check_modules(NATIVE REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 bullet openal freetype2 re2 imgui)
find_library(TINYGLTF tinygltf REQUIRED)
find_library(STB stb REQUIRED)

add_library(kavrel_third_party INTERFACE)
target_link_libraries(kavrel_third_party INTERFACE
    PkgConfig::NATIVE nlohmann_json::nlohmann_json OpenSSL::Crypto ${TINYGLTF} ${STB} ${CMAKE_DL_LIBS})

# The virtual machine is loaded only when asked for, so the game starts without Java installed.
if(JNI_FOUND)
    target_include_directories(kavrel_third_party SYSTEM INTERFACE ${JNI_INCLUDE_DIRS})
    set_property(SOURCE platform/java/JavaMachine.cpp PROPERTY
        COMPILE_DEFINITIONS KAVREL_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
endif()
