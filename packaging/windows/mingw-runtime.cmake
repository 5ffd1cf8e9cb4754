# Where the compiler keeps a DLL of the MinGW runtime (libstdc++-6.dll and
# the like): the full path, or a fatal error.
function(nomorika_mingw_runtime out dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  get_filename_component(found "${found}" REALPATH)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
