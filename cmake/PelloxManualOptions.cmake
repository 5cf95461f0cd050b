# Writes pellox-cli's options into its manual page: the page configured with the marker
# @PELLOX_MAN_OPTIONS@, and what PROGRAM prints when run with ARGUMENTS in its place.
# Usage: cmake -DPROGRAM=... -DARGUMENTS=... -DPAGE=page.1.in -DOUTPUT=page.1 -P PelloxManualOptions.cmake
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS}
  OUTPUT_VARIABLE options ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pellox-cli's options cannot be written into ${OUTPUT}: ${problem}")
endif()
string(STRIP "${options}" options)
file(READ ${PAGE} page)
string(REPLACE "@PELLOX_MAN_OPTIONS@" "${options}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
