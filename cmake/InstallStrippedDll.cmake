# cmake -DOBJCOPY=<objcopy> -DBUILT=<dll> -DINSTALLED=<dll> -P InstallStrippedDll.cmake
# Installs the built DLL without its debug information, which goes to <dll>.debug beside the built
# one and is named in the installed file's debug link, so a debugger still finds it. Sections stay
# on page boundaries in the file as well, so the loader maps them instead of copying each one.
foreach(name OBJCOPY BUILT INSTALLED)
    if(NOT ${name})
        message(FATAL_ERROR "InstallStrippedDll.cmake needs -D${name}=...")
    endif()
endforeach()
set(debug_file ${BUILT}.debug)
get_filename_component(installed_dir ${INSTALLED} DIRECTORY)
file(MAKE_DIRECTORY ${installed_dir})
execute_process(COMMAND ${OBJCOPY} --only-keep-debug ${BUILT} ${debug_file} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${OBJCOPY} --only-keep-debug ${BUILT} failed")
endif()
# The debug link is a file name only: a debugger looks for it beside the DLL it loads, then in
# the folders it is told about (gdb: "set debug-file-directory").
execute_process(COMMAND ${OBJCOPY} --strip-all --file-alignment 0x1000 --section-alignment 0x1000
                        --add-gnu-debuglink=${debug_file} ${BUILT} ${INSTALLED}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${OBJCOPY} --strip-all ${BUILT} failed")
endif()
message(STATUS "Installing: ${INSTALLED} (debug information in ${debug_file})")
