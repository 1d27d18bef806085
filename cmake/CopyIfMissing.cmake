# Copies SOURCE to TARGET unless that exists: a user may have saved work into it.
if(NOT EXISTS ${TARGET})
    cmake_path(GET TARGET PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${SOURCE} ${TARGET})
endif()
