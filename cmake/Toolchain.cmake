# Warnings, and the tools that make a rebuild quick where they are installed.

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # A designated initialiser may leave out the members whose defaults it wants.
    add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                        -Wno-missing-field-initializers)
    # Ratings and geometry are rounded step by step; a fused multiply-add would change them.
    add_compile_options(-ffp-contract=off)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
