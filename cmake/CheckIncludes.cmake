# Fails when a source in FOLDER includes one of our headers from a folder that is not among VISIBLE.
cmake_minimum_required(VERSION 3.25)

file(GLOB sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"(.*)/[^/]*\".*" "\\1" included "${line}")
        if(NOT included IN_LIST VISIBLE)
            message(SEND_ERROR "${source}: ${line} is outside the folders that this one may use: ${VISIBLE}")
        endif()
    endforeach()
endforeach()
