# The build's time: a release date as seconds since 1970 across leap days and century years
# (and a day that the month lacks refused),
# and SOURCE_DATE_EPOCH taking precedence over the archive's commit time, which takes it over
# the release date.
# Usage: cmake -DMODULE=cmake/PelloxSourceDate.cmake -P SourceDate.cmake
cmake_minimum_required(VERSION 3.25)
include(${MODULE})
set(faults)

# Each date with the seconds that `date -u -d DATE +%s` gives.
foreach(case
    1970-01-01=0 1970-03-01=5097600 1972-02-29=68169600 1972-03-01=68256000
    1999-12-31=946598400 2000-02-29=951782400 2000-03-01=951868800 2026-12-20=1797724800
    2024-02-29=1709164800 2100-02-28=4107456000 2100-03-01=4107542400 2400-02-29=13574563200)
  string(REPLACE "=" ";" case ${case})
  list(GET case 0 date)
  list(GET case 1 expected)
  pellox_date_epoch(seconds ${date})
  if(NOT seconds STREQUAL expected)
    list(APPEND faults "${date}: ${seconds} seconds, not ${expected}")
  endif()
endforeach()

# What is not a date stops the configuration instead of stamping a wrong time.
foreach(date 1969-12-31 2026-13-01 2026-00-10 2026-12-32 2026-04-31 2026-02-29 2100-02-29
    2026-1-5 20261220 "")
  execute_process(COMMAND ${CMAKE_COMMAND} -DMODULE=${MODULE} "-DDATE=${date}"
    -P ${CMAKE_CURRENT_LIST_DIR}/SourceDateOne.cmake
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(NOT failed)
    list(APPEND faults "'${date}' was taken for a date")
  endif()
endforeach()

# Outside a checkout of its own (this folder is inside one, not at its top): SOURCE_DATE_EPOCH
# first, then the commit time that a source archive carries, then the release date.
set(PROJECT_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PELLOX_RELEASE_DATE 2026-12-20)
# Each row: SOURCE_DATE_EPOCH (empty: not set), the commit time of the archive ("unexpanded": the
# placeholder as a checkout holds it), the build's time.
foreach(case
    "1234567890|1700000000|1234567890"
    "|1700000000|1700000000"
    "|unexpanded|1797724800"
    "|17000000x0|1797724800")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 given)
  list(GET case 1 archived)
  list(GET case 2 expected)
  if(given STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${given})
  endif()
  if(archived STREQUAL "unexpanded")
    include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/PelloxArchivedCommitTime.cmake)
  else()
    set(PELLOX_ARCHIVED_COMMIT_TIME ${archived})
  endif()
  pellox_source_date_epoch(epoch)
  if(NOT epoch STREQUAL expected)
    list(APPEND faults "SOURCE_DATE_EPOCH '${given}', archived commit time '${PELLOX_ARCHIVED_COMMIT_TIME}': ${epoch}, not ${expected}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "Wrong build times:\n  ${faults}")
endif()
