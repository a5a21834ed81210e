# Proves tools/check_layers.cmake catches an include pointing up a layer in
# every form it can be written in, and two folders including each other, and
# that it passes a clean tree using all those forms. Each case is its own tree.
# Run as: cmake [-DWORK=<scratch folder>] [-DCHECK=<check script>] -P layer_check_test.cmake
cmake_minimum_required(VERSION 3.20)

if(NOT CHECK)
  set(CHECK ${CMAKE_CURRENT_LIST_DIR}/../tools/check_layers.cmake)
endif()
if(NOT WORK)
  if(DEFINED ENV{TMPDIR})
    set(WORK $ENV{TMPDIR}/layer_check_test)
  else()
    set(WORK /tmp/layer_check_test)
  endif()
endif()
set(failures)

# layer_case(<name> PASS|FAIL [ARGS <-D...>...] FILES <path> <text>...
#            [EXPECT <output fragment>...])
# Writes a small src/ tree (a few plain headers plus the given files; "<tab>"
# in a text stands for a tab), runs the check on it and compares the outcome.
function(layer_case name outcome)
  cmake_parse_arguments(PARSE_ARGV 2 case "" "" "ARGS;FILES;EXPECT")
  set(src ${WORK}/${name}/src)
  file(REMOVE_RECURSE ${WORK}/${name})
  foreach(header core/base.h windows/w.h field/view.h battle/x.h items/i.h
                 shop/a.h status/b.h events/hooks.h events/x.h)
    file(WRITE ${src}/${header} "#pragma once\n")
  endforeach()
  list(LENGTH case_FILES count)
  math(EXPR last "${count} - 1")
  foreach(at RANGE 0 ${last} 2)
    math(EXPR text_at "${at} + 1")
    list(GET case_FILES ${at} path)
    list(GET case_FILES ${text_at} text)
    string(REPLACE "<tab>" "\t" text "${text}")
    file(WRITE ${src}/${path} "${text}")
  endforeach()

  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${src} ${case_ARGS} -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(wrong)
  if(outcome STREQUAL "PASS" AND NOT rc EQUAL 0)
    list(APPEND wrong "failed on a clean tree")
  elseif(outcome STREQUAL "FAIL" AND rc EQUAL 0)
    list(APPEND wrong "passed")
  endif()
  foreach(fragment IN LISTS case_EXPECT)
    string(FIND "${out}" "${fragment}" found)
    if(found EQUAL -1)
      list(APPEND wrong "did not say: ${fragment}")
    endif()
  endforeach()
  if(wrong)
    string(REPLACE ";" "\n    " wrong "${wrong}")
    set(failures "${failures}\n  ${name}: ${wrong}\n  its output:\n${out}" PARENT_SCOPE)
  else()
    file(REMOVE_RECURSE ${WORK}/${name})
  endif()
endfunction()

# Each form of include pointing up a layer, alone in its tree.
layer_case(angle_brackets FAIL
  FILES core/a.h [=[#pragma once
#include <events/hooks.h>
]=]
  EXPECT "core/a.h:2: core (layer 1) includes events (layer 4): #include <events/hooks.h>"
         "1 include(s) point up a layer, 0 pair(s)")
layer_case(parent_folder FAIL
  FILES core/a.cpp [=[#include "../field/view.h"
]=]
  EXPECT [=[core/a.cpp:1: core (layer 1) includes field (layer 3): #include "../field/view.h"]=])
layer_case(own_folder_then_parent FAIL
  FILES core/a.cpp [=[#include "./../events/x.h"
]=]
  EXPECT [=[core/a.cpp:1: core (layer 1) includes events (layer 4): #include "./../events/x.h"]=])
layer_case(spaces_after_the_hash FAIL
  FILES core/a.h [=[#pragma once

#  include "events/x.h"
]=]
  EXPECT [=[core/a.h:3: core (layer 1) includes events (layer 4): #  include "events/x.h"]=])
layer_case(tabs FAIL
  FILES windows/a.h [=[<tab>#<tab>include<tab><events/x.h>
]=]
  EXPECT "windows/a.h:1: windows (layer 2) includes events (layer 4):")
layer_case(no_space_before_the_name FAIL
  FILES field/a.cpp [=[#include"events/x.h"
]=]
  EXPECT [=[field/a.cpp:1: field (layer 3) includes events (layer 4): #include"events/x.h"]=])
layer_case(from_a_subfolder FAIL
  FILES core/sub/a.cpp [=[#include "../../events/x.h"
#include "events/x.h"
]=]
        core/b.cpp [=[#include "sub/../../field/view.h"
]=]
  EXPECT "core/sub/a.cpp:1: core (layer 1) includes events (layer 4)"
         "core/sub/a.cpp:2: core (layer 1) includes events (layer 4)"
         "core/b.cpp:1: core (layer 1) includes field (layer 3)")
# A header not written yet is still placed by its path.
layer_case(header_not_written_yet FAIL
  FILES core/a.cpp [=[#include "field/planned.h"
#include "../events/planned.h"
]=]
  EXPECT "core/a.cpp:1: core (layer 1) includes field (layer 3)"
         "core/a.cpp:2: core (layer 1) includes events (layer 4)")
# Semicolons, brackets, a trailing backslash and non-ASCII text above an
# include must not shift the line it is reported at.
layer_case(line_number_past_awkward_lines FAIL
  FILES core/a.cpp [=[// 雪明かり; an open [ bracket \
int table[2] = {1, 2}; const char* s = "a;b;c";
#include <events/hooks.h>
]=]
  EXPECT "core/a.cpp:3: core (layer 1) includes events (layer 4): #include <events/hooks.h>")

layer_case(file_in_no_layer FAIL
  FILES tools/a.h [=[#pragma once
]=]
  EXPECT "tools/a.h: the folder tools belongs to no layer")

# Two folders of one layer including each other, one way through a relative path.
set(mutual FILES shop/a.h [=[#pragma once
#include "status/b.h"
]=]
                 status/b.cpp [=[#include "../shop/a.h"
]=])
layer_case(folders_including_each_other FAIL ${mutual}
  EXPECT "folders shop and status include each other"
         [=[shop/a.h:2: #include "status/b.h"]=]
         [=[status/b.cpp:1: #include "../shop/a.h"]=])
layer_case(pair_check_switched_off PASS ARGS -DCHECK_PAIRS=OFF ${mutual})

# Same-layer and lower-layer includes in every form, system headers, a path
# leaving src/, and a commented-out include: nothing to report. core/events/x.h
# shows that a quoted name is looked up beside the including file first.
layer_case(clean_tree PASS
  FILES field/a.cpp [=[#include "view.h"
#include "./view.h"
#include "../field/view.h"
#include <core/base.h>
#include "../core/base.h"
#  include "windows/w.h"
<tab>#<tab>include<tab><battle/x.h>
#include"core/base.h"
#include <QWidget>
#include <vector>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "icon_pixels.h"
// #include <events/hooks.h>
]=]
        field/sub/b.cpp [=[#include "../view.h"
#include "../../core/base.h"
#include "field/view.h"
]=]
        events/e.cpp [=[#include <field/view.h>
#include "../core/base.h"
#include "../field/sub/../view.h"
]=]
        shop/a.h [=[#pragma once
#include <items/i.h>
]=]
        core/events/x.h [=[#pragma once
]=]
        core/a.cpp [=[#include "events/x.h"
#include "../../events/x.h"
#include <../events/x.h>
]=]
  EXPECT "every include of src/ points to its own layer or one below, and no two folders include each other")

if(failures)
  message(FATAL_ERROR "the layer check went wrong:${failures}")
endif()
message(STATUS "the layer check catches every include form and passes a clean tree")
