# Fails, naming the file and the line, when a file of src/ includes a header of
# a higher layer. Run as: cmake -DSRC=<src folder> -P check_layers.cmake
#
# The layers, lowest first (folders of one layer may include one another):
#   1 core      state, tables, save file, pacing, typed texts, the platform interface
#   2 windows   window models: layouts, controls, what the windows show
#   3 rules     title field battle items shop status trade help
#   4 events    which handler each control's event runs
#   5 qt        the Qt front end
#   6 app       main
set(layer_core 1)
set(layer_windows 2)
foreach(rules title field battle items shop status trade help)
  set(layer_${rules} 3)
endforeach()
set(layer_events 4)
set(layer_qt 5)
set(layer_app 6)

if(NOT SRC)
  message(FATAL_ERROR "pass -DSRC=<the src folder>")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults 0)
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT DEFINED layer_${folder})
    message(SEND_ERROR "${file}: the folder ${folder} belongs to no layer")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  set(own ${layer_${folder}})
  file(STRINGS ${SRC}/${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]+\"([^/\"]+)/[^\"]+\"")
      set(target ${CMAKE_MATCH_1})
      if(DEFINED layer_${target} AND layer_${target} GREATER own)
        message(SEND_ERROR "${file}:${number}: ${folder} (layer ${own}) includes ${target} (layer ${layer_${target}}): ${line}")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up a layer")
endif()
message(STATUS "every include of src/ points to its own layer or one below")
