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
    zidu_leave_module_resources_to_one_tree(${target} ${name})
endfunction()

# Each resource tree that the program registers is searched by every look in the resources, and a
# look for a file that is not there, as the type loader makes for each QML file it loads, walks all
# of them. So the qmldir file and the layouts of a module are not linked as the two trees that Qt
# makes of them, but gathered with those of every module into the one tree of zidu_module_tree().
function(zidu_leave_module_resources_to_one_tree target name)
    get_target_property(count ${target} _qt_generated_resource_target_count)
    foreach(index RANGE 1 ${count})
        set(resources ${target}_resources_${index})
        get_target_property(resource_name ${resources} _qt_resource_name)
        set_property(GLOBAL APPEND PROPERTY zidu_module_resources
                     ${CMAKE_CURRENT_BINARY_DIR}/.rcc/${resource_name}.qrc)
        foreach(property INTERFACE_SOURCES INTERFACE_LINK_LIBRARIES)
            get_target_property(uses ${target} ${property})
            list(FILTER uses EXCLUDE REGEX "[:<]${resources}>|^${resources}$")
            set_property(TARGET ${target} PROPERTY ${property} ${uses})
        endforeach()
    endforeach()
    get_target_property(layouts ${target} SOURCES)
    list(FILTER layouts INCLUDE REGEX "\\.qml$")
    list(TRANSFORM layouts PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_property(GLOBAL APPEND PROPERTY zidu_module_files ${layouts}
                 ${PROJECT_BINARY_DIR}/qml/Zidu/${name}/qmldir)
endfunction()

# The one resource tree of every module's files, linked into the whole game. Call it once all the
# modules are made.
function(zidu_module_tree)
    get_property(trees GLOBAL PROPERTY zidu_module_resources)
    get_property(files GLOBAL PROPERTY zidu_module_files)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/.rcc/qrc_zidu_modules.cpp)
    add_custom_command(OUTPUT ${out}
        COMMAND Qt6::rcc --name zidu_modules --output ${out} ${trees}
        DEPENDS ${trees} ${files} Qt6::rcc
        COMMENT "Gathering the QML modules' files into one resource tree")
    add_library(zidu_module_tree OBJECT ${out})
    target_link_libraries(zidu_module_tree PRIVATE Qt6::Core)
    target_sources(zidu_game INTERFACE $<TARGET_OBJECTS:zidu_module_tree>)
endfunction()

# For a target that is compiled with the same flags as zidu_precompiled.
function(zidu_use_precompiled_header target)
    target_link_libraries(${target} PRIVATE zidu_base)
    target_precompile_headers(${target} REUSE_FROM zidu_precompiled)
endfunction()
