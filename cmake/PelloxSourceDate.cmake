# The time that a build stamps into what it makes (the window's resources, the packages'
# archives), so that two builds of one source give the same bytes, whoever makes them, when and
# where: SOURCE_DATE_EPOCH when the caller gives it, else the last commit's time in a git
# checkout of Pellox, else the time of the commit that a source archive (`git archive`) was made
# from, else the release date of the top CMakeLists.txt, for a source tree without either. The
# checkout and the archive of one commit thus stamp the same time.
include(${CMAKE_CURRENT_LIST_DIR}/PelloxArchivedCommitTime.cmake)

# Seconds from 1970-01-01 to midnight UTC of DATE, written YYYY-MM-DD (Gregorian calendar).
function(pellox_date_epoch out date)
  set(month_days 31 28 31 30 31 30 31 31 30 31 30 31)
  if(date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    if(month GREATER_EQUAL 1 AND month LESS_EQUAL 12)
      math(EXPR index "${month} - 1")
      list(GET month_days ${index} last_day)
      math(EXPR by4 "${year} % 4")
      math(EXPR by100 "${year} % 100")
      math(EXPR by400 "${year} % 400")
      if(month EQUAL 2 AND by4 EQUAL 0 AND (NOT by100 EQUAL 0 OR by400 EQUAL 0))
        set(last_day 29)
      endif()
    endif()
  endif()
  if(NOT last_day OR year LESS 1970 OR day LESS 1 OR day GREATER last_day)
    message(FATAL_ERROR "Not a date from 1970 on, as YYYY-MM-DD: '${date}'")
  endif()
  # Counted from 1 March, so that the leap day closes the year: years of 365 days with one
  # more every 4th, none every 100th and again one every 400th.
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${day_of_year}")
  # Days from 0000-03-01 to 1970-01-01.
  math(EXPR seconds "(${days} - 719468) * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# Sets OUT to the build's time, and names its origin on the configure output.
function(pellox_source_date_epoch out)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: '$ENV{SOURCE_DATE_EPOCH}'")
    endif()
    set(epoch $ENV{SOURCE_DATE_EPOCH})
    set(origin "SOURCE_DATE_EPOCH")
  else()
    # Only the history of Pellox itself: a source tree unpacked inside another checkout (a
    # distribution's packaging) takes the release date.
    find_package(Git QUIET)
    if(Git_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
      file(REAL_PATH ${PROJECT_SOURCE_DIR} source)
      if(NOT failed AND top STREQUAL source)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
          WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
          OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # A new commit or checkout configures anew, for the new time.
        execute_process(
          COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
          WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
          OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      endif()
    endif()
    if(commit_time MATCHES "^[0-9]+$")
      set(epoch ${commit_time})
      set(origin "the last commit")
      if(EXISTS "${head_log}")
        set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND
          PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
      endif()
    elseif(PELLOX_ARCHIVED_COMMIT_TIME MATCHES "^[0-9]+$")
      set(epoch ${PELLOX_ARCHIVED_COMMIT_TIME})
      set(origin "the commit of the source archive")
    else()
      pellox_date_epoch(epoch ${PELLOX_RELEASE_DATE})
      set(origin "the release date ${PELLOX_RELEASE_DATE}")
    endif()
  endif()
  message(STATUS "Time stamped into the build: ${epoch}, from ${origin}")
  set(${out} ${epoch} PARENT_SCOPE)
  # Written anew only when the time changes: what stamps it depends on this file.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/source-date-epoch CONTENT "${epoch}\n")
endfunction()

# Qt's resource compiler stores each file's modification time (for a fresh checkout, the time
# of the checkout) unless SOURCE_DATE_EPOCH is set: the custom commands of the calling folder,
# rcc's among them, run with the build's time.
function(pellox_stamp_custom_commands)
  set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PELLOX_SOURCE_DATE_EPOCH}")
endfunction()

# An output of a custom command in the calling folder that the build's time is stamped into
# runs again when a new commit brings a new time, so that a build tree that outlives commits
# stamps what a fresh one does.
function(pellox_restamp_on_new_time output)
  add_custom_command(OUTPUT ${output} APPEND DEPENDS ${CMAKE_BINARY_DIR}/source-date-epoch)
endfunction()

# cpack stamps the build's time on the archives' members (the .deb's ar members and tar
# entries, the zip's entries) through SOURCE_DATE_EPOCH, which PelloxCPackDate.cmake sets when
# the caller of cpack has not.
set(PELLOX_CPACK_DATE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/PelloxCPackDate.cmake)
macro(pellox_cpack_source_date)
  set(CPACK_PELLOX_SOURCE_DATE_EPOCH ${PELLOX_SOURCE_DATE_EPOCH})
  set(CPACK_PROJECT_CONFIG_FILE ${PELLOX_CPACK_DATE_SCRIPT})
endmacro()
