# zidu_glob(<variable> <pattern>...): the matching files of this folder and below. A new file needs
# no entry anywhere.
function(zidu_glob variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# zidu_module(<Name> USES <target>...): makes this folder the library zidu_<name> and the QML module
# Zidu.<Name>. A main.cpp is left for an executable.
function(zidu_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    string(TOLOWER zidu_${name} target)
    zidu_glob(sources *.cpp *.h)
    zidu_glob(layouts *.qml)
    list(REMOVE_ITEM sources main.cpp)

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # Automoc depends only on the files that it knew last time, and would miss a new header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_link_libraries(${target} PUBLIC zidu_base ${arg_USES})
    zidu_use_precompiled_header(${target})

    # Qt's type registration includes each header by its bare name.
    foreach(source ${sources})
        get_filename_component(folder ${source} DIRECTORY)
        set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp APPEND
                     PROPERTY INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
    qt_add_qml_module(${target}
        URI Zidu.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Zidu/${name}
        DEPENDENCIES QtQuick
        QML_FILES ${layouts})
    zidu_use_precompiled_header(${target}plugin)
    target_link_libraries(zidu_game INTERFACE ${target} ${target}plugin)
endfunction()

# For a target that is compiled with the same flags as zidu_precompiled.
function(zidu_use_precompiled_header target)
    target_link_libraries(${target} PRIVATE zidu_base)
    target_precompile_headers(${target} REUSE_FROM zidu_precompiled)
endfunction()
