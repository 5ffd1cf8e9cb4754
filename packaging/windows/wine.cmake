# Cross-built for Windows: the tests run under Wine, through a wrapper that
# gives them a Wine prefix of the build's own and the DLLs they need.
find_program(NOMORIKA_WINE wine NO_CMAKE_FIND_ROOT_PATH)
if(NOT NOMORIKA_WINE)
  message(WARNING "Wine was not found: the Windows tests cannot be run here (Debian: wine wine64)")
  return()
endif()

function(nomorika_windows_path out path)
  string(REPLACE "/" "\\" windows "${path}")
  set(${out} "Z:${windows}" PARENT_SCOPE)
endfunction()

set(dll_dirs)
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime} OUTPUT_VARIABLE found
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(found "${found}" REALPATH)
  get_filename_component(dir "${found}" DIRECTORY)
  list(APPEND dll_dirs "${dir}")
endforeach()
if(TARGET Qt6::Core)
  get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(dir "${qt_core}" DIRECTORY)
  list(APPEND dll_dirs "${dir}")
endif()
set(NOMORIKA_WINEPATH)
foreach(dir IN LISTS dll_dirs)
  nomorika_windows_path(windows "${dir}")
  string(APPEND NOMORIKA_WINEPATH "${windows};")
endforeach()

find_path(NOMORIKA_JAPANESE_FONT_DIR ipagp.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic NO_CMAKE_FIND_ROOT_PATH)
nomorika_windows_path(NOMORIKA_WINE_FONTDIR "${NOMORIKA_JAPANESE_FONT_DIR}")
set(NOMORIKA_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
