# add_floor(<folder> [USES <floor>...] [LIBRARIES <library>...])
#
# Makes src/<folder> the library zentaqo_<folder>. Its build fails when one of its files includes a
# header of a floor that it does not list under USES.
function(add_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "USES;LIBRARIES")
    set(directory "${PROJECT_SOURCE_DIR}/src/${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${directory}/*.cpp" "${directory}/*.h")

    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${folder}.includes")
    string(JOIN "|" allowed ${folder} ${floor_USES})
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DDIRECTORY=${directory}" "-DALLOWED=${allowed}" "-DSTAMP=${stamp}"
                -P "${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake"
        DEPENDS ${sources}
        COMMENT "Checking the includes of src/${folder}"
        VERBATIM)

    list(TRANSFORM floor_USES PREPEND zentaqo_)
    add_library(zentaqo_${folder} STATIC ${sources} "${stamp}")
    target_include_directories(zentaqo_${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(zentaqo_${folder} PUBLIC ${floor_USES} PRIVATE ${floor_LIBRARIES})
endfunction()
