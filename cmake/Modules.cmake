# zeb_module(<folder> [USES <target>...])
#
# Makes a library of the sources in src/<folder>; "store/windows" becomes the target store_windows.
# The build fails when a source includes a header of a folder that the module does not use, directly or
# through another module. A main.cpp is left to zeb_program.
function(zeb_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" USES)
    string(REPLACE "/" "_" target ${folder})
    set(root ${PROJECT_SOURCE_DIR}/src)
    file(GLOB sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(visible ${folder})
    foreach(used IN LISTS ARG_USES)
        get_target_property(folders ${used} ZEB_VISIBLE_FOLDERS)
        if(folders)
            list(APPEND visible ${folders})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES visible)

    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFOLDER=${root}/${folder}" "-DVISIBLE=${visible}" -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${check}
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)

    add_library(${target} STATIC ${sources} ${stamp})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_USES})
    set_target_properties(${target} PROPERTIES AUTOMOC ON ZEB_VISIBLE_FOLDERS "${visible}")
    # AUTOMOC watches only the files that it has seen: make it look again, or it misses a new header.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# zeb_program(<name> <folder>): the program build/bin/<name>, from src/<folder>/main.cpp and that
# folder's windows.
function(zeb_program name folder)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/src/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${folder}_windows)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# zeb_guide_beside(<program>): building the program also puts the user guide into its folder, as Zeb_K/.
function(zeb_guide_beside program)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/guide/*)
    set(folder $<TARGET_FILE_DIR:${program}>/Zeb_K)
    add_custom_target(${program}_guide
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} ${folder}
        COMMENT "Putting the guide beside ${program}"
        VERBATIM)
    add_dependencies(${program} ${program}_guide)
endfunction()
