# The colour rule of CONVENTIONS.md, over the sources of every laboratory, the shell, the launcher
# and the tests: a colour is the page's RGB written inline or a name for the role it plays, never
# a name that has a hue in it (kGreen, kRed220, kRedInk, kSkyBlue, kBluish, a QColor declared as
# black, auto red = QColor(...), #define RED).
# Run by CTest:
#   cmake -DSOURCE_DIR=<the repository> -P <this file>
# It first checks itself on the cases of tests/colour_names_cases.txt, names it must find and code
# in which it must find none, then lists every source file that names a colour by a hue, with the
# names, and fails if there is one.

set(hues "red|green|blue|black|white|yellow|cyan|magenta|grey|gray|orange|purple|violet|pink|brown|navy|olive|teal"
         "|lime|maroon|silver|gold|crimson|scarlet|azure|aqua|fuchsia|indigo|turquoise|beige|khaki|lilac|ivory")
string(JOIN "" hues ${hues})
# One word of a name that is a hue: the hue, its plural, or the hue made an adjective (bluish, reddish).
set(hue_stems "${hues}|blu|whit|purpl|orang|redd")
set(hue_word "^((${hues})s?|(${hue_stems})ish)$")

set(identifier "[A-Za-z_][A-Za-z0-9_]*")
# What may follow a declared name: its initialiser in parentheses, braces or after =.
set(initialiser "([ \t]*(\\([^()]*\\)|{[^{}]*}|=[ \t]*[A-Za-z0-9_:]*[ \t]*(\\([^()]*\\))?))?")
# A colour declared under one name or more: QColor ink(...), paper(...); QRgb, Qt::GlobalColor alike.
set(declaration
    "(QColor|QRgb|GlobalColor)[ \t]*&?[ \t]+${identifier}${initialiser}([ \t\r\n]*,[ \t\r\n]*${identifier}${initialiser})*")
# A colour declared with auto: auto ink = QColor(...), const auto paper{Qt::white}.
set(auto_declaration "auto[ \t]*&?[ \t]+${identifier}[ \t]*[=({][ \t]*(QColor|QRgb|qRgb|Qt::)")

# Whether a name has a hue among its words (camel case, underscores and digits part them).
function(has_hue name out)
  set(${out} FALSE PARENT_SCOPE)
  string(TOLOWER "${name}" lower)
  if(NOT lower MATCHES "(${hue_stems})")  # the cheap test first
    return()
  endif()
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" parted "${name}")
  string(REGEX REPLACE "([A-Z]+)([A-Z][a-z])" "\\1_\\2" parted "${parted}")
  string(REGEX REPLACE "([A-Za-z])([0-9])" "\\1_\\2" parted "${parted}")
  string(TOLOWER "${parted}" parted)
  string(REPLACE "_" ";" words "${parted}")
  foreach(word IN LISTS words)
    if(word MATCHES "${hue_word}")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The names in `text` that name a colour by a hue: constants kName anywhere, colours declared
# under any name, and macros.
function(value_names text out)
  set(candidates)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" identifiers "${text}")
  list(REMOVE_DUPLICATES identifiers)
  list(FILTER identifiers INCLUDE REGEX "^k[A-Z]")
  list(APPEND candidates ${identifiers})
  string(REGEX MATCHALL "${declaration}" declarations "${text}")
  foreach(declared IN LISTS declarations)
    string(REGEX REPLACE "^(QColor|QRgb|GlobalColor)[ \t]*&?[ \t]+" "" declared "${declared}")
    string(REGEX REPLACE "\\([^()]*\\)|{[^{}]*}|=[ \t]*[A-Za-z0-9_:]*" "" declared "${declared}")
    string(REGEX MATCHALL "${identifier}" names "${declared}")
    list(APPEND candidates ${names})
  endforeach()
  string(REGEX MATCHALL "${auto_declaration}" declarations "${text}")
  foreach(declared IN LISTS declarations)
    string(REGEX REPLACE "^auto[ \t]*&?[ \t]+(${identifier}).*$" "\\1" name "${declared}")
    list(APPEND candidates ${name})
  endforeach()
  string(REGEX MATCHALL "#[ \t]*define[ \t]+${identifier}" macros "${text}")
  foreach(macro IN LISTS macros)
    string(REGEX REPLACE "^#[ \t]*define[ \t]+" "" name "${macro}")
    list(APPEND candidates ${name})
  endforeach()

  set(found)
  list(REMOVE_DUPLICATES candidates)
  foreach(name IN LISTS candidates)
    set(bare "${name}")
    if(name MATCHES "^k[A-Z]")
      string(SUBSTRING "${name}" 1 -1 bare)
    endif()
    has_hue("${bare}" hued)
    if(hued)
      list(APPEND found ${name})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The rule's own cases: a line "flag a, b: code" is code in which the rule must find exactly the
# names a and b, "pass: code" code in which it must find none.
set(cases_file ${SOURCE_DIR}/tests/colour_names_cases.txt)
file(READ ${cases_file} cases)
string(REPLACE ";" "<semicolon>" cases "${cases}")  # a list of the lines, their own semicolons kept apart
string(REPLACE "\n" ";" cases "${cases}")
set(checked 0)
foreach(case IN LISTS cases)
  string(REPLACE "<semicolon>" ";" case "${case}")
  if(case MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(case MATCHES "^flag ([^:]+): (.*)$")
    string(REPLACE ", " ";" expected "${CMAKE_MATCH_1}")
    set(snippet "${CMAKE_MATCH_2}")
  elseif(case MATCHES "^pass: (.*)$")
    set(expected)
    set(snippet "${CMAKE_MATCH_1}")
  else()
    message(FATAL_ERROR "${cases_file}: a case starts with \"flag <names>:\" or \"pass:\": ${case}")
  endif()
  string(REPLACE "\\n" "\n" snippet "${snippet}")  # a case may hold several lines
  value_names("${snippet}" names)
  list(SORT names)
  list(SORT expected)
  if(NOT "${names}" STREQUAL "${expected}")
    message(FATAL_ERROR "the colour check finds [${names}] where it must find [${expected}] in: ${snippet}")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no cases in ${cases_file}")
endif()

# The sources.
set(sources)
foreach(folder labs shell launcher tests)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(LENGTH sources count)
if(count EQUAL 0)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}/labs, shell, launcher or tests")
endif()

set(offending)
foreach(source IN LISTS sources)
  file(READ ${source} text)
  value_names("${text}" names)
  if(names)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    string(REPLACE ";" ", " names "${names}")
    list(APPEND offending "  ${shown}: ${names}")
  endif()
endforeach()
if(offending)
  string(REPLACE ";" "\n" offending "${offending}")
  message(FATAL_ERROR "colours named by a hue (name the role in the palette, or write the page's RGB inline; "
                      "CONVENTIONS.md):\n${offending}")
endif()
message(STATUS "${checked} cases of the rule hold; ${count} sources name their colours by role or write them inline")
