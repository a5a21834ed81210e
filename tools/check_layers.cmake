# Fails, naming the file and the line, when a file of src/ includes a header of
# a higher layer, or when two folders include each other (-DCHECK_PAIRS=OFF
# skips the latter). Reads "..." and <...> includes with any spacing; relative
# paths resolve against the including file's folder first, then against src/.
# <...> naming no folder of src/ is a system header. Run as:
#   cmake -DSRC=<src folder> [-DCHECK_PAIRS=OFF] -P check_layers.cmake
#
# The layers, lowest first (folders of one layer may include one another):
#   1 core      state, tables, save file, pacing, typed texts, the platform interface
#   2 windows   window models: layouts, controls, what the windows show
#   3 rules     title field battle items shop status trade help
#   4 events    which handler each control's event runs
#   5 qt        the Qt front end
#   6 app       main
cmake_minimum_required(VERSION 3.20)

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
if(NOT DEFINED CHECK_PAIRS)
  set(CHECK_PAIRS ON)
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)
cmake_path(NORMAL_PATH SRC)
string(REGEX REPLACE "/$" "" SRC "${SRC}")

# The folders of src/: an include naming one of them is ours, not the system's.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SRC} ${SRC}/*)
set(folders)
foreach(entry ${entries})
  if(IS_DIRECTORY ${SRC}/${entry})
    list(APPEND folders ${entry})
  endif()
endforeach()

# Sets <out> to the folder of src/ that <path> lies in, or to "" when the path
# leaves src/ or names no folder of it.
function(folder_of path out)
  cmake_path(NORMAL_PATH path)
  set(${out} "" PARENT_SCOPE)
  string(FIND "${path}" "${SRC}/" at)
  if(NOT at EQUAL 0)
    return()
  endif()
  string(LENGTH "${SRC}/" skip)
  string(SUBSTRING "${path}" ${skip} -1 inside)
  if(inside MATCHES "^([^/]+)/.")
    set(name ${CMAKE_MATCH_1})
    if(name IN_LIST folders OR DEFINED layer_${name})
      set(${out} ${name} PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Characters that CMake's lists read as separators or escapes are swapped for
# control bytes while a file is cut into lines, so the line numbers stay true.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(ASCII 4 backslash)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults 0)
set(strays 0)
set(edges)
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder "${file}")
  if(NOT DEFINED layer_${folder})
    message(NOTICE "${file}: the folder ${folder} belongs to no layer")
    math(EXPR strays "${strays} + 1")
    continue()
  endif()
  set(own ${layer_${folder}})
  get_filename_component(here ${SRC}/${file} DIRECTORY)
  file(READ ${SRC}/${file} text)
  string(REPLACE "\\" "${backslash}" text "${text}")
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "[" "${open_bracket}" text "${text}")
  string(REPLACE "]" "${close_bracket}" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      # As the compiler does: the including file's folder first, then src/.
      set(candidates "${here}/${CMAKE_MATCH_1}" "${SRC}/${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      set(candidates "${SRC}/${CMAKE_MATCH_1}")
    else()
      continue()
    endif()
    # The first candidate that exists wins, as with the compiler; when none
    # does yet, the first that lands in a folder of src/, src/ tried first.
    set(target "")
    set(found OFF)
    foreach(candidate IN LISTS candidates)
      cmake_path(NORMAL_PATH candidate)
      if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
        folder_of("${candidate}" target)
        set(found ON)
        break()
      endif()
    endforeach()
    if(NOT found)
      list(REVERSE candidates)
      foreach(candidate IN LISTS candidates)
        folder_of("${candidate}" target)
        if(NOT target STREQUAL "")
          break()
        endif()
      endforeach()
    endif()
    if(target STREQUAL "" OR target STREQUAL folder)
      continue()
    endif()
    string(REPLACE "${semicolon}" ";" shown "${line}")
    string(REPLACE "${open_bracket}" "[" shown "${shown}")
    string(REPLACE "${close_bracket}" "]" shown "${shown}")
    string(REPLACE "${backslash}" "\\" shown "${shown}")
    if(DEFINED layer_${target} AND layer_${target} GREATER own)
      message(NOTICE "${file}:${number}: ${folder} (layer ${own}) includes ${target} (layer ${layer_${target}}): ${shown}")
      math(EXPR faults "${faults} + 1")
    endif()
    # The first include from one folder into another, kept for the pair check.
    if(NOT DEFINED edge/${folder}/${target})
      set(edge/${folder}/${target} "${file}:${number}: ${shown}")
      list(APPEND edges "${folder}/${target}")
    endif()
  endforeach()
endforeach()

set(pairs 0)
if(CHECK_PAIRS)
  foreach(edge IN LISTS edges)
    string(REPLACE "/" ";" ends "${edge}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    # Each pair once: from the folder that sorts first.
    if(from STRLESS to AND DEFINED edge/${to}/${from})
      message(NOTICE "folders ${from} and ${to} include each other:\n"
        "  ${edge/${from}/${to}}\n  ${edge/${to}/${from}}")
      math(EXPR pairs "${pairs} + 1")
    endif()
  endforeach()
endif()

if(faults GREATER 0 OR pairs GREATER 0 OR strays GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up a layer, ${pairs} pair(s) of folders include each other, ${strays} file(s) in no layer")
endif()
if(CHECK_PAIRS)
  message(STATUS "every include of src/ points to its own layer or one below, and no two folders include each other")
else()
  message(STATUS "every include of src/ points to its own layer or one below")
endif()
