# One release date for SourceDate.cmake, in a process of its own as a wrong one ends it.
cmake_minimum_required(VERSION 3.25)
include(${MODULE})
pellox_date_epoch(seconds "${DATE}")
message(STATUS "${DATE}: ${seconds}")
