# The DLL's code in fewer bytes. Most of it runs once per call or per dialog and then waits on the
# platform, so it is optimised for size. The language layer (the dictionary and the translation
# lookups, which every dialog runs and the benchmark measures in its native build at full speed) and
# the picture resampler keep the build type's optimisation for speed. Each function and datum gets
# a section of its own, so that the DLL's link drops what nothing references.
set(brenthax_speed_sources ${CMAKE_SOURCE_DIR}/presentation/PictureScaling.cpp)
set(brenthax_size_option $<$<CONFIG:Release,RelWithDebInfo>:-Os>)
foreach(target brenthax_core brenthax_win)
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "^${CMAKE_SOURCE_DIR}/language/" OR source IN_LIST brenthax_speed_sources)
            continue()
        endif()
        set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS ${brenthax_size_option})
    endforeach()
endforeach()
