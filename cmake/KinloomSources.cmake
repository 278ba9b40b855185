# Every folder lists its own sources in its CMakeLists.txt. This check, run
# at configure time, fails when a .cpp or .h file under ROOT is listed by none
# of the TARGETS, or when a file sits in the wrong library: sources under a
# folder named "Fenetres" (windows) belong to WIDGETS_TARGET, every other one
# to one of the other targets.
#
#   kinloom_check_sources(ROOT <dir> WIDGETS_TARGET <target> TARGETS <target>...)
#
# The folder is searched again before each build, so that a file added
# without being listed stops the build with the same message.
function(kinloom_check_sources)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "ROOT;WIDGETS_TARGET" "TARGETS")
  set(listed "")
  set(misplaced "")
  foreach(target IN LISTS ARG_TARGETS ARG_WIDGETS_TARGET)
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
      continue()
    endif()
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue() # generator expressions are not files of the tree
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${target_dir}" NORMALIZE OUTPUT_VARIABLE path)
      list(APPEND listed "${path}")
      cmake_path(IS_PREFIX ARG_ROOT "${path}" NORMALIZE under_root)
      if(NOT under_root)
        continue()
      endif()
      file(RELATIVE_PATH rel "${ARG_ROOT}" "${path}")
      file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${path}")
      if(rel MATCHES "(^|/)Fenetres/")
        if(NOT target STREQUAL ARG_WIDGETS_TARGET)
          list(APPEND misplaced "${shown} (listed in ${target}, belongs to ${ARG_WIDGETS_TARGET})")
        endif()
      elseif(target STREQUAL ARG_WIDGETS_TARGET)
        list(APPEND misplaced "${shown} (listed in ${target}, is not under a Fenetres folder)")
      endif()
    endforeach()
  endforeach()

  file(GLOB_RECURSE present CONFIGURE_DEPENDS LIST_DIRECTORIES false
       "${ARG_ROOT}/*.cpp" "${ARG_ROOT}/*.h")
  set(unlisted "")
  foreach(path IN LISTS present)
    cmake_path(NORMAL_PATH path)
    if(NOT path IN_LIST listed)
      file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${path}")
      list(APPEND unlisted "${rel}")
    endif()
  endforeach()

  set(report "")
  if(unlisted)
    list(SORT unlisted)
    list(JOIN unlisted "\n  " text)
    string(APPEND report "Source files that no CMakeLists.txt lists:\n  ${text}\n"
           "Add each one to target_sources() in the CMakeLists.txt of its own folder.\n")
  endif()
  if(misplaced)
    list(SORT misplaced)
    list(JOIN misplaced "\n  " text)
    string(APPEND report "Source files in the wrong library:\n  ${text}\n")
  endif()
  if(report)
    message(FATAL_ERROR "${report}")
  endif()
endfunction()
