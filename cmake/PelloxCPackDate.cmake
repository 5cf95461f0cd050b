# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): the archives take the build's
# time, unless the caller of cpack gives one of their own, written in UTC where the format
# stores local time (a zip's entries), so that the time zone of the machine does not show.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_PELLOX_SOURCE_DATE_EPOCH})
endif()
set(ENV{TZ} UTC)
